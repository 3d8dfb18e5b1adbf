// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Where a board size puts a layout between two cells: level 8's half-way
// cells, level 7 on 25 rows, ties in stretch copies, and the letters of
// picture F.
#include "level_fixture.h"

#include <algorithm>

#include "levels/scratch_painter.h"

namespace quarrion::test {
namespace {

using LevelChoicesTest = LevelTest;

// On 10 x 26 every second step of the diagonals falls exactly half-way
// between two columns; each takes the column further along its way, so the
// two diagonals mirror each other.
TEST_F(LevelChoicesTest, Level8HalfWayCellsMoveOnAndMirror) {
    Rows expected = Empty(10, 6);
    const Rows steps = {"6........6", ".6......6.", ".6......6.", "..6....6..", "..6....6..",
                        "...6..6...", "...6..6...", "....66....", "....66....", "....66....",
                        "....66....", "...6..6...", "...6..6...", "..6....6..", "..6....6..",
                        ".6......6.", ".6......6.", "6........6", "6........6", ".........."};
    expected.insert(expected.end(), steps.begin(), steps.end());
    EXPECT_EQ(Build(8, 10, 26), expected);
}

// Where the longer axis is horizontal, ties fall on rows instead.
TEST_F(LevelChoicesTest, Level8OnAWideShortBoard) {
    const Rows expected = {
        "....................", "....................", "....................", "....................",
        "....................", "....................", "6..................6", ".66..............66.",
        "...66..........66...", ".....66......66.....", ".......66..66.......", ".........66.........",
        ".......66..66.......", ".....66......66.....", "...66..........66...", ".66..............66.",
    };
    EXPECT_EQ(Build(8, 20, 16), expected);
}

TEST_F(LevelChoicesTest, Level7BarRowRoundsHalvesToEven) {
    const struct {
        int rows, barRow;
    } cases[] = {{16, 11}, {17, 12}, {20, 14}, {24, 17}, {25, 18}, {26, 18}, {30, 21}};
    for (const auto& c : cases) {
        const Rows board = Build(7, 12, c.rows);
        for (int r = 0; r < c.rows; ++r) {
            const std::string expected = r == c.barRow ? ".c55555555c." : "............";
            EXPECT_EQ(board[static_cast<std::size_t>(r)], expected) << c.rows << " rows, row " << r;
        }
    }
}

TEST_F(LevelChoicesTest, StretchTiesTakeThePixelRightOrBelow) {
    // Ten source pixels onto fifteen cells: the centres of cells 1, 4, 7, 10
    // and 13 lie exactly on source boundaries.
    std::vector<int> sources;
    for (int i = 0; i < 15; ++i) sources.push_back(StretchSource(i, 10, 15));
    EXPECT_EQ(sources, (std::vector<int>{0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9}));
    // An odd number of source pixels onto an even target never ties.
    EXPECT_EQ(StretchSource(0, 5, 10), 0);
    EXPECT_EQ(StretchSource(1, 5, 10), 0);
    EXPECT_EQ(StretchSource(9, 5, 10), 4);
}

TEST_F(LevelChoicesTest, Level17LettersOnFifteenColumns) {
    Rows expected = Empty(15, 6);
    for (const char* row : {".11...222...333", "1..1..2..2..3..", "1111..2222..3..", "1..1..2..2..3..",
                            "1..1..222...333"}) {
        expected.insert(expected.end(), 2, row);
    }
    EXPECT_EQ(Build(17, 15, 16), expected);
}

TEST_F(LevelChoicesTest, PictureFHoldsTwoLinesOfTwoLetters) {
    const Rows f = RowsOf(pictures['F']);
    ASSERT_EQ(f.size(), 10u);
    ASSERT_EQ(f[0].size(), 7u);
    EXPECT_EQ(f[4], ".......");
    for (int r = 0; r < 10; ++r) {
        const std::string& row = f[static_cast<std::size_t>(r)];
        if (r == 4) continue;
        const char left = r < 4 ? '1' : '2';
        const char right = r < 4 ? '1' : '3';
        EXPECT_EQ(row[3], '.') << "row " << r;
        for (int c : {0, 1, 2}) EXPECT_TRUE(row[c] == '.' || row[c] == left) << "row " << r << " col " << c;
        for (int c : {4, 5, 6}) EXPECT_TRUE(row[c] == '.' || row[c] == right) << "row " << r << " col " << c;
    }
    for (const auto& [rows, cols] : {std::pair{0, 0}, {0, 4}, {5, 0}, {5, 4}}) {
        int cells = 0;
        for (int r = rows; r < rows + 4; ++r) cells += static_cast<int>(std::count_if(
            f[r].begin() + cols, f[r].begin() + cols + 3, [](char c) { return c != '.'; }));
        EXPECT_GE(cells, 5) << "letter at row " << rows << " col " << cols;
    }
}

// On 16 x 21 picture F's 7 x 10 pixels stretch onto 14 x 15 cells: every
// column doubled; rows 1, 4, 7, 10 and 13 tie and take the lower source row.
TEST_F(LevelChoicesTest, Level32StretchesPictureF) {
    const Rows f = RowsOf(pictures['F']);
    const std::size_t sourceRow[] = {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9};
    Rows expected = Empty(16, 21);
    for (std::size_t j = 0; j < 15; ++j) {
        const std::string& source = f[sourceRow[j]];
        std::string row = ".";
        for (char c : source) row += std::string(2, c);
        expected[static_cast<std::size_t>(4 + j)] = row + ".";
    }
    EXPECT_EQ(Build(32, 16, 21), expected);
}

}  // namespace
}  // namespace quarrion::test
