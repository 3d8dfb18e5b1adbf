// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/gamepads.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

namespace quarrion {

namespace {

// One entry per PadButton, and both lookups below walk this same table, so a button added to the
// enum needs its pair here or PadButtonName returns an empty view for it.
constexpr std::array<std::pair<PadButton, std::string_view>, PadButtonCount> ButtonNames{{
    {PadButton::South, "south"},
    {PadButton::East, "east"},
    {PadButton::West, "west"},
    {PadButton::North, "north"},
    {PadButton::Back, "back"},
    {PadButton::Start, "start"},
    {PadButton::Up, "up"},
    {PadButton::Down, "down"},
    {PadButton::Left, "left"},
    {PadButton::Right, "right"},
    {PadButton::LeftShoulder, "leftshoulder"},
    {PadButton::RightShoulder, "rightshoulder"},
    {PadButton::LeftStick, "leftstick"},
    {PadButton::RightStick, "rightstick"},
}};

// The next word of text, skipping the spaces before it; text moves past it.
std::string_view NextWord(std::string_view& text) {
    // Only spaces, tabs and carriage returns separate words, so a "\r" left at the end of a line
    // is skipped like a space.
    const auto start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    // For the last word find_first_of gives npos, and min clamps that to the rest's length:
    // "right" gives end 5, leaving text empty.
    const auto end = std::min(text.find_first_of(" \t\r"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// from_chars takes a leading minus but no plus and fails on values outside int; the ptr check
// below refuses trailing characters, as in "12x".
std::optional<int> ReadInt(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || word.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view PadButtonName(PadButton button) {
    for (const auto& [b, name] : ButtonNames) {
        if (b == button) return name;
    }
    return {};
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    for (const auto& [b, n] : ButtonNames) {
        if (n == name) return b;
    }
    return std::nullopt;
}

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
    if (name == "leftx") return PadAxis::LeftX;
    if (name == "lefty") return PadAxis::LeftY;
    return std::nullopt;
}

std::optional<PadScriptStep> ParsePadScriptLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view padWord = NextWord(rest);
    // A first word starting with '#' makes the whole line a comment, whatever follows it.
    if (padWord.empty() || padWord.front() == '#') return std::nullopt;
    const std::string_view name = NextWord(rest);
    const std::string_view valueWord = NextWord(rest);
    // A fourth word makes the line unreadable rather than being ignored.
    if (!NextWord(rest).empty()) return std::nullopt;
    const std::optional<int> pad = ReadInt(padWord);
    const std::optional<int> value = ReadInt(valueWord);
    // Pads are numbered 1 to MaxVirtualPads, so "0 south 1" and "5 south 1" are both refused.
    if (!pad || *pad < 1 || *pad > MaxVirtualPads || !value) return std::nullopt;

    PadScriptStep step;
    step.pad = *pad;
    if (const auto button = PadButtonFromName(name)) {
        // A button takes only 0 (released) or 1 (pressed).
        if (*value != 0 && *value != 1) return std::nullopt;
        step.button = button;
        step.value = *value;
        return step;
    }
    const auto axis = PadAxisFromName(name);
    // An unknown name fails here too; axis values must lie in -32768..32767, so "2 leftx -30000"
    // reads as pad 2, LeftX, -30000.
    if (!axis || *value < -PadAxisMax - 1 || *value > PadAxisMax) return std::nullopt;
    step.axis = *axis;
    step.value = *value;
    return step;
}

#ifndef QUARRION_HAVE_SDL2
bool GamepadSupportBuilt() { return false; }

std::unique_ptr<GamepadSource> OpenGamepads(const GamepadOptions&) { return std::make_unique<NoGamepads>(); }

std::unique_ptr<VirtualPad> AttachVirtualPad(std::string_view) { return nullptr; }

int AddControllerMappings(const std::string&) { return -1; }
#endif

// Built on first call and kept for the whole run; callers get the same list each time.
const std::vector<std::string>& ControllerDatabaseFiles() {
    // No Debian package of SDL2 ships a database file (SDL carries its own
    // built in); these are where the systems that do ship one put it.
    static const std::vector<std::string> files{
        "/usr/share/sdl2/gamecontrollerdb.txt",
        "/usr/share/SDL2/gamecontrollerdb.txt",
        "/usr/local/share/sdl2/gamecontrollerdb.txt",
        "/usr/local/share/SDL2/gamecontrollerdb.txt",
        "/usr/share/gamecontrollerdb/gamecontrollerdb.txt",
    };
    return files;
}

}  // namespace quarrion
