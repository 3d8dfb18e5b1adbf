// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The players' key bindings and the boss key.
#pragma once

namespace quarrion {

class Session;

// Player 1: arrows (left, right, up turns left, down drops); player 2: Z, C,
// S, X; no Rotate Right, no Drop To Floor, no boss key.
void SetDefaultKeys(Session& session);

// True when a key serves two bindings, or a binding and the boss key.
bool DuplicateKeyBindings(const Session& session);

}  // namespace quarrion
