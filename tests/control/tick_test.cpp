// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control_fixture.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;

// Each test starts on level 1 with its start sounds forgotten and an empty well 12 cells wide and
// 20 rows deep.
class TickTest : public ControlTest {
protected:
    void SetUp() override {
        game.NewGame(1);
        // The clear leaves only the sounds of the test's own ticks to check.
        sound.played.clear();
        SetBoard(Rows(20, "............"));
    }
    // Ticks until the piece has moved down from where it is; returns how many.
    int TicksToFall() {
        const int y = Board().PieceY;
        // It gives up after 100 ticks and returns -1. A piece that never falls then fails the
        // comparison instead of looping forever.
        for (int n = 1; n <= 100; ++n) {
            game.Tick();
            if (Board().PieceY != y) return n;
        }
        return -1;
    }
    // Rows 16..19 full but for column 11, for a standing bar to complete.
    Rows FourNearlyFull() {
        Rows rows(20, "............");
        for (int r = 16; r < 20; ++r) rows[static_cast<std::size_t>(r)] = "11111111111.";
        return rows;
    }
    void StandBarAt(int x, int y) {
        // The piece is placed high above the well and turned upright. The assertion stops the test
        // if the turn is refused.
        Place(Board(), 1, 4, -6);
        ASSERT_TRUE(Board().RotatePiece(1));
        Board().PieceX = x;
        Board().PieceY = y;
    }
};

// At speeds 0 to 3 a row takes 12, 8, 4 and 1 ticks. The first call lines up with a counter that
// may be partway through, so only the two calls after it measure whole rows.
TEST_F(TickTest, FallTimingFollowsTheSpeed) {
    const int ticksPerRow[] = {12, 8, 4, 1};
    for (int speed : {0, 1, 2, 3}) {
        session.options.GameSpeed = speed;
        Place(Board(), 2, 5, 2);
        TicksToFall();  // line up with the counter
        EXPECT_EQ(TicksToFall(), ticksPerRow[speed]) << "speed " << speed;
        EXPECT_EQ(TicksToFall(), ticksPerRow[speed]) << "speed " << speed;
    }
}

// After lining up, the piece is at row 1. Down sets DropMode to 3, and the next three ticks move
// it three rows each: 1 plus 9 gives row 10. With DropMode back to 0, one more tick at 12 ticks
// per row leaves it at row 10.
TEST_F(TickTest, QuickDropMovesThreeRowsForThreeTicks) {
    session.options.GameSpeed = 0;
    Place(Board(), 2, 5, 0);
    TicksToFall();
    game.KeyDown(Vk::Down);
    EXPECT_EQ(session.Player(1).DropMode, 3);
    Ticks(3);
    EXPECT_EQ(Board().PieceY, 1 + 9);
    EXPECT_EQ(session.Player(1).DropMode, 0);
    Ticks(1);
    EXPECT_EQ(Board().PieceY, 10);  // back to the slow fall
}

// The piece starts at row 8. Three ticks at three rows each bring it to row 17, and a fourth
// brings it to its landing row, 18. Only the fifth tick fixes it into ScreenData and scores 2.
TEST_F(TickTest, DropToFloorLandsAndFixesOnTheNextTick) {
    session.Player(1).KeyBindings[DropToFloor] = Vk::Space;
    Place(Board(), 2, 5, 8);  // ten rows above its landing place (rows 18-19)
    game.KeyDown(Vk::Space);
    Ticks(3);
    EXPECT_EQ(Board().PieceY, 17);
    Ticks(1);
    EXPECT_EQ(Board().PieceY, 18);
    EXPECT_EQ(Board().ScreenData, std::string(240, '\0'));  // landed, not yet fixed
    Ticks(1);
    EXPECT_EQ(session.Player(1).PlayerScore, 2);
    EXPECT_EQ(session.Player(1).DropMode, 0);
    EXPECT_EQ(CellAt(Board().ScreenData, 5, 19, 12), 2);
}

// 12 lines plus 4 makes 16 and reaches level 2. The upright bar already fills column 11 of rows 16
// to 19, so one tick at speed 3 finds it cannot fall and fixes it.
TEST_F(TickTest, FourRowsOnLevelOneStartLevelTwo) {
    session.Player(1).PlayerLines = 12;
    SetBoard(FourNearlyFull());
    StandBarAt(11, 16);
    session.options.GameSpeed = 3;
    Ticks(1);
    EXPECT_EQ(session.Player(1).PlayerLines, 16);
    EXPECT_EQ(session.Player(1).PlayerLevel, 2);
    // 84 for the rows, then the bonus for how empty level 2 starts: its two
    // staircases fill 12 of the 240 cells, so 84 + 20 + 0.95 x 30 = 132.5,
    // which rounds to the even 132.
    EXPECT_EQ(session.Player(1).PlayerScore, 132);
    EXPECT_EQ(sound.played, QStringList{"Level.wav"});
}

// The bar fills the gap at column 4 in row 19. One row scores 12, and the preset piece 6 becomes
// the falling piece.
TEST_F(TickTest, OneRowPlaysTheLineSoundAndBringsTheNextPiece) {
    Rows rows(20, "............");
    rows[19] = "1111.1111111";
    SetBoard(rows);
    StandBarAt(4, 16);
    session.options.GameSpeed = 3;
    Board().SetNextPieceNumber(6);
    Ticks(1);
    EXPECT_EQ(session.Player(1).PlayerScore, 12);
    EXPECT_EQ(sound.played, QStringList{"Line.wav"});
    EXPECT_EQ(Board().PieceData, BoardFromRows({"66.", ".66"}));
    EXPECT_EQ(screen.calls.back(), "compare");
}

// One more line makes 450 lines on level 30. The game completes and ends, plays Level.wav, stops
// the animation and offers the high score.
TEST_F(TickTest, LastLevelCompletesTheGame) {
    session.Player(1).PlayerLevel = 30;
    session.Player(1).PlayerLines = 449;
    Rows rows(20, "............");
    rows[19] = "11111111111.";
    SetBoard(rows);
    StandBarAt(11, 16);
    session.options.GameSpeed = 3;
    Ticks(1);
    EXPECT_TRUE(Board().GameComplete);
    EXPECT_TRUE(Board().GameOver);
    EXPECT_EQ(session.GameState, GameState::Ended);
    EXPECT_EQ(sound.played, QStringList{"Level.wav"});
    EXPECT_FALSE(window.animate);
    ASSERT_EQ(dialogs.asked.size(), 1u);  // a level game offers its high score
}

// 12 for the row comes before the bonus. With 4 blocks the bonus is 20 + (236/240) x 30 = 49.5,
// giving 61.5, or 62.5 on a starting score of 1, and both round to 62. With 5 blocks it is 49.375,
// giving 61.375 and so 61.
TEST_F(TickTest, LevelBonusRoundsExactHalvesToEven) {
    // The bonus is 20 + (1 - blocks / 240) x 30 on a 12 x 20 well; 4 or 12
    // blocks make it end in exactly one half, which goes to the even score.
    struct Case {
        const char* what;
        int level, lines, score;
        const char* leftOver;  // row 18 beside the bar's three cells left over
        int32_t expected;
    } cases[] = {
        {"4 blocks after the last level, 61.5", 30, 449, 0, "1...........", 62},
        {"4 blocks after the last level, 62.5", 30, 449, 1, "1...........", 62},
        {"5 blocks after the last level, 61.375", 30, 449, 0, "11..........", 61},
        {"3 blocks after the last level, 61.625", 30, 449, 0, "............", 62},
        {"level 2 starts with 12 blocks, 132.5", 1, 12, 0, nullptr, 132},
        {"level 2 starts with 12 blocks, 133.5", 1, 12, 1, nullptr, 134},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.NewGame(1);
        session.Player(1).PlayerLevel = c.level;
        session.Player(1).PlayerLines = c.lines;
        session.Player(1).PlayerScore = c.score;
        session.options.GameSpeed = 3;
        // Row 19 clears and leaves the bar's upper three cells plus row 18's cells. With an empty
        // row 18 that is 3 blocks: 12 + 49.625 = 61.625, so 62.
        if (c.leftOver) {
            Rows rows(20, "............");
            rows[18] = c.leftOver;
            rows[19] = "11111111111.";
            SetBoard(rows);
        } else {
            SetBoard(FourNearlyFull());
        }
        StandBarAt(11, 16);
        Ticks(1);
        // These assertions confirm which path each case took: completion on level 30, or a move to
        // level 2.
        ASSERT_EQ(session.Player(1).PlayerLevel, c.leftOver ? 30 : 2);
        ASSERT_EQ(Board().GameComplete, c.leftOver != nullptr);
        EXPECT_EQ(session.Player(1).PlayerScore, c.expected);
    }
}

// The well is filled at every other column below an empty top row, and a square is dropped in with
// two ticks at speed 3.
class FullWellTest : public TickTest {
protected:
    // Drops a square into a well full but for its top row, on `level`.
    void FillUp(int level) {
        session.Player(1).PlayerLevel = level;
        // The gap in every row means that fixing the square clears no row.
        Rows full(20, "1.1.1.1.1.1.");
        full[0] = "............";
        SetBoard(full);
        // A score of 70 lets the practise case show that it is reset to 0.
        session.Player(1).PlayerScore = 70;
        Place(Board(), 2, 2, -1);
        session.options.GameSpeed = 3;
        Ticks(2);
    }
};

// In a level game a full well ends the game and plays Over.wav.
TEST_F(FullWellTest, EndsALevelGame) {
    FillUp(4);
    EXPECT_EQ(session.GameState, GameState::Ended);
    EXPECT_TRUE(Board().GameOver);
    EXPECT_EQ(sound.played, QStringList{"Over.wav"});
}

// In practise a full well is emptied instead: the score returns to 0, the game keeps running and
// no sound plays.
TEST_F(FullWellTest, IsEmptiedInPractise) {
    FillUp(0);
    EXPECT_EQ(session.GameState, GameState::Running);
    EXPECT_FALSE(Board().GameOver);
    EXPECT_EQ(session.Player(1).PlayerScore, 0);
    EXPECT_EQ(Board().ScreenData, std::string(240, '\0'));
    EXPECT_TRUE(sound.played.isEmpty());
}

// When player 1's well fills, only their board is over and player 2's piece keeps falling. Filling
// player 2's well too ends the game. Player 1's panel is erased along the way, and the last screen
// call is a forced compare.
TEST_F(TickTest, TwoPlayersEndTogether) {
    session.players.PlayerCount = 2;
    game.NewGame(1);
    Rows full(20, "1.1.1.1.1.1.");
    full[0] = "............";
    SetBoard(full, 1);
    SetBoard(Rows(20, "............"), 2);
    Place(Board(1), 2, 2, -1);
    Place(Board(2), 2, 2, 0);
    session.options.GameSpeed = 3;
    Ticks(2);
    EXPECT_TRUE(Board(1).GameOver);
    EXPECT_EQ(session.GameState, GameState::Running);  // player 2 plays on
    const int y = Board(2).PieceY;
    Ticks(1);
    EXPECT_GT(Board(2).PieceY, y);
    SetBoard(full, 2);
    Place(Board(2), 2, 2, -1);
    Ticks(2);
    EXPECT_EQ(session.GameState, GameState::Ended);
    EXPECT_NE(std::find(screen.calls.begin(), screen.calls.end(), "panel 1 erase"), screen.calls.end());
    EXPECT_EQ(screen.calls.back(), "compare force");
}

// Whenever the window is inactive, the first tick pauses the game and stops the animation before
// the piece leaves row 3.
TEST_F(TickTest, InactiveWindowPausesBeforeAnythingMoves) {
    Place(Board(), 2, 5, 3);
    window.active = false;
    session.options.GameSpeed = 3;
    Ticks(1);
    EXPECT_EQ(session.GameState, GameState::Paused);
    EXPECT_FALSE(window.animate);
    EXPECT_EQ(Board().PieceY, 3);
}

// While a menu is open the ticks change nothing: not the fall, a drop under
// way, the demo's moves or the fall counter; afterwards the game goes on
// from where it was.
TEST_F(TickTest, WhileTheFallWaitsTicksChangeNothing) {
    struct Case {
        const char* what;
        int level;
        int dropMode;
    } cases[] = {
        {"the fall", 1, drop::NormalFall},
        {"a drop to the floor", 1, drop::ToFloor},
        {"a quick drop", 0, drop::QuickDropTicks},
        {"the demo", -1, drop::NormalFall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.NewGame(c.level);
        session.options.GameSpeed = 3;
        Place(Board(), 3, 5, 0);
        // Only the demo keeps a pending turn and a target at column 0, so after the wait it has
        // something to do. The other modes get no turn.
        Board().BestRotation = 1;
        Board().BestPieceX = 0;
        if (!IsDemo(c.level)) Board().BestRotation = 0;
        session.Player(1).DropMode = c.dropMode;
        // The board and the tick counter are copied so that the check can show the thirty ticks
        // changed nothing.
        const GameData before = Board();
        const int counter = game.TickCounter;
        game.SetFallWaits(true);
        Ticks(30);
        EXPECT_EQ(Board().ScreenData, before.ScreenData);
        EXPECT_EQ(Board().PieceX, before.PieceX);
        EXPECT_EQ(Board().PieceY, before.PieceY);
        EXPECT_EQ(Board().PieceWidth, before.PieceWidth);
        EXPECT_EQ(session.Player(1).DropMode, c.dropMode);
        EXPECT_EQ(game.TickCounter, counter);
        EXPECT_EQ(session.GameState, GameState::Running);
        game.SetFallWaits(false);
        Ticks(1);
        // A change of row, column or width, since a turn also counts, shows the game went on after
        // the wait.
        EXPECT_TRUE(Board().PieceY != before.PieceY || Board().PieceX != before.PieceX ||
                    Board().PieceWidth != before.PieceWidth)
            << "it goes on";
    }
}

// The first tick spends the one pending turn: BestRotation drops to 0 and the piece becomes 2
// wide. Later ticks slide it one column at a time to column 0, and only there does DropMode become
// -1.
TEST_F(TickTest, DemoTurnsSlidesAndDrops) {
    game.NewGame(-1);
    session.options.GameSpeed = 0;
    GameData& b = Board();
    b.BestRotation = 1;
    b.BestPieceX = 0;
    Place(Board(), 3, 5, 0);
    b.BestRotation = 1;
    b.BestPieceX = 0;
    Ticks(1);
    EXPECT_EQ(b.BestRotation, 0);
    EXPECT_EQ(b.PieceWidth, 2);
    const int x = b.PieceX;
    Ticks(1);
    EXPECT_EQ(b.PieceX, x - 1);
    // This stops after 10 ticks, or as soon as the demo starts its drop.
    for (int i = 0; i < 10 && session.Player(1).DropMode == 0; ++i) Ticks(1);
    EXPECT_EQ(b.PieceX, 0);
    EXPECT_EQ(session.Player(1).DropMode, -1);
}

}  // namespace
}  // namespace quarrion::test
