// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// How good the current piece's resting place is, for the computer player.
#include <algorithm>
#include <cmath>

#include "model/game_data.h"
#include "model/session.h"

namespace quarrion {

// A piece resting at row 0 or above scores -1000000 at once. Otherwise the score rewards full and
// crowded rows and a low resting place, and punishes holes under the piece and changes between
// filled and empty cells beside it.
int GameData::PiecePositionScore() const {
    const int c = session_->options.BoardCols, r = session_->options.BoardRows;
    const int w = PieceWidth, h = PieceHeight, x = PieceX, y = PieceY;
    if (y <= 0) return -1000000;

    auto filled = [&](int col, int row) { return CellAt(ScreenData, col, row, c) != 0; };
    auto pieceCell = [&](int j, int i) { return CellAt(PieceData, j, i, w) != 0; };

    int holes = 0;
    for (int i = 0; i < w; ++i) {
        const int col = x + i;
        if (col < 0 || col >= c) continue;
        // Walks down each piece column from the row below the piece's top, counting empty board
        // cells that are not the piece's own; below the piece's last row, the first filled cell
        // ends the walk.
        for (int row = y + 1; row < r; ++row) {
            if (row - y < h && pieceCell(i, row - y)) continue;
            if (!filled(col, row)) {
                ++holes;
            } else if (row >= y + h) {
                break;
            }
        }
    }

    int full = 0, occupied = 0, changes = 0;
    for (int i = 0; i < h; ++i) {
        const int row = y + i;
        if (row < 0 || row >= r) continue;
        auto occ = [&](int col) {
            const int j = col - x;
            return filled(col, row) || (j >= 0 && j < w && pieceCell(j, i));
        };
        int k = 0;
        for (int col = 0; col < c; ++col) k += occ(col) ? 1 : 0;
        if (k == c) ++full;
        occupied += k;
        // Starting at column 1 or more keeps occ(col - 1) on the board; the pairs compared run
        // from columns x - 2 / x - 1 to x + w - 1 / x + w.
        for (int col = std::max(1, x - 1); col <= x + w && col < c; ++col) {
            if (occ(col - 1) != occ(col)) ++changes;
        }
    }

    // Evaluated left to right in double precision, then rounded half to even.
    double score = 100.0 * full;
    // For example c = 10, h = 2, one full row, 16 cells occupied, y = 15, r = 20, no holes, w = 3
    // and 4 changes give 100 + 400 + 225 - 33.3 = 691.7, rounded to 692.
    score += 500.0 * occupied / (c * h);
    score += 300.0 * y / r;
    score -= 1000.0 * holes;
    score -= 50.0 * changes / (w * h);
    return static_cast<int>(std::nearbyint(score));
}

}  // namespace quarrion
