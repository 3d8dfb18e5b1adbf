// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The one failure the game cannot carry on from: a full redraw that runs
// out of memory.
#pragma once

namespace quarrion {

class Prompts;
class ProgramExit;

// Tells the player that the game cannot go on for lack of memory and ends
// the program at once, saving nothing.
void HandleOutOfMemory(Prompts& prompts, ProgramExit& programExit);

}  // namespace quarrion
