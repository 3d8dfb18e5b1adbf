// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What each menu shows when it opens: check marks, enabled items and the
// captions that change, worked out from the game alone. The window applies
// them to its menus each time one opens and before a shortcut of one of
// their items is acted on.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "model/session.h"

namespace quarrion {

// The items of the menus that choose one of several values, in the order
// of the values: an item's index is its value's place in its range.
inline constexpr std::array<const char*, 2> PlayerCountCaptions{"&One player", "&Two players"};
inline constexpr std::array<const char*, 5> IntelligenceCaptions{"&Very Kind", "&Kind", "&None", "&Cruel",
                                                                 "Very Cr&uel"};
inline constexpr std::array<const char*, 4> SpeedCaptions{"&Slow", "&Average", "&Fast", "&Very Fast"};
inline constexpr std::array<const char*, 2> PieceSetCaptions{"&Standard", "&Extended"};
inline constexpr std::array<const char*, BackgroundCount> BackgroundCaptions{
    "&Earth", "&Ocean", "&Hieroglyphics", "&Water", "&Stars", "&Forest", "Sa&ndstone",
    "&Clouds", "Blue &Rings", "&Bricks", "&Tiles", "Purple Wea&ve", "&Pebbles", "Woo&d"};
inline constexpr std::array<const char*, BlockStyleCount> BlockStyleCaptions{"&Powder", "&Ice",    "&Fabric",
                                                                             "&Wax",    "&Vapour", "&Rainbow"};
static_assert(IntelligenceCaptions.size() == intelligence::VeryCruel - intelligence::VeryKind + 1);
static_assert(SpeedCaptions.size() == speed::VeryFast - speed::Slow + 1);

struct GameMenuState {
    bool pauseEnabled = false;
    bool pauseChecked = false;
    QString practiseCaption;  // "P&ractise", or "&Restart" during practise
};

struct PlayersMenuState {
    bool playerDetailsEnabled = false;
    int checkedPlayerCount = 1;
};

struct OptionsMenuState {
    bool soundChecked = false;
    bool extendedChecked = false;  // the standard set carries the other check mark
    bool speedEnabled = true;
    int checkedSpeed = 0;         // the item's index
    int checkedIntelligence = 0;  // the item's index
    bool lookMenusEnabled = false;  // Background and Block Style
    // Nothing: the check marks of these submenus stay as they were (the
    // current or last game is a level game, whose look is the level's).
    std::optional<int> checkedBackground;
    std::optional<int> checkedBlockStyle;
};

struct HelpMenuState {
    QString demoCaption;  // "&Demo", or "Restart &Demo" after a demo was started
};

GameMenuState GameMenuRules(const Session& session);
PlayersMenuState PlayersMenuRules(const Session& session);
OptionsMenuState OptionsMenuRules(const Session& session);
HelpMenuState HelpMenuRules(const Session& session);

}  // namespace quarrion
