// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/setup_dialogs.h"

#include "control/game_controller.h"
#include "control/pad_controls.h"
#include "control/startup.h"
#include "persist/io_functions.h"
#include "persist/option_store.h"
#include "persist/settings_keys.h"
#include "render/game_screen.h"

namespace quarrion {

// The values must follow the answer's field order: player 1's keys, then player 2's, the boss key,
// the repeat delay and the repeat interval.
KeyBindingsAnswer CurrentKeyBindings(const Session& session) {
    return {{session.Player(1).KeyBindings, session.Player(2).KeyBindings},
            session.players.BossKey,
            session.options.RepeatDelay,
            session.options.RepeatInterval};
}

PlayersAnswer CurrentPlayers(const Session& session) {
    return {{session.Player(1).PlayerName, session.Player(2).PlayerName}, session.players.LeftPlayer == 2};
}

SizeAnswer CurrentSize(const Session& session) { return {session.options.BoardCols, session.options.BoardRows}; }

void ApplyKeyBindings(Session& session, IOFunctions& io, const KeyBindingsAnswer& answer) {
    // The batch lives until the function returns, so any writes ChangeOption makes below also join
    // the one write.
    const SettingsBatch batch(io.store());  // the keys reach the file in one write
    for (int p = 1; p <= 2; ++p) {
        const auto& keys = answer.keys[static_cast<std::size_t>(p - 1)];
        session.Player(p).KeyBindings = keys;
        for (int k = 0; k < ControlCount; ++k) {
            const int key = keys[static_cast<std::size_t>(k)];
            // Hold is stored only once a player has given it a key.
            if (k == Hold && key == Vk::None) {
                io.DeleteSettings(settings::Controls, settings::ControlKey(k, p));
                continue;
            }
            io.WriteSetting(settings::Controls, settings::ControlKey(k, p), QString::number(key));
        }
    }
    session.players.BossKey = answer.bossKey;
    io.WriteSetting(settings::Controls, settings::BossKey, QString::number(answer.bossKey));
    // The key repeat is stored once a player changes it.
    Options& o = session.options;
    // Only a changed value goes to ChangeOption, so an untouched repeat setting is never written.
    if (answer.repeatDelay != o.RepeatDelay) ChangeOption(o, io, &Options::RepeatDelay, answer.repeatDelay);
    if (answer.repeatInterval != o.RepeatInterval) {
        ChangeOption(o, io, &Options::RepeatInterval, answer.repeatInterval);
    }
}

void ApplyPlayers(Session& session, IOFunctions& io, GameScreen& screen, const PlayersAnswer& answer) {
    {
        // The batch has its own scope so the settings are written before the window is laid out
        // and redrawn.
        const SettingsBatch batch(io.store());
        for (int p = 1; p <= 2; ++p) {
            const std::string& name = answer.names[static_cast<std::size_t>(p - 1)];
            session.Player(p).PlayerName = name;
            io.WriteSetting(settings::Players, settings::PlayerName(p), QString::fromStdString(name));
        }
        io.WriteSetting(settings::Players, settings::Reversed, BooleanText(answer.reversed));
    }
    // Sides are set before the layout is calculated, so the layout sees the new sides.
    SetPlayerSides(session, answer.reversed);
    screen.CalculateLayout();
    screen.RedrawScreen();
}

void ApplySize(Session& session, IOFunctions& io, GameController& game, const SizeAnswer& answer) {
    Options& o = session.options;
    // An unchanged size returns at once: nothing is stored and the game is not disturbed.
    if (answer.cols == o.BoardCols && answer.rows == o.BoardRows) return;
    {
        const SettingsBatch batch(io.store());
        ChangeOption(o, io, &Options::BoardCols, answer.cols);
        ChangeOption(o, io, &Options::BoardRows, answer.rows);
    }
    // Called after the batch closes, with both columns and rows already changed, so it sees the
    // whole new size.
    game.BoardSizeChanged();
}

void ApplyGamepads(IOFunctions& io, PadControls& pads, const PadSetups& setups) {
    // The setups are stored before the pads take them.
    WritePadSetups(io, setups);
    pads.SetSetups(setups);
}

}  // namespace quarrion
