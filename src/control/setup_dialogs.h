// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The setup dialogs the game opens from its menus. Each is modal: the call
// returns when the player has closed it, with whatever it stored applied.
#pragma once

namespace quarrion {

class SetupDialogs {
public:
    virtual ~SetupDialogs() = default;
    // Key bindings of both players and the boss key.
    virtual void ShowControls() = 0;
    // Player names and which side each player's well stands on.
    virtual void ShowPlayers() = 0;
    // Board size; a changed size restarts a running or paused game.
    virtual void ShowSize() = 0;
};

}  // namespace quarrion
