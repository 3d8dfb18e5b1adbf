// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/key_bindings.h"

#include "model/session.h"
#include "platform/key_codes.h"

namespace quarrion {

void SetDefaultKeys(Session& session) {
    auto& k = session.players.KeyBindings;
    const int player1[ControlCount] = {Vk::Left, Vk::Right, Vk::Up, 0, Vk::Down, 0};
    const int player2[ControlCount] = {'Z', 'C', 'S', 0, 'X', 0};
    for (int c = 0; c < ControlCount; ++c) {
        k[static_cast<std::size_t>(c)][1] = player1[c];
        k[static_cast<std::size_t>(c)][2] = player2[c];
    }
    session.players.BossKey = 0;
}

bool DuplicateKeyBindings(const Session& session) {
    auto binding = [&](int k) {
        return session.players.KeyBindings[static_cast<std::size_t>(k % 6)][static_cast<std::size_t>(k / 6 + 1)];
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
