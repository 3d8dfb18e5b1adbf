// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Setting up a board for a test.
#pragma once

#include "model/game_data.h"

namespace quarrion::test {

// Makes piece k of the piece table current at (x, y), in its table
// orientation.
inline void Place(GameData& board, int piece, int x, int y) {
    board.SetNextPieceNumber(piece);
    board.NextPiece();
    board.PieceX = x;
    board.PieceY = y;
}

}  // namespace quarrion::test
