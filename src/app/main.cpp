// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "app/run_game.h"

int main(int argc, char** argv) { return quarrion::RunGame(argc, argv, {}); }
