// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The computer at the keyboard: it plays a player's well by pressing the
// player's keys, as a person would, so that its games are recorded and
// replayed like anyone's.
#pragma once

#include <array>
#include <string>

#include "control/headless.h"
#include "control/key_bindings.h"
#include "levels/computer_player.h"
#include "platform/key_codes.h"

namespace quarrion::sim {

// The keys the computer presses for each player: the built-in ones, with
// a key for turning right and one for the drop to the floor.
inline void ComputerKeys(Session& session) {
    SetDefaultKeys(session);
    session.Player(1).KeyBindings = {Vk::Left, Vk::Right, Vk::Up, 'E', Vk::Down, Vk::Space};
    session.Player(2).KeyBindings = {'Z', 'C', 'S', 'W', 'X', 'F'};
}

// Presses, before a tick, the one key that brings a player's piece nearer
// to where the computer would put it. The computer chooses on a copy of
// the board, with random numbers of its own: the game sees only the keys.
class KeyPlayer {
public:
    explicit KeyPlayer(uint64_t seed) : plan_(seed) {}
    void BeforeTick(HeadlessGame& game, int p) {
        Session& s = game.session;
        const GameData& b = s.Player(p).PlayerBoard;
        const auto& keys = s.Player(p).KeyBindings;
        Aim& aim = aims_[static_cast<std::size_t>(p - 1)];
        if (b.GameOver || b.PieceY < 0) return;
        if (!aim.chosen) {
            plan_.options = s.options;
            plan_.Player(1).PlayerLevel = s.Player(1).PlayerLevel;
            GameData& copy = plan_.Player(1).PlayerBoard;
            copy.FromPlayer(b);
            ChooseComputerMove(plan_, 1);
            aim = {true, copy.BestRotation, copy.BestPieceX};
        }
        if (aim.turns != 0) {
            const int direction = aim.turns > 0 ? 1 : -1;
            const std::string before = b.PieceData;
            game.controller.KeyDown(keys[direction > 0 ? RotateRight : RotateLeft]);
            aim.turns = b.PieceData != before ? aim.turns - direction : 0;
        } else if (b.PieceX != aim.x) {
            const int x = b.PieceX;
            game.controller.KeyDown(keys[aim.x > b.PieceX ? MoveRight : MoveLeft]);
            if (b.PieceX == x) aim.x = x;  // blocked: it drops here
        } else {
            game.controller.KeyDown(keys[DropToFloor]);
        }
    }
    void AfterTick(const HeadlessGame& game) {
        if (game.controller.PieceFixedThisTick) aims_ = {};
    }

private:
    struct Aim {
        bool chosen = false;
        int turns = 0;
        int x = 0;
    };
    Session plan_;
    std::array<Aim, 2> aims_{};
};

}  // namespace quarrion::sim
