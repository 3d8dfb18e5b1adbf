// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// BuildLevel as a whole: looks, repeatability, every level on every board
// size, the pillar tops, the painter and the board-editing operations.
#include "level_fixture.h"

#include <array>

#include "levels/scratch_painter.h"

namespace quarrion::test {
namespace {

using LevelBuilderTest = LevelTest;

// The look BuildLevel stores for a player: background, block style, top decoration and whether the
// alternative blend is on.
struct LookRow {
    int background, style, decoration;
    bool altBlend;
};

TEST_F(LevelBuilderTest, LevelsSetTheirLook) {
    // Earth and Fabric to begin with, snow on level 7, grass on 11, the
    // alternative blend on 14 and 29, Rainbow blocks on 18.
    const struct {
        int level;
        LookRow look;
    } cases[] = {
        {1, {0, 2, 0, false}},   {7, {8, 2, 1, false}},  {11, {12, 4, 2, false}}, {14, {6, 2, 0, true}},
        {18, {9, 5, 0, false}},  {29, {11, 2, 0, true}}, {31, {11, 0, 0, false}}, {32, {4, 1, 0, false}},
    };
    for (const auto& c : cases) {
        // Only player 2 is built each time, so player 1's background must stay at 0.
        session.Player(2).PlayerLevel = c.level;
        BuildLevel(session, pictures, 2);
        const PlayerState& l = session.Player(2);
        EXPECT_EQ(l.PlayerBackground, c.look.background) << "level " << c.level;
        EXPECT_EQ(l.PlayerBlockStyle, c.look.style) << "level " << c.level;
        EXPECT_EQ(l.PlayerTopDecoration, c.look.decoration) << "level " << c.level;
        EXPECT_EQ(l.PlayerAltBlend, c.look.altBlend) << "level " << c.level;
        EXPECT_EQ(session.Player(1).PlayerBackground, 0) << "player 1 untouched";
    }
}

TEST_F(LevelBuilderTest, PractiseDemoAndLevel1AreEmpty) {
    // These practise values differ from level 1's look of background 0 and style 2, so the checks
    // tell which look was taken.
    session.options.PractiseBackground = 7;
    session.options.PractiseBlockStyle = 4;
    for (int level : {1, 0, -1}) {
        // Each round starts from a walled board, another look and a finished game, so the empty
        // board, the reset look and GameOver false show that BuildLevel clears them.
        Build(28, 20, 30);  // a board full of walls before
        SetLevelLook(session, 1, 3, 3, 2, true);
        session.Player(1).PlayerBoard.GameOver = true;
        EXPECT_EQ(Build(level, 20, 30), Empty(20, 30)) << "level " << level;
        EXPECT_FALSE(session.Player(1).PlayerBoard.GameOver);
        const PlayerState& l = session.Player(1);
        // Level 1 takes its own look; levels 0 and -1 take the practise background and block style
        // from the options.
        const LookRow want = level == 1 ? LookRow{0, 2, 0, false} : LookRow{7, 4, 0, false};
        EXPECT_EQ(l.PlayerBackground, want.background) << "level " << level;
        EXPECT_EQ(l.PlayerBlockStyle, want.style) << "level " << level;
        EXPECT_EQ(l.PlayerTopDecoration, decoration::None) << "level " << level;
        EXPECT_FALSE(l.PlayerAltBlend) << "level " << level;
    }
}

TEST_F(LevelBuilderTest, BuildingTwiceGivesTheSameBoard) {
    for (int level = 1; level <= 32; ++level) {
        const Rows first = Build(level, 13, 23);
        // Building another level in between must leave nothing behind; level 32 uses 31 as its
        // neighbour.
        Build(level == 32 ? 31 : level + 1, 13, 23);
        EXPECT_EQ(Build(level, 13, 23), first) << "level " << level;
    }
}

TEST_F(LevelBuilderTest, SmallBoardShowsNothingOfALargerOne) {
    for (int level = 2; level <= 32; ++level) {
        // A fresh session built straight at 10 x 16 gives the reference board.
        Session fresh;
        fresh.options.BoardCols = 10;
        fresh.options.BoardRows = 16;
        fresh.Player(1).PlayerLevel = level;
        BuildLevel(fresh, pictures, 1);

        // Levels 2, 7, 12, 17, 22, 27 and 32 are first built on 20 x 30 in the fixture's session,
        // so any cell left from those larger builds would make the boards differ.
        for (int large = 2; large <= 32; large += 5) Build(large, 20, 30);
        EXPECT_EQ(Build(level, 10, 16), BoardToRows(fresh.Player(1).PlayerBoard.ScreenData, 10)) << "level " << level;
    }
}

// Every level on every board size holds only block codes and leaves row 0
// free for the first piece.
TEST_F(LevelBuilderTest, EveryLevelOnEveryBoardSize) {
    for (int level = -1; level <= 32; ++level) {
        for (int cols = MinBoardCols; cols <= MaxBoardCols; ++cols) {
            for (int rows = MinBoardRows; rows <= MaxBoardRows; ++rows) {
                const Rows board = Build(level, cols, rows);
                ASSERT_EQ(board.size(), static_cast<std::size_t>(rows));
                // Row 0 is checked with EXPECT, so every size is reported, while a '?' in any row
                // stops the whole test at the first size that has one.
                EXPECT_EQ(board[0], std::string(cols, '.')) << level << " on " << cols << "x" << rows;
                for (const std::string& row : board) {
                    ASSERT_EQ(row.find('?'), std::string::npos) << level << " on " << cols << "x" << rows;
                }
            }
        }
    }
}

TEST_F(LevelBuilderTest, PillarTopsForEachFractionAndHeight) {
    const struct {
        int level, tenths;
        std::array<int, 15> tops;  // for 16 to 30 rows
    } cases[] = {
        {5, 2, {13, 14, 14, 15, 16, 17, 18, 18, 19, 20, 21, 22, 22, 23, 24}},
        {13, 3, {11, 12, 13, 13, 14, 15, 15, 16, 17, 18, 18, 19, 20, 20, 21}},
        {23, 5, {8, 8, 9, 10, 10, 10, 11, 12, 12, 12, 13, 14, 14, 14, 15}},
        {29, 6, {6, 7, 7, 8, 8, 8, 9, 9, 10, 10, 10, 11, 11, 12, 12}},
        {24, 7, {5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 9, 9}},
    };
    for (const auto& c : cases) {
        for (int rows = 16; rows <= 30; ++rows) {
            // The array holds one top per board height at index rows - 16; level 5 on 16 rows has
            // its top at 13, so rows 13 to 15 of the pillar are filled.
            const int top = c.tops[static_cast<std::size_t>(rows - 16)];
            EXPECT_EQ(PillarTop(rows, c.tenths), top) << "fraction " << c.tenths << ", " << rows << " rows";
            const Rows board = Build(c.level, 11, rows);
            for (int r = 0; r < rows; ++r) {
                // Column 5 is the middle of the 11-column board; a cell there belongs to the
                // pillar exactly when its row index is at least the top.
                const bool pillar = board[static_cast<std::size_t>(r)][5] != '.';
                EXPECT_EQ(pillar, r >= top) << "level " << c.level << ", " << rows << " rows, row " << r;
            }
            if (c.level == 29) {
                // Level 29's row of fixed and red blocks lies just above the tops.
                EXPECT_EQ(board[static_cast<std::size_t>(top - 1)], "a.2.a.2.a.2") << rows << " rows";
            }
        }
    }
}

TEST_F(LevelBuilderTest, PainterKeepsOnlyCellsOnTheBoard) {
    ScratchPainter painter(10, 16, pictures);
    painter.Cell(0, 0, paint::Maroon);
    painter.Cell(9, 14, paint::Magenta);
    painter.Cell(10, 15, paint::Red);  // beside the board
    painter.Cell(4, 16, paint::Red);   // below the board
    painter.Cell(-1, 3, paint::Red);   // left of it
    // The last cell of this diagonal lies one column right of the board.
    painter.Line(0, 6, 11, 17, paint::Lime);
    GameData& board = session.Player(1).PlayerBoard;
    // CreateLevel writes the painter's kept cells into the player's board, which is then compared
    // row by row.
    CreateLevel(board, painter.Cells());
    Rows expected = Empty(10, 16);
    // Of the cells set one by one, only (0, 0) and (9, 14) remain, the latter in the last column.
    expected[0] = "1.........";
    // The diagonal keeps ten cells, from column 0 on row 6 to column 9 on row 15, the floor row.
    for (int r = 6; r < 16; ++r) expected[static_cast<std::size_t>(r)][static_cast<std::size_t>(r - 6)] = '6';
    expected[14][9] = 'c';
    EXPECT_EQ(BoardToRows(board.ScreenData, 10), expected);
}

TEST_F(LevelBuilderTest, CopiesTakeTheObstaclePictures) {
    ScratchPainter painter(12, 16, pictures);
    painter.Copy('C', 1, 2);
    painter.StretchCopy('C', 6, 2, 4, 3);  // every second row
    Rows expected = Empty(12, 16);
    const Rows copied = {"..33...333..", "..333..8....", "..33..1..1..", "..8.........", ".1111.......",
                         ".1..1......."};
    // The six expected rows start at row 2, where both copies are placed; every other row stays
    // empty.
    for (std::size_t r = 0; r < copied.size(); ++r) expected[r + 2] = copied[r];
    EXPECT_EQ(BoardToRows(painter.Cells(), 12), expected);
}

TEST_F(LevelBuilderTest, StripsAndRectanglesIncludeBothEnds) {
    session.options.BoardCols = 6;
    session.options.BoardRows = 5;
    GameData& board = session.Player(1).PlayerBoard;
    board.ScreenData = BoardFromRows(Empty(6, 5));
    // The strip given ends 4 and 1 fills columns 1 to 4 of row 0, both ends included; the column
    // strips given 4 and 2, and 1 and 2, fill rows 2 to 4 and rows 1 to 2.
    HorzStrip(board, session, 4, 1, 0, 2);
    VertStrip(board, session, 5, 4, 2, 255);
    VertStrip(board, session, 0, 1, 2, 7);
    Rectangle(board, session, 3, 4, 1, 3, 253);
    EXPECT_EQ(BoardToRows(board.ScreenData, 6), (Rows{".2222.", "7.....", "7....c", ".aaa.c", ".aaa.c"}));

    // Cells beyond the walls or the floor are left alone.
    HorzStrip(board, session, -2, 7, 2, 1);
    VertStrip(board, session, 2, 3, 9, 8);
    Rectangle(board, session, 6, 0, 9, 4, 3);
    // Row 2 fills across all six columns though the strip reaches past both walls, the column
    // strip stops at the floor after rows 3 and 4, and the last rectangle changes no cell.
    EXPECT_EQ(BoardToRows(board.ScreenData, 6), (Rows{".2222.", "7.....", "111111", ".a8a.c", ".a8a.c"}));
}

}  // namespace
}  // namespace quarrion::test
