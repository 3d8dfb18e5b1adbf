// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Every stored option of the game, described once: the section and key
// the settings store keeps it under, its default, the values it may take
// and the member of Options it fills. Startup reads every row, the menu
// commands and dialogs write through it, and the tests walk it. A new
// option is one row here, one member of Options and its menu item.
#pragma once

#include <array>

#include "model/game_data.h"
#include "model/session.h"

namespace quarrion {

struct OptionRow {
    const char* section;
    const char* key;
    int defaultValue;  // a Boolean's is 0 or 1
    int minimum;       // a Boolean takes 0..1
    int maximum;
    // The member it fills: a whole number or a Boolean.
    int Options::*number = nullptr;
    bool Options::*flag = nullptr;

    bool IsBoolean() const { return flag != nullptr; }
};

namespace option_rows {
constexpr OptionRow Whole(const char* section, const char* key, int Options::*member, int defaultValue, int minimum,
                         int maximum) {
    return {section, key, defaultValue, minimum, maximum, member, nullptr};
}
constexpr OptionRow Boolean(const char* section, const char* key, bool Options::*member, bool defaultValue) {
    return {section, key, defaultValue ? 1 : 0, 0, 1, nullptr, member};
}
}  // namespace option_rows

inline constexpr std::array OptionTable{
    option_rows::Boolean("Settings", "Sound", &Options::SoundOn, true),
    option_rows::Whole("Settings", "Columns", &Options::BoardCols, 12, MinBoardCols, MaxBoardCols),
    option_rows::Whole("Settings", "Rows", &Options::BoardRows, 20, MinBoardRows, MaxBoardRows),
    option_rows::Boolean("Settings", "Upside Down", &Options::UpsideDown, false),
    option_rows::Whole("Settings", "Speed", &Options::GameSpeed, speed::Average, speed::Slow, speed::VeryFast),
    option_rows::Whole("Settings", "Intelligence", &Options::Intelligence, intelligence::Cruel,
                       intelligence::VeryKind, intelligence::VeryCruel),
    option_rows::Boolean("Settings", "Extended Block Set", &Options::ExtendedBlockSet, false),
    option_rows::Whole("Settings", "Practise Background", &Options::PractiseBackground, 0, 0, BackgroundCount - 1),
    option_rows::Whole("Settings", "Practise Block Style", &Options::PractiseBlockStyle, 2, 0, BlockStyleCount - 1),
    option_rows::Boolean("Gamepads", "Enabled", &Options::GamepadsEnabled, true),
    option_rows::Boolean("Settings", "Keep Game Records", &Options::KeepGameRecords, true),
    option_rows::Boolean("Settings", "Landing Shadow", &Options::LandingShadow, false),
    option_rows::Boolean("Settings", "Hold Piece", &Options::HoldPiece, false),
    option_rows::Boolean("Settings", "Block Symbols", &Options::BlockSymbols, false),
    option_rows::Whole("Controls", "Repeat Delay", &Options::RepeatDelay, 0, 0, 1000),
    option_rows::Whole("Controls", "Repeat Interval", &Options::RepeatInterval, 0, 0, 500),
};

// The row of a member; every stored member has one.
const OptionRow& OptionFor(int Options::*member);
const OptionRow& OptionFor(bool Options::*member);

// A row's value in options as a whole number (a Boolean as 0 or 1), and
// the other way round.
int OptionValue(const Options& options, const OptionRow& row);
void SetOptionValue(Options& options, const OptionRow& row, int value);

}  // namespace quarrion
