// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "levels/computer_player.h"

#include <algorithm>
#include <array>
#include <span>

#include "model/pieces.h"
#include "model/session.h"

namespace quarrion {

namespace {

template <typename Visit>
void Search(Session& session, int playerNum, Visit&& visit) {
    const int cols = session.options.BoardCols, rows = session.options.BoardRows;
    // The search moves and turns a copy of the board; the real board only receives BestRotation
    // and BestPieceX at the end.
    GameData scratch(&session);
    GameData& board = session.Player(playerNum).PlayerBoard;
    scratch.FromPlayer(board);

    // From row 0: the search places pieces on the board as it is.
    std::array<int, MaxBoardCols> columnTop = ColumnTops(scratch.ScreenData, cols, rows, 0);

    // The first shape and its width-to-height ratio reveal when turning has come back to the
    // starting orientation.
    const std::string firstData = scratch.PieceData;
    const float firstRatio = static_cast<float>(scratch.PieceWidth) / static_cast<float>(scratch.PieceHeight);
    int bestScore = -2000000000;
    int ties = 0, bestTurns = 0, bestX = 0;

    for (int t = 0; t <= 3; ++t) {
        if (t > 0) {
            // Each turn is made from the centred column at row -4 rather than from the last column
            // tested. A refused turn, or a return to the first shape, ends the turns.
            scratch.PieceX = (cols - scratch.PieceWidth) / 2;
            scratch.PieceY = -4;
            if (!scratch.RotatePiece(1)) break;
            const float ratio = static_cast<float>(scratch.PieceWidth) / static_cast<float>(scratch.PieceHeight);
            if (scratch.PieceData == firstData && ratio == firstRatio) break;
        }
        for (int x = 0; x <= cols - scratch.PieceWidth; ++x) {
            scratch.PieceX = x;
            const auto span = std::span(columnTop).subspan(static_cast<std::size_t>(x),
                                                           static_cast<std::size_t>(scratch.PieceWidth));
            const int top = *std::min_element(span.begin(), span.end());
            const int bottom = *std::max_element(span.begin(), span.end());
            // The drop starts at row top - PieceHeight and moves down one row while the next row
            // is valid, stopping at bottom at the latest. With tops 10 and 12 and height 2, it
            // starts at 8 and can reach 12.
            int y = top - scratch.PieceHeight;
            while (y <= bottom - 1) {
                scratch.PieceY = y + 1;
                if (!scratch.PiecePositionValid()) break;
                ++y;
            }
            scratch.PieceY = y;
            const int s = scratch.PiecePositionScore();
            visit(t, x, y, s);
            if (s > bestScore) {
                bestScore = s;
                ties = 0;
                bestTurns = t;
                bestX = x;
            } else if (s == bestScore) {
                ++ties;
                const auto u = static_cast<float>(session.random().Next());
                if (1.0f / static_cast<float>(ties + 1) > u) {
                    bestTurns = t;
                    bestX = x;
                }
            }
        }
    }

    // Three turns are stored as -1, one turn the other way.
    board.BestRotation = bestTurns == 3 ? -1 : bestTurns;
    board.BestPieceX = bestX;
}

}  // namespace

void ChooseComputerMove(Session& session, int playerNum) {
    Search(session, playerNum, [](int, int, int, int) {});
}

void ChooseComputerMove(Session& session, int playerNum, const MoveVisitor& visit) {
    Search(session, playerNum, visit);
}

}  // namespace quarrion
