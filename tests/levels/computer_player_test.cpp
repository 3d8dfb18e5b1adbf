// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <map>

#include "levels/computer_player.h"
#include "model/board_text.h"
#include "model/session.h"
#include "scripted_random.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;

struct Seen {
    int t, x, y, score;
};

class ComputerPlayer : public ::testing::Test {
protected:
    ComputerPlayer() {
        session.setRandom(&random);
        session.Player(1).PlayerLevel = -1;
    }
    GameData& Setup(const Rows& rows, int piece) {
        session.options.BoardCols = static_cast<int>(rows.front().size());
        session.options.BoardRows = static_cast<int>(rows.size());
        GameData& b = session.Player(1).PlayerBoard;
        b.ScreenData = BoardFromRows(rows);
        b.SetNextPieceNumber(piece);
        b.NextPiece();
        return b;
    }
    std::vector<Seen> Search() {
        std::vector<Seen> seen;
        ChooseComputerMove(session, 1, [&](int t, int x, int y, int s) { seen.push_back({t, x, y, s}); });
        return seen;
    }
    Session session;
    ScriptedRandom random{{0.99}};
};

TEST_F(ComputerPlayer, SquareOnAnEmptyBoardGoesAgainstAWall) {
    Setup(Rows(20, ".........."), 2);
    const auto seen = Search();
    ASSERT_EQ(seen.size(), 9u);  // one orientation, columns 0 to 8
    for (const Seen& s : seen) {
        EXPECT_EQ(s.y, 18);
        EXPECT_EQ(s.score, s.x == 0 || s.x == 8 ? 345 : 320) << "column " << s.x;
    }
    // The tie at column 8 replaces column 0 when 1/2 beats the draw.
    random.Set({0.4});
    ChooseComputerMove(session, 1);
    EXPECT_EQ(session.Player(1).PlayerBoard.BestPieceX, 8);
    random.Set({0.6});
    ChooseComputerMove(session, 1);
    EXPECT_EQ(session.Player(1).PlayerBoard.BestPieceX, 0);
}

TEST_F(ComputerPlayer, OrientationsTriedFollowTheStopRules) {
    struct Case {
        int piece, orientations;
    } cases[] = {{2, 1}, {8, 1}, {1, 2}, {13, 2}, {6, 2}, {7, 2}, {3, 4}, {5, 4}, {15, 4}};
    for (const Case& c : cases) {
        Setup(Rows(20, "............"), c.piece);
        int most = 0;
        for (const Seen& s : Search()) most = std::max(most, s.t);
        EXPECT_EQ(most + 1, c.orientations) << "piece " << c.piece;
    }
}

TEST_F(ComputerPlayer, ScoreCountsHolesRowsAndChanges) {
    // A bar of three resting on row 2 of a 5 x 4 well, covering the empty cell (2, 3).
    GameData& b = Setup({".....", ".....", ".....", "11.11"}, 13);
    b.PieceX = 1;
    b.PieceY = 2;
    // full 0; occupied 3 (row 2) -> 500*3/(5*1) = 300; 300*2/4 = 150; holes 1; changes: row 2
    // ".###." window columns 1..4: 0|1 at 1, 1|0 at 4 -> 2 -> 50*2/3 = 33.33
    EXPECT_EQ(b.PiecePositionScore(), static_cast<int32_t>(std::nearbyint(300.0 + 150.0 - 1000.0 - 100.0 / 3)));
    b.PieceY = 0;
    EXPECT_EQ(b.PiecePositionScore(), -1000000);
}

TEST_F(ComputerPlayer, RoundsHalvesToEven) {
    // A square in the middle of a 20 x 16 floor: 500*4/(20*2) = 50, 300*14/16 = 262.5,
    // two changes per row: 50*4/4 = 50. The exact half 262.5 goes to 262.
    GameData& b = Setup(Rows(16, "...................."), 2);
    b.PieceX = 5;
    b.PieceY = 14;
    EXPECT_EQ(b.PiecePositionScore(), 262);
}

TEST_F(ComputerPlayer, AllHopelessPositionsTieAndOnlyTheTargetsChange) {
    Rows full(16, "1111.11111");
    full[0] = "..........";
    GameData& b = Setup(full, 2);
    const std::string board = b.ScreenData, piece = b.PieceData;
    const int x = b.PieceX, y = b.PieceY;
    const auto seen = Search();
    for (const Seen& s : seen) EXPECT_EQ(s.score, -1000000);
    EXPECT_EQ(b.ScreenData, board);
    EXPECT_EQ(b.PieceData, piece);
    EXPECT_EQ(std::make_pair(b.PieceX, b.PieceY), std::make_pair(x, y));
}

TEST_F(ComputerPlayer, ThreeTurnsAreStoredAsOneTurnBack) {
    // ### / ..# fits best as ## / #. / #. (three clockwise turns) with its long side in the
    // pit at column 1 and its top cell on the step at column 2.
    const int heights[] = {2, 0, 2, 0, 3, 0, 4, 2, 1, 3};
    Rows rows(16, "..........");
    for (int c = 0; c < 10; ++c) {
        for (int r = 16 - heights[c]; r < 16; ++r) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '1';
    }
    GameData& b = Setup(rows, 4);
    int bestScore = -2000000000, bestCount = 0;
    Seen best{};
    for (const Seen& s : Search()) {
        if (s.score > bestScore) {
            bestScore = s.score;
            best = s;
            bestCount = 0;
        }
        if (s.score == bestScore) ++bestCount;
    }
    EXPECT_EQ(bestCount, 1);
    EXPECT_EQ(best.t, 3);
    EXPECT_EQ(b.BestRotation, -1);
    EXPECT_EQ(b.BestPieceX, best.x);
}

}  // namespace
}  // namespace quarrion::test
