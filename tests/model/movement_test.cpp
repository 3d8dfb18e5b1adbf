// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;
using Spot = std::pair<int, int>;

class Movement : public BoardTest {
protected:
    // The rectangles drawn so far, as {x1, y1, x2, y2}.
    std::vector<std::array<int, 4>> Areas() const {
        std::vector<std::array<int, 4>> areas;
        for (const DrawCall& c : painter.calls) {
            if (c.what == "area") areas.push_back({c.x1, c.y1, c.x2, c.y2});
        }
        return areas;
    }
};

TEST_F(Movement, SidewaysMovesAreRefusedByWallsAndBlocks) {
    GameData& b = Board({"......", "......", "...1..", "......"});
    struct Case {
        int piece, x, y, dx;
        bool moved;
    } cases[] = {
        {2, 0, 0, -1, false},  // left wall
        {2, 4, 0, 1, false},   // right wall
        {2, 1, 1, 1, false},   // block to the right
        {2, 1, 1, -1, true},
        {1, 1, -1, 1, true},   // wholly above the board
        {1, 2, -1, 1, false},  // above the board, but into the wall
        {6, 1, 1, 1, false},   // its on-board cells would hit the block
        {6, 1, -1, 1, true},   // its cells beside the block are still above the board
    };
    for (const Case& c : cases) {
        painter.calls.clear();
        Place(b, c.piece, c.x, c.y);
        EXPECT_EQ(b.MovePiece(c.dx, 0, true, 1), c.moved) << "piece " << c.piece << " at " << c.x;
        EXPECT_EQ(b.PieceX, c.moved ? c.x + c.dx : c.x);
        EXPECT_EQ(b.PieceY, c.y);
        if (!c.moved) {
            EXPECT_TRUE(painter.calls.empty());
        }
    }
}

TEST_F(Movement, FallGoesAsFarAsItCanAndRedrawsTheUnion) {
    GameData& b = Board({"......", "......", "......", "......", "......", "11.111"});
    Place(b, 2, 2, 1);  // square on rows 1-2; two free rows below it
    EXPECT_TRUE(b.MovePiece(0, 3, true, 1));
    EXPECT_EQ(b.PieceY, 3);
    EXPECT_EQ(Areas(), (std::vector<std::array<int, 4>>{{2, 1, 3, 4}}));
    EXPECT_FALSE(b.MovePiece(0, 1, true, 1));  // resting on the floor row's blocks
    EXPECT_EQ(b.PieceY, 3);
    EXPECT_EQ(painter.calls.size(), 1u);
    EXPECT_EQ(painter.calls[0].data, BoardFromRows({"......", "......", "......", "..22..", "..22..", "11.111"}));
    EXPECT_TRUE(painter.calls[0].erase);
}

TEST_F(Movement, SidewaysRedrawCoversOldAndNewPlaceClippedToTheBoard) {
    GameData& b = Board({"......", "......", "......"});
    Place(b, 3, 2, -1);  // ### / #.. with its second row on row 0
    EXPECT_TRUE(b.MovePiece(1, 0, true, 1));
    EXPECT_EQ(Areas(), (std::vector<std::array<int, 4>>{{2, 0, 5, 0}}));
    EXPECT_TRUE(b.MovePiece(0, 0, true, 1));  // no move at all is a success
    EXPECT_EQ(Areas().size(), 1u);
}

TEST_F(Movement, NoClippingPassesBlocksButNotWallsOrFloor) {
    GameData& b = Board({"....", "1111", "....", "2222"});
    session.options.NoClipping = true;
    session.players.PlayerLevel[1] = 3;
    Place(b, 1, 0, 0);
    EXPECT_TRUE(b.MovePiece(0, 9, false, 1));
    EXPECT_EQ(b.PieceY, 3);  // on the floor, through both rows
    EXPECT_FALSE(b.MovePiece(1, 0, false, 1));
    session.players.PlayerLevel[1] = -1;  // the cheat does nothing in a demo
    Place(b, 1, 0, 0);
    EXPECT_FALSE(b.MovePiece(0, 1, false, 1));
}

TEST_F(Movement, BarTurnsAboutItsMiddleOthersAboutTheirCorner) {
    GameData& b = Board(Rows(10, ".........."));
    Place(b, 1, 4, 5);
    EXPECT_TRUE(b.RotatePiece(1, false, 1));
    EXPECT_EQ(Spot(b.PieceX, b.PieceY), Spot(5, 4));
    EXPECT_EQ(b.PieceWidth, 1);
    EXPECT_TRUE(b.RotatePiece(1, false, 1));
    EXPECT_EQ(Spot(b.PieceX, b.PieceY), Spot(4, 5));

    Place(b, 3, 2, 2);  // ### / #..
    EXPECT_TRUE(b.RotatePiece(1, false, 1));
    EXPECT_EQ(BoardToRows(b.PieceData, b.PieceWidth), (Rows{"33", ".3", ".3"}));
    EXPECT_EQ(Spot(b.PieceX, b.PieceY), Spot(2, 2));
    EXPECT_TRUE(b.RotatePiece(-1, false, 1));
    EXPECT_EQ(BoardToRows(b.PieceData, b.PieceWidth), (Rows{"333", "3.."}));
}

TEST_F(Movement, RefusedTurnsChangeNothing) {
    struct Case {
        const char* what;
        Rows board;
        int piece, x, y;
    } cases[] = {
        {"square", Rows(6, "......"), 2, 2, 2},
        {"plus", Rows(6, "......"), 8, 2, 2},
        {"into the floor", Rows(6, "......"), 1, 1, 5},
        {"into the right wall", Rows(6, "......"), 3, 4, 0},
        {"onto a block", {"......", "......", "..1...", "......", "......", "......"}, 1, 1, 3},
    };
    for (const Case& c : cases) {
        GameData& b = Board(c.board);
        Place(b, c.piece, c.x, c.y);
        if (c.piece == 3) b.RotatePiece(1, false, 1);  // stand it up against the wall first
        const std::string data = b.PieceData;
        const int x = b.PieceX, y = b.PieceY, w = b.PieceWidth;
        painter.calls.clear();
        EXPECT_FALSE(b.RotatePiece(1, true, 1)) << c.what;
        EXPECT_EQ(b.PieceData, data) << c.what;
        EXPECT_EQ(std::make_tuple(b.PieceX, b.PieceY, b.PieceWidth), std::make_tuple(x, y, w)) << c.what;
        EXPECT_TRUE(painter.calls.empty()) << c.what;
    }
}

TEST_F(Movement, RotationRedrawsBothBoundingBoxes) {
    GameData& b = Board(Rows(8, "........"));
    Place(b, 1, 2, 3);
    EXPECT_TRUE(b.RotatePiece(1, true, 1));  // stands at (3, 2), four rows high
    EXPECT_EQ(Areas(), (std::vector<std::array<int, 4>>{{2, 2, 5, 5}}));
}

TEST_F(Movement, FixPieceRemovesRowsFromTheTop) {
    struct Case {
        const char* what;
        Rows before;
        int piece, x, y;
        bool standUp;
        Rows after;
        int cleared;
        std::array<int, 4> redraw;  // x1 y1 x2 y2 of the one redraw; all 0 when none
    } cases[] = {
        {"four rows with the standing bar",
         {"....", "....", "222.", "333.", "444.", "555."}, 1, 3, 2, true,
         {"....", "....", "....", "....", "....", "...."}, 4, {0, 0, 3, 5}},
        {"partial row between two full rows",
         {"....", "....", "7...", "666.", "5.5.", "444."}, 13, 3, 3, true,
         {"....", "....", "....", "....", "7...", "5.55"}, 2, {0, 0, 3, 5}},
        {"no full row", {"....", "....", "....", "1..."}, 2, 1, 2, false,
         {"....", "....", ".22.", "122."}, 0, {0, 0, 0, 0}},
        {"fixed blocks shield the cells above them",
         {"..1.", "..a.", "..3.", "4a5.", "6.7."}, 13, 3, 2, true,
         {"..1.", "..a.", "....", ".a35", "6.75"}, 1, {0, 0, 3, 3}},
        {"a row of fixed blocks alone stays", {"....", "....", "abca"}, 2, 0, 0, false,
         {"22..", "22..", "abca"}, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        painter.calls.clear();
        GameData& b = Board(c.before);
        Place(b, c.piece, c.x, c.y);
        if (c.standUp) {
            b.PieceX = 0;
            b.PieceY = -4;
            ASSERT_TRUE(b.RotatePiece(1, false, 1)) << c.what;
            b.PieceX = static_cast<int>(c.x);
            b.PieceY = static_cast<int>(c.y);
            ASSERT_TRUE(b.PiecePositionValid()) << c.what;
        }
        EXPECT_EQ(b.FixPiece(1), c.cleared) << c.what;
        EXPECT_EQ(RowsOf(b), c.after) << c.what;
        const auto areas = Areas();
        if (c.cleared > 0) {
            EXPECT_EQ(areas, (std::vector<std::array<int, 4>>{c.redraw})) << c.what;
        } else {
            EXPECT_TRUE(areas.empty()) << c.what;
        }
    }
}

TEST_F(Movement, FixingInRowZeroEndsTheGameEvenWhenRowsClear) {
    GameData& b = Board({"....", "111.", "111.", "111."});
    Place(b, 1, 0, -4);
    ASSERT_TRUE(b.RotatePiece(1, false, 1));
    b.PieceX = 3;
    b.PieceY = 0;
    ASSERT_TRUE(b.PiecePositionValid());
    EXPECT_EQ(b.FixPiece(1), 3);
    EXPECT_TRUE(b.GameOver);
    // Row 0 keeps its cell and every removal copies it down.
    EXPECT_EQ(RowsOf(b), (Rows{"...1", "...1", "...1", "...1"}));
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ(painter.calls.back().what, "over");
}

TEST_F(Movement, TopCellInRowOneNeverEndsTheGame) {
    GameData& b = Board({"....", "....", "...."});
    Place(b, 2, 0, 1);
    b.FixPiece(1);
    EXPECT_FALSE(b.GameOver);
}

}  // namespace
}  // namespace quarrion::test
