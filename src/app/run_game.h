// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The program: the services of the desktop built once, the main window over
// them, the event loop.
#pragma once

#include "platform/gamepads.h"

namespace quarrion {

// Runs the game; its exit status. padOptions says how pads are opened (the
// program passes the defaults; a test program can attach virtual pads).
int RunGame(int argc, char** argv, const GamepadOptions& padOptions);

}  // namespace quarrion
