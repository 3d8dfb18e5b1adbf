// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Reading the stored options, players, key bindings, high scores and play
// time into a fresh session at startup.
#pragma once

namespace quarrion {

class IOFunctions;
class Session;

// Reversed puts player 2's well on the left.
void SetPlayerSides(Session& session, bool reversed);

// Everything the store holds except the window placement, each value with
// its default and clamp. soundAvailable is false when the sound files are
// missing: sound then stays off whatever is stored.
void LoadSettings(Session& session, IOFunctions& io, bool soundAvailable);

}  // namespace quarrion
