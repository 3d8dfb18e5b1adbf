// BuildLevel as a whole: looks, repeatability, every level on every board
// size, the pillar tops, the title logo and the board-editing operations.
#include "level_fixture.h"

#include <array>

#include "levels/scratch_painter.h"

namespace quarrion::test {
namespace {

using LevelBuilderTest = LevelTest;

struct LookRow {
    int background, style, decoration;
    bool altBlend;
};

TEST_F(LevelBuilderTest, EveryLevelSetsItsLook) {
    const std::array<LookRow, 33> looks{{
        {},
        {0, 2, 0, false},  {1, 1, 0, false},  {2, 0, 0, false},  {4, 3, 0, false},  {9, 4, 0, false},
        {3, 4, 0, false},  {8, 2, 1, false},  {6, 3, 0, false},  {7, 0, 0, false},  {5, 0, 0, false},
        {12, 4, 2, false}, {4, 3, 0, false},  {10, 3, 0, false}, {6, 2, 0, true},   {13, 1, 0, false},
        {4, 0, 0, false},  {2, 3, 0, false},  {9, 5, 0, false},  {5, 4, 2, false},  {6, 0, 0, false},
        {3, 3, 0, false},  {1, 0, 0, false},  {9, 4, 0, false},  {8, 3, 0, false},  {7, 1, 1, false},
        {13, 3, 0, false}, {5, 1, 0, false},  {6, 5, 0, false},  {11, 2, 0, true},  {4, 5, 0, false},
        {11, 0, 0, false}, {4, 1, 0, false},
    }};
    session.options.BoardCols = 12;
    session.options.BoardRows = 20;
    for (int level = 1; level <= 32; ++level) {
        session.players.PlayerLevel[2] = static_cast<int16_t>(level);
        BuildLevel(session, atlas, 2);
        const LookRow& want = looks[static_cast<std::size_t>(level)];
        const Look& l = session.look;
        EXPECT_EQ(l.PlayerBackground[2], want.background) << "level " << level;
        EXPECT_EQ(l.PlayerBlockStyle[2], want.style) << "level " << level;
        EXPECT_EQ(l.PlayerTopDecoration[2], want.decoration) << "level " << level;
        EXPECT_EQ(l.PlayerAltBlend[2], want.altBlend) << "level " << level;
        EXPECT_EQ(l.PlayerBackground[1], 0) << "player 1 untouched";
    }
}

TEST_F(LevelBuilderTest, PractiseDemoAndLevel1AreEmpty) {
    session.options.PractiseBackground = 7;
    session.options.PractiseBlockStyle = 4;
    for (int level : {1, 0, -1}) {
        Build(28, 20, 30);  // leaves a layout in the scratch area
        SetLevelLook(session, 1, 3, 3, 2, true);
        session.PlayerBoards[1].GameOver = true;
        EXPECT_EQ(Build(level, 20, 30), Empty(20, 30)) << "level " << level;
        EXPECT_FALSE(session.PlayerBoards[1].GameOver);
        const Look& l = session.look;
        const LookRow want = level == 1 ? LookRow{0, 2, 0, false} : LookRow{7, 4, 0, false};
        EXPECT_EQ(l.PlayerBackground[1], want.background) << "level " << level;
        EXPECT_EQ(l.PlayerBlockStyle[1], want.style) << "level " << level;
        EXPECT_EQ(l.PlayerTopDecoration[1], 0) << "level " << level;
        EXPECT_FALSE(l.PlayerAltBlend[1]) << "level " << level;
    }
}

TEST_F(LevelBuilderTest, BuildingTwiceGivesTheSameBoard) {
    for (int level = 1; level <= 32; ++level) {
        const Rows first = Build(level, 13, 23);
        Build(level == 32 ? 31 : level + 1, 13, 23);
        EXPECT_EQ(Build(level, 13, 23), first) << "level " << level;
    }
}

TEST_F(LevelBuilderTest, SmallBoardShowsNothingOfALargerOne) {
    for (int level = 2; level <= 32; ++level) {
        Session fresh;
        QImage cleanAtlas = LevelAtlas();
        fresh.options.BoardCols = 10;
        fresh.options.BoardRows = 16;
        fresh.players.PlayerLevel[1] = static_cast<int16_t>(level);
        BuildLevel(fresh, cleanAtlas, 1);

        for (int large = 2; large <= 32; large += 5) Build(large, 20, 30);
        EXPECT_EQ(Build(level, 10, 16), BoardToRows(fresh.PlayerBoards[1].ScreenData, 10)) << "level " << level;
    }
}

bool InScratchArea(int x, int y) {
    return x >= ScratchLeft && x < ScratchLeft + ScratchWidth && y >= ScratchTop && y < ScratchTop + ScratchHeight;
}

// Every level on every board size reads back only block codes, leaves row 0
// free for the first piece and paints only inside the scratch area, except
// for level 8's diagonals, which may end on the frame just beside it.
TEST_F(LevelBuilderTest, EveryLevelOnEveryBoardSize) {
    const QImage original = atlas;
    for (int level = -1; level <= 32; ++level) {
        for (int cols = 10; cols <= 20; ++cols) {
            for (int rows = 16; rows <= 30; ++rows) {
                const Rows board = Build(level, cols, rows);
                ASSERT_EQ(board.size(), static_cast<std::size_t>(rows));
                EXPECT_EQ(board[0], std::string(cols, '.')) << level << " on " << cols << "x" << rows;
                for (const std::string& row : board) {
                    ASSERT_EQ(row.find('?'), std::string::npos) << level << " on " << cols << "x" << rows;
                }
            }
        }
        for (int y = 0; y < atlas.height(); ++y) {
            for (int x = 0; x < atlas.width(); ++x) {
                if (InScratchArea(x, y) || atlas.pixel(x, y) == original.pixel(x, y)) continue;
                const bool diagonalEnd = level == 8 && x == ScratchLeft - 1 && y >= ScratchTop &&
                                         y < ScratchTop + ScratchHeight;
                EXPECT_TRUE(diagonalEnd) << "level " << level << " painted " << x << ", " << y;
            }
        }
        atlas = original;
    }
}

TEST_F(LevelBuilderTest, PillarTopsFollowTheTable) {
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
            const int top = c.tops[static_cast<std::size_t>(rows - 16)];
            EXPECT_EQ(PillarTop(rows, c.tenths), top) << "fraction " << c.tenths << ", " << rows << " rows";
            const Rows board = Build(c.level, 11, rows);
            for (int r = 0; r < rows; ++r) {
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

TEST_F(LevelBuilderTest, TitleLogoReadsAsOrdinaryBlocks) {
    const std::string title = ReadTitleScreenData(atlas);
    ASSERT_EQ(title.size(), 60u * 23u);
    int blocks = 0;
    for (int r = 0; r < 23; ++r) {
        EXPECT_EQ(title.substr(static_cast<std::size_t>(r * 60), 60), ReadPictureRow(atlas, 400, 56 + r, 60));
    }
    for (char c : title) {
        const auto code = static_cast<uint8_t>(c);
        EXPECT_LE(code, 8);
        blocks += code != 0;
    }
    EXPECT_GT(blocks, 100) << "the logo should show the title";
}

TEST_F(LevelBuilderTest, CreateLevelReadsTheScratchArea) {
    session.options.BoardCols = 10;
    session.options.BoardRows = 16;
    ScratchPainter painter(atlas, 10, 16);
    painter.Clear();
    painter.Pixel(0, 0, 0x000080);
    painter.Pixel(9, 15, 0xFF00FF);
    painter.Pixel(10, 15, 0x0000FF);  // beside the board: not read
    painter.Pixel(4, 16, 0x0000FF);   // below the board: not read
    GameData& board = session.PlayerBoards[1];
    CreateLevel(board, session, atlas);
    Rows expected = Empty(10, 16);
    expected[0] = "1.........";
    expected[15] = ".........c";
    EXPECT_EQ(BoardToRows(board.ScreenData, 10), expected);
}

TEST_F(LevelBuilderTest, StripsAndRectanglesIncludeBothEnds) {
    session.options.BoardCols = 6;
    session.options.BoardRows = 5;
    GameData& board = session.PlayerBoards[1];
    board.ScreenData = BoardFromRows(Empty(6, 5));
    HorzStrip(board, session, 4, 1, 0, 2);
    VertStrip(board, session, 5, 4, 2, 255);
    VertStrip(board, session, 0, 1, 2, 7);
    Rectangle(board, session, 3, 4, 1, 3, 253);
    EXPECT_EQ(BoardToRows(board.ScreenData, 6), (Rows{".2222.", "7.....", "7....c", ".aaa.c", ".aaa.c"}));

    // Cells beyond the walls or the floor are left alone.
    HorzStrip(board, session, -2, 7, 2, 1);
    VertStrip(board, session, 2, 3, 9, 8);
    Rectangle(board, session, 6, 0, 9, 4, 3);
    EXPECT_EQ(BoardToRows(board.ScreenData, 6), (Rows{".2222.", "7.....", "111111", ".a8a.c", ".a8a.c"}));
}

}  // namespace
}  // namespace quarrion::test
