// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Which pad plays for each player and which buttons and stick directions do
// each of the player's controls. The defaults are the pads' fixed layout of
// old: the d-pad or the left stick moves, South turns right, East turns
// left, d-pad down drops quickly, d-pad up and North drop to the floor, and
// nothing holds. Start (pause) and Back (new game) keep their own work and
// are no player's control. A player's choices are stored in [Gamepads] only
// where they differ from the defaults, so with nothing stored the pads play
// as they always have.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/session.h"
#include "platform/gamepads.h"

namespace quarrion {

class IOFunctions;

// One button, or one stick pushed one way.
struct PadInput {
    bool isAxis = false;
    PadButton button = PadButton::South;
    PadAxis axis = PadAxis::LeftX;
    int direction = 1;  // an axis's: -1 left or up, 1 right or down
    bool operator==(const PadInput&) const = default;

    static PadInput Button(PadButton b) { return {false, b, PadAxis::LeftX, 1}; }
    static PadInput Stick(PadAxis a, int direction) { return {true, PadButton::South, a, direction < 0 ? -1 : 1}; }
};
using PadInputs = std::vector<PadInput>;

// How inputs are stored: "button:south", "axis:leftx-", "axis:lefty+"; a
// list of them separated by spaces, "none" for no input at all.
std::string PadInputText(const PadInput& input);
std::optional<PadInput> PadInputFromText(std::string_view text);
std::string PadInputsText(const PadInputs& inputs);
// Nothing when the text does not read, names Start or Back, or names one
// input twice.
std::optional<PadInputs> PadInputsFromText(std::string_view text);

// How an input is shown to the player: "D-pad Left", "Stick Left", "South
// button" ...; a list joined by ", ", "(None)" for none.
QString PadInputCaption(const PadInput& input);
QString PadInputsCaption(const PadInputs& inputs);

// Start and Back work the same for everyone and cannot be chosen.
bool PadInputReserved(const PadInput& input);

struct PadPlayerSetup {
    std::string padName;  // UTF-8; empty: the pads in the order they were plugged in
    std::array<PadInputs, ControlCount> controls;
    bool operator==(const PadPlayerSetup&) const = default;
};
using PadSetups = std::array<PadPlayerSetup, 2>;

PadPlayerSetup DefaultPadSetup();

// The control of setup that input does, or nothing; the first one in
// control order when a hand-edited store gives an input to two.
std::optional<Control> ControlOfPadInput(const PadPlayerSetup& setup, const PadInput& input);

// The first control (in control order) that has an input an earlier control
// of the same player has too; -1 when none shares.
int FirstSharedPadInput(const PadPlayerSetup& setup);

// Where a dialog hears the pads while it lets a player press the button of
// a control.
class PadPresses {
public:
    virtual ~PadPresses() = default;
    // While a listener is set, every button pressed and every stick pushed
    // goes to it and to nothing else; an empty function ends that.
    virtual void Listen(std::function<void(const PadInput&)> listener) = 0;
    // The names of the pads connected now, in the order they were connected.
    virtual std::vector<std::string> ConnectedPadNames() const = 0;
};

// [Gamepads] "Pad 1", "Move Left 1" ... "Hold 2". Values that do not read
// leave that control as it is by default.
PadSetups ReadPadSetups(IOFunctions& io);
// In one write; what equals the defaults is removed from the store.
void WritePadSetups(IOFunctions& io, const PadSetups& setups);

}  // namespace quarrion
