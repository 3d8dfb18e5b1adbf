// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/key_bindings.h"

#include "model/session.h"
#include "platform/key_codes.h"

namespace quarrion {

void SetDefaultKeys(Session& session) {
    session.Player(1).KeyBindings = {Vk::Left, Vk::Right, Vk::Up, Vk::None, Vk::Down, Vk::None};
    session.Player(2).KeyBindings = {'Z', 'C', 'S', Vk::None, 'X', Vk::None};
    session.players.BossKey = Vk::None;
}

bool DuplicateKeyBindings(const Session& session) {
    // The twelve bindings in a row: player 1's controls, then player 2's.
    auto binding = [&](int k) {
        return session.Player(k / ControlCount + 1).KeyBindings[static_cast<std::size_t>(k % ControlCount)];
    };
    for (int k = 0; k < 2 * ControlCount; ++k) {
        const int code = binding(k);
        if (code <= 0) continue;
        if (code == session.players.BossKey) return true;
        for (int j = 0; j < k; ++j) {
            if (binding(j) == code) return true;
        }
    }
    return false;
}

}  // namespace quarrion
