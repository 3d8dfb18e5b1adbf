// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace quarrion::test {
namespace {

class BoardModel : public BoardTest {};

TEST(RepeatStringTest, RepeatsByDoubling) {
    EXPECT_EQ(RepeatString(std::string(1, '\0'), 240), std::string(240, '\0'));
    EXPECT_EQ(RepeatString("ab", 3), "ababab");
    EXPECT_EQ(RepeatString("abc", 1), "abc");
    EXPECT_EQ(RepeatString("", 5), "");
    EXPECT_EQ(RepeatString("ab", 0), "");
}

// ClearData resets the flags and BestRotation but leaves BestPieceX; the waiting piece 5 becomes
// the falling piece at column 4, row -2, and the scripted draw of 0.0 picks piece 1 as the next
// one.
TEST_F(BoardModel, ClearDataEmptiesTheBoardAndBringsTheWaitingPieceIn) {
    GameData& b = Board({"1..", "..2"});
    // Board sized things from the 3 x 2 rows, but the options now say 12 x 20, so ClearData's
    // empty board has 240 cells.
    session.options.BoardCols = 12;
    session.options.BoardRows = 20;
    session.options.Intelligence = 0;
    b.GameOver = b.GameComplete = true;
    b.BestRotation = 2;
    b.BestPieceX = 7;
    b.SetNextPieceNumber(5);  // 3 wide
    random.Set({0.0});        // the new next piece: piece 1

    b.ClearData();

    EXPECT_EQ(b.ScreenData, std::string(240, '\0'));
    EXPECT_FALSE(b.GameOver);
    EXPECT_FALSE(b.GameComplete);
    EXPECT_EQ(b.BestRotation, 0);
    EXPECT_EQ(b.BestPieceX, 7);
    EXPECT_EQ(b.PieceData, BoardFromRows({"555", ".5."}));
    EXPECT_EQ(b.PieceX, 4);
    EXPECT_EQ(b.PieceY, -2);
    EXPECT_EQ(b.NextPieceData(), BoardFromRows({"1111"}));
}

// The piece starts at (cols - width) / 2 rounded down, so a spare column goes to the right, and as
// many rows above row 0 as it is high: width 3 on 12 columns gives 4, width 2 on 11 gives 4, the
// 3-high plus on 10 gives 3 and -3.
TEST_F(BoardModel, NextPieceCentresWithTheOddColumnToTheRight) {
    struct Case {
        int cols, piece, x, y;
    } cases[] = {
        {12, 5, 4, -2}, {12, 1, 4, -1}, {12, 2, 5, -2}, {11, 2, 4, -2}, {11, 5, 4, -2}, {10, 8, 3, -3},
    };
    for (const Case& c : cases) {
        session.options.BoardCols = c.cols;
        GameData& b = session.Player(1).PlayerBoard;
        b.SetNextPieceNumber(c.piece);
        b.NextPiece();
        EXPECT_EQ(b.PieceX, c.x) << c.cols << " columns, piece " << c.piece;
        EXPECT_EQ(b.PieceY, c.y) << c.cols << " columns, piece " << c.piece;
        // Resetting PieceX shows that NextPiece works out the column again each time.
        b.PieceX = 0;
        b.NextPiece();  // without a new next piece, the same piece comes again
        EXPECT_EQ(b.PieceData, b.NextPieceData());
        EXPECT_EQ(b.PieceX, c.x);
    }
}

TEST_F(BoardModel, PieceTemplatesGiveTheirShapes) {
    struct Case {
        int piece;
        std::vector<std::string> rows;
    } cases[] = {
        {1, {"1111"}},
        {2, {"22", "22"}},
        {3, {"333", "3.."}},
        {4, {"444", "..4"}},
        {5, {"555", ".5."}},
        {6, {"66.", ".66"}},
        {7, {".77", "77."}},
        {8, {".8.", "888", ".8."}},
        {9, {"1..", "111", "..1"}},
        {10, {"..2", "222", "2.."}},
        {11, {"333", "3.3"}},
        {12, {"444", "4..", "4.."}},
        {13, {"555"}},
        {14, {"666", ".6.", ".6."}},
        {15, {"77", "7."}},
    };
    for (const Case& c : cases) {
        GameData& b = session.Player(1).PlayerBoard;
        b.SetNextPieceNumber(c.piece);
        // NextPieceWidth splits the template's cells into rows, so width and data must agree for
        // the rows to match.
        EXPECT_EQ(BoardToRows(b.NextPieceData(), b.NextPieceWidth()), c.rows) << "piece " << c.piece;
        EXPECT_EQ(b.NextPieceHeight(), static_cast<int>(c.rows.size()));
    }
}

// Piece 6 at row -1 loses its top row, and its second row lands on columns 2 and 3 of row 0; the
// bar at column 2 keeps only its cells on columns 2 and 3.
TEST_F(BoardModel, CombinedDataLaysInOnlyTheCellsOnTheBoard) {
    GameData& b = Board({"....", "....", "1..."});
    Place(b, 6, 1, -1);  // ##. / .## with only its second row on the board
    EXPECT_EQ(BoardToRows(b.CombinedData(), 4), (std::vector<std::string>{"..66", "....", "1..."}));
    EXPECT_EQ(RowsOf(b), (std::vector<std::string>{"....", "....", "1..."}));  // the board is untouched
    Place(b, 1, 2, 2);  // half outside the right wall
    EXPECT_EQ(BoardToRows(b.CombinedData(), 4), (std::vector<std::string>{"....", "....", "1.11"}));
}

TEST_F(BoardModel, PercentBlocksCountsOrdinaryBlocksOnly) {
    GameData& b = Board(std::vector<std::string>(20, "............"));
    EXPECT_FLOAT_EQ(b.PercentBlocks(), 0.0f);
    // Only digit codes count: 11 + 10 + 3 = 24 of the 240 cells, which is 0.1; the a, b and c
    // cells are left out.
    b.ScreenData = BoardFromRows(std::vector<std::string>(17, "............")) +
                   BoardFromRows({"12345678123a", "4567812345bc", "123......abc"});
    Place(b, 1, 0, 0);  // the falling piece does not count
    EXPECT_FLOAT_EQ(b.PercentBlocks(), 0.1f);
}

}  // namespace
}  // namespace quarrion::test
