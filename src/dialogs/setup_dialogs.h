// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The setup dialogs as the game shows them, and what the three share.
#pragma once

#include "control/setup_dialogs.h"

class QWidget;

namespace quarrion {

class GameController;
class GameScreen;
class IOFunctions;
class Prompts;
class Session;

class WidgetSetupDialogs final : public SetupDialogs {
public:
    // Nothing is owned; the owner (the main window) may be null.
    WidgetSetupDialogs(QWidget* owner, Session& session, IOFunctions& io, Prompts& prompts, GameScreen& screen,
                       GameController& controller)
        : owner_(owner), session_(session), io_(io), prompts_(prompts), screen_(screen), controller_(controller) {}

    void ShowControls() override;
    void ShowPlayers() override;
    void ShowSize() override;

private:
    QWidget* owner_;
    Session& session_;
    IOFunctions& io_;
    Prompts& prompts_;
    GameScreen& screen_;
    GameController& controller_;
};

}  // namespace quarrion
