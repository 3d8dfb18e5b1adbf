// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Layouts of single levels, as whole boards written as rows of text.
#include "level_fixture.h"

#include <algorithm>

namespace quarrion::test {
namespace {

using LevelLayoutTest = LevelTest;

// A board of `rows` rows that ends in `bottom` and is empty above it.
Rows EmptyAbove(int cols, int rows, const Rows& bottom) {
    // Pads the top with rows minus bottom.size() empty rows, so the result is rows tall: 20 rows
    // with a 2-row bottom gives 18 empty rows, then the bottom.
    Rows board(static_cast<std::size_t>(rows - static_cast<int>(bottom.size())), std::string(cols, '.'));
    board.insert(board.end(), bottom.begin(), bottom.end());
    return board;
}

// Compares each picture read from the atlas with the rows kept in the fixture, so a failure here
// points at the atlas rather than at a layout test that copies those rows.
TEST_F(LevelLayoutTest, AtlasHoldsTheObstaclePictures) {
    for (const ObstacleRows* p : {&PictureA, &PictureB, &PictureC, &PictureD, &PictureE}) {
        EXPECT_EQ(RowsOf(pictures[p->name]), p->cells) << "picture " << p->name;
    }
}

// Picture C sits at columns 4 to 7 on rows 7 to 12, between two three-column walls of code c that
// start at row 3 and carry an a cell on rows 7 and 8.
TEST_F(LevelLayoutTest, Level16OnTwelveByTwenty) {
    const Rows expected = {
        "............", "............", "............", "c.c......c.c", "ccc......ccc",
        "ccc......ccc", "ccc......ccc", "cac..33..cac", "cac..333.cac", "ccc..33..ccc",
        "ccc..8...ccc", "ccc.1111.ccc", "ccc11..11ccc", "ccc......ccc", "ccc......ccc",
        "ccc......ccc", "ccc......ccc", "ccc......ccc", "ccc......ccc", "ccc......ccc",
    };
    EXPECT_EQ(Build(16, 12, 20), expected);
}

// Side walls run from row 4 to the floor, with shelves on rows 4, 8 and 12 and a wedge of 2 and 1
// in each bottom corner.
TEST_F(LevelLayoutTest, Level28OnTwentyByTwenty) {
    const std::string walls = "c..................c";
    const Rows expected = {
        "....................", "....................", "....................", "....................",
        "cccccccc....cccccccc", walls, walls, walls,
        "c.......cccc.......c", walls, walls, walls,
        "cccccccc....cccccccc", walls, walls, walls,
        walls, walls, "c2................2c", "c12..............21c",
    };
    EXPECT_EQ(Build(28, 20, 20), expected);
}

// On 16 rows level 28 keeps its shelves on rows 4 and 8 but has none on row 12, where the 20-row
// board has its third.
TEST_F(LevelLayoutTest, ShortBoardsDropTheLowerShelves) {
    struct Case {
        int level;
        Rows expected;
    };
    const std::string walls = "c..........c";
    const Case cases[] = {
        {19, EmptyAbove(12, 16, {".b1111b.....", "............", "............", "............", "............",
                                 ".....b1111b.", "............", "............", "............", "............",
                                 "............"})},
        {28, EmptyAbove(12, 16, {"cccc....cccc", walls, walls, walls, "c...cccc...c", walls, walls, walls, walls,
                                 walls, "c2........2c", "c12......21c"})},
    };
    for (const Case& c : cases) EXPECT_EQ(Build(c.level, 12, 16), c.expected) << "level " << c.level;
}

// The pyramid widens by one cell on each side per row from a centred pair; 10 columns give it 2
// rows, 12 give 4, and both 18 and 20 give 6.
TEST_F(LevelLayoutTest, Level3PyramidGrowsWithTheWidth) {
    struct Case {
        int cols;
        Rows bottom;
    };
    const Case cases[] = {
        {10, {"....22....", "...2882..."}},
        {12, {".....22.....", "....2882....", "...288882...", "..28888882.."}},
        {18, {"........22........", ".......2882.......", "......288882......", ".....28888882.....",
              "....2888888882....", "...288888888882..."}},
        {20, {".........22.........", "........2882........", ".......288882.......", "......28888882......",
              ".....2888888882.....", "....288888888882...."}},
    };
    for (const Case& c : cases) EXPECT_EQ(Build(3, c.cols, 20), EmptyAbove(c.cols, 20, c.bottom)) << c.cols;
}

// The bottom ten rows: a cap of 6 over five rows of pillars of 2 on the odd columns, then stairs
// of a rising from both corners, each step capped by a 6, that bury the outer pillars.
TEST_F(LevelLayoutTest, Level23StaircasesCoverThePillars) {
    const Rows pillars(5, ".2.2.2.2.2.2");
    Rows bottom = {".6.6.6.6.6.6"};
    bottom.insert(bottom.end(), pillars.begin(), pillars.end());
    bottom.insert(bottom.end(), {"62.2.2.2.2.6", "a6.2.2.2.26a", "aa62.2.2.6aa", "aaa6.2.26aaa"});
    EXPECT_EQ(Build(23, 12, 20), EmptyAbove(12, 20, bottom));
}

// Level 7's bar lands on row 14, as in the 20-row case of the bar-row test; level 6's corner cells
// sit on rows 10 and 11 with eight empty rows below them.
TEST_F(LevelLayoutTest, SmallLayoutsOnTwentyByTwenty) {
    struct Case {
        int level;
        Rows bottom;
    };
    const Case cases[] = {
        {2, {"3..................3", "23................32", "223..............322", "2223............3222",
             "22223..........32222"}},
        {6, {"aa................aa", "1..................1", "....................", "....................",
             "....................", "....................", "....................", "....................",
             "....................", "...................."}},
        {7, {".c5555555555555555c.", "....................", "....................", "....................",
             "....................", "...................."}},
        {13, {".a.a.a.a.a.a.a.a.a.a", ".3.3.3.3.3.3.3.3.3.3", ".3.3.3.3.3.3.3.3.3.3", ".3.3.3.3.3.3.3.3.3.3",
              ".3.3.3.3.3.3.3.3.3.3", ".3.3.3.3.3.3.3.3.3.3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Build(c.level, 20, 20), EmptyAbove(20, 20, c.bottom)) << c.level;
}

// Each picture starts at column 3 and ends four empty rows above the corner wedges: picture A on
// rows 7 to 12 above 3-row wedges, picture B on rows 6 to 11 above 4-row wedges.
TEST_F(LevelLayoutTest, OrnamentsSitInTheMiddle) {
    struct Case {
        int level;
        Rows expected;
    };
    Rows level4 = Empty(12, 20);
    const Rows a = {"...2.11.2...", "....2112....", "...113311...", "...113311...", "....2112....", "...2.11.2..."};
    std::copy(a.begin(), a.end(), level4.begin() + 7);
    std::copy_n(Rows{"2..........2", "32........23", "332......233"}.begin(), 3, level4.begin() + 17);
    Rows level12 = Empty(12, 20);
    const Rows b = {"...5.66.5...", "....5665....", "...66aa66...", "...66aa66...", "....5665....", "...5.66.5..."};
    std::copy(b.begin(), b.end(), level12.begin() + 6);
    std::copy_n(Rows{"6..........6", "76........67", "776......677", "7776....6777"}.begin(), 4, level12.begin() + 16);
    const Case cases[] = {{4, level4}, {12, level12}};
    for (const Case& c : cases) EXPECT_EQ(Build(c.level, 12, 20), c.expected) << "level " << c.level;
}

TEST_F(LevelLayoutTest, Level31StretchesTheFaceOverTheWell) {
    // 7 x 7 pixels onto 14 x 14 cells: every pixel becomes a 2 x 2 square.
    Rows expected = Empty(16, 20);
    for (std::size_t r = 0; r < PictureE.cells.size(); ++r) {
        std::string row = ".";
        for (char c : PictureE.cells[r]) row += std::string(2, c);
        // Picture row r fills board rows 4 + 2r and 5 + 2r, so the face covers rows 4 to 17 and
        // columns 1 to 14, leaving rows 18 and 19 and the outer columns empty.
        expected[4 + 2 * r] = expected[5 + 2 * r] = row + ".";
    }
    EXPECT_EQ(Build(31, 16, 20), expected);
}

}  // namespace
}  // namespace quarrion::test
