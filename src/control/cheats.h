// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The cheat words: letters typed in the game, then a function key. F9, F10
// and F11 run a cheat for player 1, player 2 or both; F12 runs the cheats
// that belong to no player.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

#include "platform/key_codes.h"

namespace quarrion {

enum class Cheat {
    LevelSkip,      // asks for a level to go to (level games only)
    DoubleScore,
    FixBlocks,      // every ordinary block becomes a fixed one
    UnfixBlocks,    // and back
    DropWell,       // the well's cells shift down one row
    NoClipping,     // pieces pass through blocks, until typed again
    Parachute,      // the title screen's parachutist
};

struct CheatWord {
    const char* word;
    Cheat cheat;
};

// Typed before F9, F10 or F11.
inline constexpr std::array<CheatWord, 5> PlayerCheatWords{{
    {"MNQYBMR", Cheat::LevelSkip},
    {"WHULLNT", Cheat::DoubleScore},
    {"UKJQP", Cheat::FixBlocks},
    {"CQMVXSM", Cheat::UnfixBlocks},
    {"VMFXPRDA", Cheat::DropWell},
}};

// Typed before F12.
inline constexpr std::array<CheatWord, 2> GameCheatWords{{
    {"MSZLZN", Cheat::NoClipping},
    {"ZORBEL", Cheat::Parachute},
}};

// How many of the last letters typed are kept for the words.
constexpr int TypedLettersKept = 10;

// Whether text ends with suffix, exactly.
bool EndsWith(const QString& text, const QString& suffix);

// The cheat whose word the typed letters end with.
std::optional<Cheat> TypedCheat(const QString& typed, std::span<const CheatWord> words);

// The players a cheat key acts for, as bits: F9 player 1 (1), F10 player 2
// (2), F11 both (3).
constexpr int PlayerMaskOfKey(int keyCode) { return keyCode - Vk::F9 + 1; }
constexpr bool ActsForPlayer(int playerMask, int playerNum) { return (playerMask & (1 << (playerNum - 1))) != 0; }

}  // namespace quarrion
