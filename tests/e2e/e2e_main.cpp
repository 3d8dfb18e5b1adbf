// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game as the end-to-end runs start it: the program itself, with the
// virtual pads that the test switch asks for.
#include "app/run_game.h"
#include "test_pad_switch.h"

int main(int argc, char** argv) { return quarrion::RunGame(argc, argv, quarrion::test::TestPadSwitch()); }
