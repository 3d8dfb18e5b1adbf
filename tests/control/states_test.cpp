// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control_fixture.h"

namespace quarrion::test {
namespace {

// Adds nothing to ControlTest. It only groups the tests of how the game moves between its states.
class States : public ControlTest {};

// Each case lists the window flags that one state leaves behind. Only Running animates, only
// Paused shows the paused button, and only Title shows the new game button and keeps the
// parachute.
TEST_F(States, EachStateShowsItsButtonsAndTimers) {
    struct Case {
        GameState state;
        bool newGame, paused, animate, parachute;
    } cases[] = {{GameState::Running, false, false, true, false},
                 {GameState::Paused, false, true, false, false},
                 {GameState::Ended, false, false, false, false},
                 {GameState::Title, true, false, false, true}};
    for (const Case& c : cases) {
        // The parachute is set before every change so that each case shows whether SetGameState
        // clears it. Only Title expects it to stay true.
        window.parachute = true;
        game.SetGameState(c.state);
        // The state as a number labels whichever expectation fails.
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(window.newGameButton, c.newGame) << state;
        EXPECT_EQ(window.pausedButton, c.paused) << state;
        EXPECT_EQ(window.animate, c.animate) << state;
        EXPECT_EQ(window.parachute, c.parachute) << state;
    }
}

// Only Running time counts. 100 s plus 180,000 ms of running gives 280. The 120,000 ms while
// paused adds nothing. The final 2,500 ms is 2.5 s, which makes 282.
TEST_F(States, OnlyRunningTimeCounts) {
    session.PlaySeconds = 100;
    game.SetGameState(GameState::Running);
    clock.now += 180'000;
    game.SetGameState(GameState::Paused);
    EXPECT_EQ(session.PlaySeconds, 280);
    clock.now += 120'000;
    game.SetGameState(GameState::Running);
    EXPECT_EQ(session.PlaySeconds, 280);
    clock.now += 2'500;  // halves go to the even second
    game.SetGameState(GameState::Ended);
    EXPECT_EQ(session.PlaySeconds, 282);
}

// The stretch is measured by the clock's own time, not the desktop's, so a shift leaves it
// unchanged. A day back over 1,500 ms still gives 1.5 s, rounded to 2. In the last case
// 2,147,483,000 plus 1,000,000 s would pass the int32 maximum, so the count is held at
// 2,147,483,647.
TEST_F(States, PlayTimeIgnoresTheDesktopClock) {
    struct Case {
        const char* what;
        int32_t before;
        int64_t startShiftMs;  // where the stretch's start lies, from now
        int64_t passingMs;     // real time that passes while it runs
        int64_t wallShiftMs;   // the desktop's clock set forward or back meanwhile
        int32_t after;
    } cases[] = {
        {"clock set back an hour", 100, 0, 60'000, -3'600'000, 160},
        {"clock set back a day, short stretch", 0, 0, 1'500, -86'400'000, 2},
        {"clock set forward an hour", 100, 0, 60'000, 3'600'000, 160},
        {"a start after now adds nothing", 100, 5'000, 0, 0, 100},
        {"the count stops at the 32-bit limit", 2'147'483'000, 0, 1'000'000'000, 0, 2'147'483'647},
    };
    for (const Case& c : cases) {
        // Each case starts Running with no desktop shift, so only the later shift can differ from
        // real time.
        clock.wallClockShift = 0;
        session.PlaySeconds = c.before;
        game.SetGameState(GameState::Running);
        // Moving RunStartTime forward puts the start 5,000 ms after now in the fourth case. The
        // expected stretch is clamped at 0, so a future start counts nothing rather than a
        // negative time.
        session.RunStartTime += c.startShiftMs;
        clock.now += c.passingMs;
        // The shift comes after the time has passed, so the expected values depend on passingMs
        // alone.
        clock.wallClockShift = c.wallShiftMs;
        EXPECT_EQ(game.RunningStretchMs(), std::max<int64_t>(c.passingMs - c.startShiftMs, 0)) << c.what;
        game.SetGameState(GameState::Paused);
        EXPECT_EQ(session.PlaySeconds, c.after) << c.what;
        // Once paused, no stretch is running, so it reads 0.
        EXPECT_EQ(game.RunningStretchMs(), 0) << c.what << ": not running";
    }
}

// Each case starts a two-player game in one mode. Both players get the level, a zero score, the
// background the case expects and a filled-in board. The game is then Running, and the screen gets
// a layout and then a redraw.
TEST_F(States, NewGameStartsEveryPlayerInOneMode) {
    session.players.PlayerCount = 2;
    struct Case {
        int level;
        int background;  // the practise look for practise and demo, level 1's own for a level game
    } cases[] = {{0, 5}, {-1, 5}, {1, 0}};
    // Practise and demo are expected to take this value. The level game expects 0.
    session.options.PractiseBackground = 5;
    for (const Case& c : cases) {
        screen.calls.clear();
        // Player 2's old score shows that the reset reaches every player, not just the first.
        session.Player(2).PlayerScore = 99;
        game.NewGame(c.level);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(session.Player(p).PlayerLevel, c.level);
            EXPECT_EQ(session.Player(p).PlayerScore, 0);
            EXPECT_EQ(session.Player(p).PlayerBackground, c.background);
            EXPECT_FALSE(Board(p).ScreenData.empty());
        }
        EXPECT_EQ(session.GameState, GameState::Running);
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"layout", "redraw"}));
    }
}

// BestPieceX starts out of range at -5. Right after NewGame(-1) it must be a column of the well,
// so the demo has a target on its first tick.
TEST_F(States, DemoHasATargetBeforeTheFirstTick) {
    Board().BestPieceX = -5;
    game.NewGame(-1);
    EXPECT_GE(Board().BestPieceX, 0);
    EXPECT_LE(Board().BestPieceX, session.options.BoardCols - 1);
}

// The high score dialog is asked for only when a level game (level 3) is Running or Paused. An
// Ended game or a practise game (level 0) asks nothing.
TEST_F(States, AbandonedLevelGamesOfferHighScores) {
    struct Case {
        GameState state;
        int level;
        bool offered;
    } cases[] = {{GameState::Running, 3, true},
                 {GameState::Paused, 3, true},
                 {GameState::Ended, 3, false},
                 {GameState::Running, 0, false}};
    for (const Case& c : cases) {
        dialogs.asked.clear();
        // The state is written straight into the session rather than going through SetGameState.
        session.GameState = c.state;
        session.Player(1).PlayerLevel = c.level;
        session.Player(1).PlayerScore = 500;
        session.Player(1).PlayerLines = 20;
        game.NewGame(1);
        EXPECT_EQ(dialogs.asked.size(), c.offered ? 1u : 0u) << static_cast<int>(c.state) << " " << c.level;
    }
}

// With Intelligence 0 the random values decide the pieces. The square set as the next piece must
// not fall; the piece ClearData generated does.
TEST_F(States, StartLevelDropsThePreviewedPiece) {
    session.options.Intelligence = 0;
    game.NewGame(1);
    random.Set({0.0, 0.99});  // the level's ClearData generates piece 1, then piece 7 is next
    Board().SetNextPieceNumber(2);  // the piece the preview showed
    game.StartLevel(1, 5);
    // StartLevel moves player 1 to the level it is given.
    EXPECT_EQ(session.Player(1).PlayerLevel, 5);
    EXPECT_EQ(Board().PieceData, BoardFromRows({"1111"}));  // not the square
    EXPECT_EQ(Board().NextPieceData(), BoardFromRows({".77", "77."}));
    // The new next piece in the panel, then the whole window again.
    ASSERT_GE(screen.calls.size(), 2u);
    // Of the last two screen calls, the first redraws player 1's preview.
    EXPECT_EQ(screen.calls[screen.calls.size() - 2], "preview 1 erase");
    EXPECT_EQ(screen.calls.back(), "redraw");
}

// After a size change a Title screen is left as it was. A Running or Paused game restarts at the
// first level of its mode with score 0 and runs. An Ended game keeps its level, score and
// GameOver, but its boards are emptied at the new size.
TEST_F(States, ABoardSizeChangeRestartsAGameInProgressAndEmptiesAnEndedOne) {
    struct Case {
        const char* what;
        GameState state;
        int level;
        GameState after;
        bool restarted, emptied;
    } cases[] = {
        {"title screen", GameState::Title, 0, GameState::Title, false, false},
        {"level game running", GameState::Running, 7, GameState::Running, true, false},
        {"practise paused", GameState::Paused, 0, GameState::Running, true, false},
        {"level game ended", GameState::Ended, 7, GameState::Ended, false, true},
        {"demo ended", GameState::Ended, -1, GameState::Ended, false, true},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels every failure in the loop with its case.
        SCOPED_TRACE(c.what);
        session.options.BoardCols = 12;
        session.options.BoardRows = 20;
        game.NewGame(c.level);
        game.SetGameState(c.state);
        // Every cell is filled and a piece is placed, so a board left alone can be told apart from
        // an emptied one.
        Board().ScreenData.assign(12 * 20, '\3');
        Place(Board(), 1, 4, 10);
        // GameOver matches the Ended state, so the emptied cases can check that it survives.
        Board().GameOver = c.state == GameState::Ended;
        session.Player(1).PlayerScore = 420;
        // A copy of the cells lets the untouched case compare them exactly.
        const std::string oldCells = Board().ScreenData;
        screen.calls.clear();

        // The new size is 15 x 22, which is 330 cells.
        session.options.BoardCols = 15;
        session.options.BoardRows = 22;
        game.BoardSizeChanged();

        EXPECT_EQ(session.GameState, c.after);
        // A restart is expected at the first level of the case's own mode, not at its current
        // level.
        EXPECT_EQ(session.Player(1).PlayerLevel, c.restarted ? FirstLevelOfMode(c.level) : c.level);
        EXPECT_EQ(session.Player(1).PlayerScore, c.restarted ? 0 : 420);
        if (c.restarted || c.emptied) {
            // Whatever is drawn next reads cells of the new size.
            EXPECT_EQ(Board().ScreenData.size(), 15u * 22u);
            EXPECT_EQ((std::vector<std::string>{"layout", "redraw"}), screen.calls);
        } else {
            EXPECT_EQ(Board().ScreenData, oldCells);
            EXPECT_TRUE(screen.calls.empty());
        }
        if (c.emptied) {
            EXPECT_EQ(Board().ScreenData, std::string(15 * 22, '\0'));
            EXPECT_EQ(Board().CombinedData(), Board().ScreenData);  // no piece left in the well
            EXPECT_TRUE(Board().GameOver);  // the panel still says how to start again
            // The second player's board is resized too.
            EXPECT_EQ(Board(2).ScreenData.size(), 15u * 22u);
        }
    }
}

}  // namespace
}  // namespace quarrion::test
