// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The setup dialogs the game opens from its menus, and what is done with
// their answers. A dialog only asks: it starts from the game's values,
// checks what the player enters and returns it on OK (nothing on Cancel).
// Applying an answer to the game and the store is the game's own work,
// done here without any window.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "control/pad_bindings.h"
#include "model/session.h"

namespace quarrion {

class GameController;
class GameScreen;
class IOFunctions;
class PadControls;

// The Controls dialog: the key codes of each player's controls, the boss
// key, and the key repeat (both times 0: the desktop's).
struct KeyBindingsAnswer {
    std::array<std::array<int, ControlCount>, 2> keys{};  // player 1's, then player 2's
    int bossKey = 0;
    int repeatDelay = 0;  // ms
    int repeatInterval = 0;
    bool operator==(const KeyBindingsAnswer&) const = default;
};

// The Players dialog: both names (UTF-8) and which side each well stands on.
struct PlayersAnswer {
    std::array<std::string, 2> names;
    bool reversed = false;  // player 2's well on the left
    bool operator==(const PlayersAnswer&) const = default;
};

// The Game Size dialog.
struct SizeAnswer {
    int cols = 0;
    int rows = 0;
    bool operator==(const SizeAnswer&) const = default;
};

class SetupDialogs {
public:
    virtual ~SetupDialogs() = default;
    // Each is modal and returns when the player has closed it.
    virtual std::optional<KeyBindingsAnswer> AskKeyBindings(const Session& session) = 0;
    virtual std::optional<PlayersAnswer> AskPlayers(const Session& session) = 0;
    virtual std::optional<SizeAnswer> AskSize(const Session& session) = 0;
    // The Gamepads dialog starts from setups and hears the pads through
    // presses while it is open.
    virtual std::optional<PadSetups> AskGamepads(const Session& session, const PadSetups& setups,
                                                 PadPresses& presses) = 0;
};

// What the dialogs start from: the game's values now.
KeyBindingsAnswer CurrentKeyBindings(const Session& session);
PlayersAnswer CurrentPlayers(const Session& session);
SizeAnswer CurrentSize(const Session& session);

// The answers taken into the game and the store, each in one write.
void ApplyKeyBindings(Session& session, IOFunctions& io, const KeyBindingsAnswer& answer);
// The window is laid out again for the sides and redrawn with the names.
void ApplyPlayers(Session& session, IOFunctions& io, GameScreen& screen, const PlayersAnswer& answer);
// A changed size restarts a running or paused game (an ended one shows
// its wells empty at the new size); the same size changes nothing.
void ApplySize(Session& session, IOFunctions& io, GameController& game, const SizeAnswer& answer);
// The pads play by the new setups at once; only what differs from the
// defaults is stored.
void ApplyGamepads(IOFunctions& io, PadControls& pads, const PadSetups& setups);

}  // namespace quarrion
