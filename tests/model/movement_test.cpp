// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;
using Spot = std::pair<int, int>;

class Movement : public BoardTest {};

// A refused move or turn reports no place at all.
void ExpectRefused(const PieceChange& change) {
    EXPECT_FALSE(change);
    EXPECT_TRUE(change.before.Empty() && change.after.Empty());
}

// The single block is at column 3, row 2. The square at column 1, row 1 covers rows 1 and 2, so a
// step right would put its lower cell on the block; the bar at column 2 would reach column 6, past
// the wall, even above the board.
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
        SCOPED_TRACE(testing::Message() << "piece " << c.piece << " at " << c.x);
        Place(b, c.piece, c.x, c.y);
        const CellBox before = b.PieceBox();
        const PieceChange moved = b.MovePiece(c.dx, 0);
        EXPECT_EQ(b.PieceX, c.moved ? c.x + c.dx : c.x);
        EXPECT_EQ(b.PieceY, c.y);
        if (c.moved) {
            EXPECT_TRUE(moved);
            EXPECT_EQ(moved.before, before);
            EXPECT_EQ(moved.after, b.PieceBox());
        } else {
            ExpectRefused(moved);
        }
    }
}

// Asked for three rows, the square stops after two: the floor row's gap is under column 2 only,
// and column 3 is filled. The boxes are inclusive corners, x1, y1, x2, y2.
TEST_F(Movement, FallGoesAsFarAsItCanAndReportsBothPlaces) {
    GameData& b = Board({"......", "......", "......", "......", "......", "11.111"});
    Place(b, 2, 2, 1);  // square on rows 1-2; two free rows below it
    const PieceChange fell = b.MovePiece(0, 3);
    EXPECT_TRUE(fell);
    EXPECT_EQ(b.PieceY, 3);
    EXPECT_EQ(fell.before, (CellBox{2, 1, 3, 2}));
    EXPECT_EQ(fell.after, (CellBox{2, 3, 3, 4}));
    EXPECT_EQ(b.CombinedData(), BoardFromRows({"......", "......", "......", "..22..", "..22..", "11.111"}));
    ExpectRefused(b.MovePiece(0, 1));  // resting on the floor row's blocks
    EXPECT_EQ(b.PieceY, 3);
}

// Boxes keep rows above the board, row -1 here, rather than clipping them to row 0.
TEST_F(Movement, ASidewaysMoveReportsPlacesOffTheBoardTooAndNoMoveNoPlace) {
    GameData& b = Board({"......", "......", "......"});
    Place(b, 3, 2, -1);  // ### / #.. with its second row on row 0
    const PieceChange moved = b.MovePiece(1, 0);
    EXPECT_EQ(moved.before, (CellBox{2, -1, 4, 0}));
    EXPECT_EQ(moved.after, (CellBox{3, -1, 5, 0}));
    const PieceChange still = b.MovePiece(0, 0);  // no move at all is a success
    EXPECT_TRUE(still);
    EXPECT_TRUE(still.before.Empty() && still.after.Empty());
}

// With the cheat on a real level the bar sinks through the 1 row and stops on row 3, the last; a
// 4-wide bar on a 4-wide board still cannot step right.
TEST_F(Movement, NoClippingPassesBlocksButNotWallsOrFloor) {
    GameData& b = Board({"....", "1111", "....", "2222"});
    session.options.NoClipping = true;
    session.Player(1).PlayerLevel = 3;
    Place(b, 1, 0, 0);
    EXPECT_TRUE(b.MovePiece(0, 9));
    EXPECT_EQ(b.PieceY, 3);  // on the floor, through both rows
    EXPECT_FALSE(b.MovePiece(1, 0));
    session.Player(1).PlayerLevel = -1;  // the cheat does nothing in a demo
    Place(b, 1, 0, 0);
    EXPECT_FALSE(b.MovePiece(0, 1));
}

// Where a drop to the floor would end, without dropping: the same place a
// drop reaches, over blocks, fixed blocks, holes it cannot enter, with and
// without the no-clipping cheat.
TEST_F(Movement, LandingPlaceIsWhereADropEnds) {
    // In the tee case piece 5 at column 1 has its foot at column 2, over the gap in rows 4 and 5;
    // the foot enters row 4 and the top row rests on row 3, above the blocks at columns 1 and 3.
    struct Case {
        const char* what;
        Rows rows;
        int piece, x, y;
        bool noClipping;
        int landingY;
    } cases[] = {
        {"empty well: the floor", Rows(6, "......"), 2, 1, 0, false, 4},
        {"on a block", {"......", "......", "......", "..1...", "......", "......"}, 2, 1, 0, false, 1},
        {"on a fixed block", {"......", "......", "......", "......", "...a..", "bbbbbb"}, 1, 0, -1, false, 3},
        {"a hole it cannot enter", {"......", "......", "......", "......", "1.1111", "1.1111"}, 1, 0, 0, false, 3},
        {"the tee's foot enters", {"......", "......", "......", "......", "11.111", "11.111"}, 5, 1, 0, false, 3},
        {"from above the well", {"......", "......", "......", "......", "......", "c.c.c."}, 3, 2, -2, false, 3},
        {"already resting", {"......", "......", "......", "......", "111111", "111111"}, 2, 0, 2, false, 2},
        {"no clipping: through to the floor", {"......", "111111", "......", "222222", "......", "......"}, 2, 0, 0,
         true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData& b = Board(c.rows);
        session.options.NoClipping = c.noClipping;
        session.Player(1).PlayerLevel = 1;
        Place(b, c.piece, c.x, c.y);
        EXPECT_EQ(b.LandingY(), c.landingY);
        EXPECT_EQ(b.PieceY, c.y) << "the piece stays where it is";
        // A long drop checks LandingY against where MovePiece really stops.
        b.MovePiece(0, 99);
        EXPECT_EQ(b.PieceY, c.landingY) << "a drop ends there";
    }
}

// The bar at (4, 5) stands up at (5, 4), one column right and one row up, and turning again brings
// it back; piece 3 keeps its top-left corner at (2, 2).
TEST_F(Movement, BarTurnsAboutItsMiddleOthersAboutTheirCorner) {
    GameData& b = Board(Rows(10, ".........."));
    Place(b, 1, 4, 5);
    EXPECT_TRUE(b.RotatePiece(1));
    EXPECT_EQ(Spot(b.PieceX, b.PieceY), Spot(5, 4));
    EXPECT_EQ(b.PieceWidth, 1);
    EXPECT_TRUE(b.RotatePiece(1));
    EXPECT_EQ(Spot(b.PieceX, b.PieceY), Spot(4, 5));

    Place(b, 3, 2, 2);  // ### / #..
    EXPECT_TRUE(b.RotatePiece(1));
    EXPECT_EQ(BoardToRows(b.PieceData, b.PieceWidth), (Rows{"33", ".3", ".3"}));
    EXPECT_EQ(Spot(b.PieceX, b.PieceY), Spot(2, 2));
    EXPECT_TRUE(b.RotatePiece(-1));
    EXPECT_EQ(BoardToRows(b.PieceData, b.PieceWidth), (Rows{"333", "3.."}));
}

// The square and the plus report a refusal even on an empty board. The bar on row 5 would stand on
// rows 4 to 7, below the floor of six rows; on row 3 at column 1 it would stand in column 2 over
// the block at row 2.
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
        // Standing piece 3 up makes it 2 wide at columns 4 and 5, so the turn back to 3 wide would
        // need column 6.
        if (c.piece == 3) b.RotatePiece(1);  // stand it up against the wall first
        const std::string data = b.PieceData;
        const int x = b.PieceX, y = b.PieceY, w = b.PieceWidth;
        SCOPED_TRACE(c.what);
        ExpectRefused(b.RotatePiece(1));
        EXPECT_EQ(b.PieceData, data);
        EXPECT_EQ(std::make_tuple(b.PieceX, b.PieceY, b.PieceWidth), std::make_tuple(x, y, w));
    }
}

// The bar from (2, 3) to (5, 3) becomes the column from (3, 2) to (3, 5).
TEST_F(Movement, ATurnReportsBothBoundingBoxes) {
    GameData& b = Board(Rows(8, "........"));
    Place(b, 1, 2, 3);
    const PieceChange turned = b.RotatePiece(1);  // stands at (3, 2), four rows high
    EXPECT_EQ(turned.before, (CellBox{2, 3, 5, 3}));
    EXPECT_EQ(turned.after, (CellBox{3, 2, 3, 5}));
}

// In the fourth case only row 3 fills: its 4 and 5 go while its a stays, the cells of row 2 drop
// one row, and the a on row 1 keeps itself and the 1 above it from dropping.
TEST_F(Movement, FixPieceRemovesRowsFromTheTop) {
    struct Case {
        const char* what;
        Rows before;
        int piece, x, y;
        bool standUp;
        Rows after;
        int cleared;
        int lastRemovedRow;  // -1 when none: the rows from the top to it changed
    } cases[] = {
        {"four rows with the standing bar",
         {"....", "....", "222.", "333.", "444.", "555."}, 1, 3, 2, true,
         {"....", "....", "....", "....", "....", "...."}, 4, 5},
        {"partial row between two full rows",
         {"....", "....", "7...", "666.", "5.5.", "444."}, 13, 3, 3, true,
         {"....", "....", "....", "....", "7...", "5.55"}, 2, 5},
        {"no full row", {"....", "....", "....", "1..."}, 2, 1, 2, false,
         {"....", "....", ".22.", "122."}, 0, -1},
        {"fixed blocks shield the cells above them",
         {"..1.", "..a.", "..3.", "4a5.", "6.7."}, 13, 3, 2, true,
         {"..1.", "..a.", "....", ".a35", "6.75"}, 1, 3},
        {"a row of fixed blocks alone stays", {"....", "....", "abca"}, 2, 0, 0, false,
         {"22..", "22..", "abca"}, 0, -1},
    };
    // In the second case the three-high piece fills rows 3 and 5 but not row 4, so two rows go and
    // the 7 on row 2 drops two rows to row 4.
    for (const Case& c : cases) {
        GameData& b = Board(c.before);
        Place(b, c.piece, c.x, c.y);
        if (c.standUp) {
            // The piece is turned at row -4, above the board where nothing can block it, then
            // moved to its test place and checked.
            b.PieceX = 0;
            b.PieceY = -4;
            ASSERT_TRUE(b.RotatePiece(1)) << c.what;
            b.PieceX = static_cast<int>(c.x);
            b.PieceY = static_cast<int>(c.y);
            ASSERT_TRUE(b.PiecePositionValid()) << c.what;
        }
        const FixResult fixed = b.FixPiece();
        EXPECT_EQ(fixed.rowsRemoved, c.cleared) << c.what;
        EXPECT_EQ(fixed.lastRemovedRow, c.lastRemovedRow) << c.what;
        EXPECT_EQ(RowsOf(b), c.after) << c.what;
    }
}

TEST_F(Movement, FixingInRowZeroEndsTheGameEvenWhenRowsClear) {
    GameData& b = Board({"....", "111.", "111.", "111."});
    // The bar is stood up above the board and moved to column 3, rows 0 to 3, where it completes
    // rows 1 to 3.
    Place(b, 1, 0, -4);
    ASSERT_TRUE(b.RotatePiece(1));
    b.PieceX = 3;
    b.PieceY = 0;
    ASSERT_TRUE(b.PiecePositionValid());
    EXPECT_EQ(b.FixPiece().rowsRemoved, 3);
    EXPECT_TRUE(b.GameOver);
    // Row 0 keeps its cell and every removal copies it down.
    EXPECT_EQ(RowsOf(b), (Rows{"...1", "...1", "...1", "...1"}));
}

// The square on rows 1 and 2 fixes with its top cell in row 1.
TEST_F(Movement, TopCellInRowOneNeverEndsTheGame) {
    GameData& b = Board({"....", "....", "...."});
    Place(b, 2, 0, 1);
    b.FixPiece();
    EXPECT_FALSE(b.GameOver);
}

}  // namespace
}  // namespace quarrion::test
