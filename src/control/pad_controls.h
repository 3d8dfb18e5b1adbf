// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Gamepads as players' controls. The first pad connected plays for player 1,
// the second for player 2, unless a player chose a pad by its name; in a
// one-player game every pad plays for player 1. Each player's buttons and
// stick directions are their pad setup (control/pad_bindings.h); by default
// left and right (d-pad, or the left stick pushed past its dead zone) move,
// South turns right, East turns left, d-pad down is a quick drop, d-pad up
// and North drop to the floor. Moves repeat while held. Start pauses and
// Back starts a new game when none is in progress. The controls go through
// GameController::PlayerControl, as the bound keys do.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "control/pad_bindings.h"
#include "platform/gamepads.h"

namespace quarrion {

class Clock;
class GameController;
class GameWindow;
class Session;

// The numbers that set how pads feel, in one place.
namespace pad_timing {
// A held direction moves once at once, again after RepeatDelayMs, and then
// every RepeatIntervalMs, as a held key does.
constexpr int RepeatDelayMs = 250;
constexpr int RepeatIntervalMs = 50;
// How often the caller should look at the pads: often during play, less
// often while no game runs (only Start, Back and the odd move of a paused
// piece), and only every two seconds while no pad is there, just to notice
// one plugged in. Each wake-up of an idle program costs a fraction of a
// millisecond of CPU, so polling more often would keep a program that shows
// only its title screen measurably busy.
constexpr int PlayPollMs = 10;
constexpr int QuietPollMs = 50;
constexpr int IdlePollMs = 2000;
// The stick counts as pushed beyond StickPush and as let go again inside
// StickRelease, so a stick resting near the edge does not flicker.
constexpr int StickPush = 16384;
constexpr int StickRelease = 12288;

// Repeats keep their pace to within a poll.
static_assert(PlayPollMs < RepeatIntervalMs / 2 && QuietPollMs <= RepeatIntervalMs);
static_assert(0 < StickRelease && StickRelease < StickPush);
}  // namespace pad_timing

class PadControls final : public PadPresses {
public:
    // Reads pads from source, which must outlive this. clock gives the
    // times of the repeats; any steady origin will do.
    PadControls(GamepadSource& source, GameController& game, Session& session, const GameWindow& window,
                Clock& clock);

    // False when no pad can ever show up: the caller need not poll at all.
    bool Available() const { return source_.Available(); }

    // Reads the pads, acts on what they did, repeats held directions, and
    // returns how many milliseconds to wait before the next call.
    int Poll();

    // The player a pad plays for now, 0 for none. Pads are numbered as the
    // source numbers them.
    int PlayerOf(int pad) const;
    int PadCount() const { return static_cast<int>(pads_.size()); }

    // Each player's pad and buttons. Setting them seats the pads anew and
    // lets go of whatever they held.
    const PadSetups& Setups() const { return setups_; }
    void SetSetups(const PadSetups& setups);

    void Listen(std::function<void(const PadInput&)> listener) override;
    std::vector<std::string> ConnectedPadNames() const override;

private:
    struct Pad {
        int id = 0;
        std::string name;
        int seat = 0;  // 1 or 2, 0 when no seat was free for it
        PadInputs held;  // the buttons and stick directions down now
        std::array<int, 2> stick{};  // each axis: -1, 0, 1
        int direction = 0;  // what the pad holds: -1, 0, 1
        int64_t nextRepeat = 0;
    };

    void Handle(const PadEvent& event, int64_t now);
    void Added(int id, const std::string& name);
    void Removed(int id);
    void InputDown(Pad& pad, const PadInput& input, int64_t now);
    void InputUp(Pad& pad, const PadInput& input, int64_t now);
    void Stick(Pad& pad, PadAxis axis, int value, int64_t now);
    void UpdateDirection(Pad& pad, int64_t now);
    void Repeat(Pad& pad, int64_t now);
    void Move(const Pad& pad, int direction);
    int PlayerOf(const Pad& pad) const;
    const PadPlayerSetup& SetupOf(const Pad& pad) const;
    // The seat for a pad of that name: a player's who chose it by name,
    // else the first free one of a player who takes pads in order.
    int SeatFor(const std::string& name) const;
    Pad* Find(int id);

    GamepadSource& source_;
    GameController& game_;
    Session& s_;
    const GameWindow& window_;
    Clock& clock_;
    std::vector<Pad> pads_;  // in the order they were connected
    std::vector<PadEvent> events_;
    PadSetups setups_{DefaultPadSetup(), DefaultPadSetup()};
    std::function<void(const PadInput&)> listener_;
    bool polling_ = false;
};

}  // namespace quarrion
