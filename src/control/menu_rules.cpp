// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/menu_rules.h"

#include <QCoreApplication>

namespace quarrion {

GameMenuState GameMenuRules(const Session& session) {
    GameMenuState m;
    // Pause stays enabled while paused, so the same item resumes the game.
    m.pauseEnabled = GameInProgress(session.GameState);
    m.pauseChecked = session.GameState == GameState::Paused;
    // The Restart caption shows only while a practise game is in progress. Before it starts and
    // after it ends, the item reads Practise.
    const bool practising = m.pauseEnabled && IsPractise(session.Player(1).PlayerLevel);
    m.practiseCaption = practising ? QCoreApplication::translate("MenuRules", "&Restart")
                                   : QCoreApplication::translate("MenuRules", "P&ractise");
    return m;
}

PlayersMenuState PlayersMenuRules(const Session& session) {
    return {.playerDetailsEnabled = session.players.PlayerCount == 2,
            .checkedPlayerCount = session.players.PlayerCount};
}

OptionsMenuState OptionsMenuRules(const Session& session) {
    const Options& o = session.options;
    const int mode = session.Player(1).PlayerLevel;
    OptionsMenuState m;
    m.soundChecked = o.SoundOn;
    m.extendedChecked = o.ExtendedBlockSet;
    m.speedEnabled = !IsDemo(mode);
    // The check mark goes to the value's place in its range: a GameSpeed of speed::Slow + 2 checks
    // item 2.
    m.checkedSpeed = o.GameSpeed - speed::Slow;
    m.checkedIntelligence = o.Intelligence - intelligence::VeryKind;
    // The practise look belongs to practise and demo games, once one has started.
    m.lookMenusEnabled = !IsLevelGame(mode) && session.GameState != GameState::Title;
    // For a level game the optionals stay empty, so the window leaves those check marks as they
    // were.
    if (!IsLevelGame(mode)) {
        m.checkedBackground = o.PractiseBackground;
        m.checkedBlockStyle = o.PractiseBlockStyle;
    }
    return m;
}

HelpMenuState HelpMenuRules(const Session& session) {
    // The caption follows player 1's level alone, whatever the game state.
    return {IsDemo(session.Player(1).PlayerLevel) ? QCoreApplication::translate("MenuRules", "Restart &Demo")
                                                  : QCoreApplication::translate("MenuRules", "&Demo")};
}

}  // namespace quarrion
