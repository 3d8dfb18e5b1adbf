// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Gamepads as the game sees them: ten buttons, the left stick, and pads that
// come and go while the program runs. The real source reads pads through
// SDL2's game controller layer, whose database of pads gives every known pad
// the same standard layout. A build without SDL2, a switched-off setting or
// an SDL that will not start all get a source that never sees a pad, and the
// game runs exactly as it does without one. Nothing here opens a window or a
// sound device, and the caller decides when to look at the pads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

// South, East, West and North are the four face buttons by their place
// (the bottom one is A on most pads, Cross on some); the shoulder buttons and
// the clicks of the two sticks follow the d-pad.
enum class PadButton {
    South, East, West, North, Back, Start, Up, Down, Left, Right,
    LeftShoulder, RightShoulder, LeftStick, RightStick
};
constexpr int PadButtonCount = 14;
enum class PadAxis { LeftX, LeftY };

// Stick values run from -32768 (left, up) through 0 to 32767 (right, down).
constexpr int PadAxisMax = 32767;

struct PadEvent {
    enum class Kind { Added, Removed, ButtonDown, ButtonUp, AxisMoved };
    Kind kind = Kind::Added;
    int pad = 0;  // one connection of one pad: a pad plugged in again gets a new number
    PadButton button = PadButton::South;  // ButtonDown, ButtonUp
    PadAxis axis = PadAxis::LeftX;        // AxisMoved
    int value = 0;                        // AxisMoved
    std::string name;                     // Added: the pad's name, as its maker gives it
};

class GamepadSource {
public:
    virtual ~GamepadSource() = default;
    // False when no pad can ever appear: there is then nothing to poll.
    virtual bool Available() const = 0;
    // Appends what happened since the last call, oldest first. Pads that
    // were connected before the source opened come as Added on the first call.
    virtual void Poll(std::vector<PadEvent>& events) = 0;
};

// The stand-in for a build without SDL2, a switched-off setting or an SDL
// that failed to start.
class NoGamepads final : public GamepadSource {
public:
    bool Available() const override { return false; }
    void Poll(std::vector<PadEvent>&) override {}
};

// A pad that exists only inside this program, for tests: it looks like a
// standard game controller to every source and goes away when destroyed.
class VirtualPad {
public:
    virtual ~VirtualPad() = default;
    virtual void SetButton(PadButton button, bool down) = 0;
    virtual void SetAxis(PadAxis axis, int value) = 0;
};

// At most this many virtual pads at once.
constexpr int MaxVirtualPads = 4;

struct GamepadOptions {
    bool enabled = true;  // false: no pad is read and SDL is never started
    // For tests only. virtualPads > 0 attaches that many virtual pads, and
    // the source then ignores real ones. padScript names a file of lines
    // "<pad 1..n> <button or axis name> <value>" (for example "1 right 1",
    // "2 leftx -30000"); lines appended to it while the program runs are
    // played on the virtual pads, one change of each control per poll.
    int virtualPads = 0;
    std::string padScript;
    bool virtualOnly = false;  // ignore pads that are not virtual
};

// Whether this build can read pads at all (false when built without SDL2).
bool GamepadSupportBuilt();

// Starts reading pads as the options say. An SDL that fails to start is
// reported once on stderr and gives the stand-in.
std::unique_ptr<GamepadSource> OpenGamepads(const GamepadOptions& options);

// The name every virtual pad has unless a test gives it another.
inline constexpr std::string_view VirtualPadName = "Quarrion virtual pad";

// A new virtual pad; null without SDL2 or when SDL refuses one.
std::unique_ptr<VirtualPad> AttachVirtualPad(std::string_view name = VirtualPadName);

// The files of SDL's game controller database that a system may carry, in
// the order they are looked for. Opening the pads adds the mappings of the
// first one that exists, so that unusual pads get the standard layout; a
// mapping given in SDL_GAMECONTROLLERCONFIG still wins over the file's.
const std::vector<std::string>& ControllerDatabaseFiles();
// Adds the mappings of one database file to SDL's and then those of
// SDL_GAMECONTROLLERCONFIG again; the number of mappings the file gave, or
// -1 when it could not be read (or without SDL2). Only ever given one of the
// files above, or a test's own.
int AddControllerMappings(const std::string& file);

// The names of the pad script: "south", "east", "west", "north", "back",
// "start", "up", "down", "left", "right", "leftshoulder", "rightshoulder",
// "leftstick", "rightstick", and the axes "leftx", "lefty".
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::optional<PadAxis> PadAxisFromName(std::string_view name);

// One line of a pad script, read; nullopt for a blank line, a comment (#) or
// a line that does not read.
struct PadScriptStep {
    int pad = 1;  // 1-based
    std::optional<PadButton> button;  // else the axis
    PadAxis axis = PadAxis::LeftX;
    int value = 0;
};
std::optional<PadScriptStep> ParsePadScriptLine(std::string_view line);

}  // namespace quarrion
