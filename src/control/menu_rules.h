// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What each menu shows when it opens: check marks, enabled items and the
// captions that change, worked out from the game alone. The window applies
// them to its menus each time one opens and before a shortcut of one of
// their items is acted on.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "model/session.h"

namespace quarrion {

// The items of the menus that choose one of several values, in the order
// of the values: an item's index is its value's place in its range.
inline constexpr std::array<const char*, 2> PlayerCountCaptions{QT_TRANSLATE_NOOP("MenuRules", "&One player"),
                                                                QT_TRANSLATE_NOOP("MenuRules", "&Two players")};
inline constexpr std::array<const char*, 5> IntelligenceCaptions{
    QT_TRANSLATE_NOOP("MenuRules", "&Very Kind"), QT_TRANSLATE_NOOP("MenuRules", "&Kind"),
    QT_TRANSLATE_NOOP("MenuRules", "&None"), QT_TRANSLATE_NOOP("MenuRules", "&Cruel"),
    QT_TRANSLATE_NOOP("MenuRules", "Very Cr&uel")};
inline constexpr std::array<const char*, 4> SpeedCaptions{
    QT_TRANSLATE_NOOP("MenuRules", "&Slow"), QT_TRANSLATE_NOOP("MenuRules", "&Average"),
    QT_TRANSLATE_NOOP("MenuRules", "&Fast"), QT_TRANSLATE_NOOP("MenuRules", "&Very Fast")};
inline constexpr std::array<const char*, 2> PieceSetCaptions{QT_TRANSLATE_NOOP("MenuRules", "&Standard"),
                                                             QT_TRANSLATE_NOOP("MenuRules", "&Extended")};
inline constexpr std::array<const char*, BackgroundCount> BackgroundCaptions{
    QT_TRANSLATE_NOOP("MenuRules", "&Earth"),         QT_TRANSLATE_NOOP("MenuRules", "&Ocean"),
    QT_TRANSLATE_NOOP("MenuRules", "&Hieroglyphics"), QT_TRANSLATE_NOOP("MenuRules", "&Water"),
    QT_TRANSLATE_NOOP("MenuRules", "&Stars"),         QT_TRANSLATE_NOOP("MenuRules", "&Forest"),
    QT_TRANSLATE_NOOP("MenuRules", "Sa&ndstone"),     QT_TRANSLATE_NOOP("MenuRules", "&Clouds"),
    QT_TRANSLATE_NOOP("MenuRules", "Blue &Rings"),    QT_TRANSLATE_NOOP("MenuRules", "&Bricks"),
    QT_TRANSLATE_NOOP("MenuRules", "&Tiles"),         QT_TRANSLATE_NOOP("MenuRules", "Purple Wea&ve"),
    QT_TRANSLATE_NOOP("MenuRules", "&Pebbles"),       QT_TRANSLATE_NOOP("MenuRules", "Woo&d")};
inline constexpr std::array<const char*, BlockStyleCount> BlockStyleCaptions{
    QT_TRANSLATE_NOOP("MenuRules", "&Powder"), QT_TRANSLATE_NOOP("MenuRules", "&Ice"),
    QT_TRANSLATE_NOOP("MenuRules", "&Fabric"), QT_TRANSLATE_NOOP("MenuRules", "&Wax"),
    QT_TRANSLATE_NOOP("MenuRules", "&Vapour"), QT_TRANSLATE_NOOP("MenuRules", "&Rainbow")};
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
