// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Gamepads as players' controls, headless: pad events from a fake source,
// the real controller, the fake clock for the repeats.
#include "control/pad_controls.h"
#include "control_fixture.h"
#include "fake_pads.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;
using B = PadButton;

// Cells marked '5' are the piece's and '.' are empty: the T as placed, then turned each way.
const Rows Unturned{"555", ".5."};
const Rows TurnedClockwise{".5", "55", ".5"};
const Rows TurnedAnticlockwise{"5.", "55", "5."};

class Pads : public ControlTest {
protected:
    // source is declared before pads, so it exists when pads is built from it.
    Pads() : pads(source, game, session, window, clock) {}

    void SetUp() override {
        session.players.PlayerCount = 2;
        game.NewGame(1);
        // Twenty rows of twelve empty cells give each well room for every move in the tests.
        SetBoard(Rows(20, "............"), 1);
        SetBoard(Rows(20, "............"), 2);
        Reset();
    }

    // Both players' pieces back to the same T in the middle of the well.
    void Reset() {
        for (int p = 1; p <= 2; ++p) {
            Place(Board(p), 5, 4, 5);
            // Clearing DropMode keeps one case's drop from carrying into the next.
            session.Player(p).DropMode = 0;
        }
    }

    // Each helper changes the fake source and then polls once, so the controller sees one change
    // per poll. Connect adds every pad before its single poll.
    void Connect(std::initializer_list<int> ids) {
        for (int id : ids) source.Add(id);
        pads.Poll();
    }
    void Down(int pad, PadButton b) {
        source.Down(pad, b);
        pads.Poll();
    }
    void Up(int pad, PadButton b) {
        source.Up(pad, b);
        pads.Poll();
    }
    // Down and Up land in separate polls, so the control acts on the down and the up only releases
    // it.
    void Press(int pad, PadButton b) {
        Down(pad, b);
        Up(pad, b);
    }
    void Stick(int pad, int x) {
        source.Stick(pad, x);
        pads.Poll();
    }
    // Polls with the clock at start + ms.
    void PollAt(int64_t start, int ms) {
        clock.now = start + ms;
        pads.Poll();
    }
    // Gives the falling piece's cells as rows for comparing with the shapes above.
    Rows Piece(int p) { return BoardToRows(Board(p).PieceData, Board(p).PieceWidth); }

    FakePadSource source;
    PadControls pads;
};

struct ButtonCase {
    PadButton button;
    int dx;
    Rows piece;
    // The DropMode each button should leave behind, compared as it stands.
    int drop;
};

TEST_F(Pads, ButtonsWorkTheirPlayersControls) {
    const ButtonCase cases[] = {
        {B::South, 0, TurnedClockwise, 0}, {B::East, 0, TurnedAnticlockwise, 0}, {B::Down, 0, Unturned, 3},
        {B::Up, 0, Unturned, -1},          {B::North, 0, Unturned, -1},          {B::Left, -1, Unturned, 0},
        {B::Right, 1, Unturned, 0},        {B::West, 0, Unturned, 0},
    };
    Connect({40, 41});
    for (const int pad : {40, 41}) {
        // Pad 40 arrived first and so holds seat 1. Each case also checks that the other player's
        // piece did not move, turn or drop.
        const int player = pad == 40 ? 1 : 2, other = OtherPlayer(player);
        for (const ButtonCase& c : cases) {
            SCOPED_TRACE(std::string(PadButtonName(c.button)) + " on the pad of player " + std::to_string(player));
            Reset();
            Press(pad, c.button);
            EXPECT_EQ(Board(player).PieceX, 4 + c.dx);
            EXPECT_EQ(Piece(player), c.piece);
            EXPECT_EQ(session.Player(player).DropMode, c.drop);
            EXPECT_EQ(Board(other).PieceX, 4);
            EXPECT_EQ(Piece(other), Unturned);
            EXPECT_EQ(session.Player(other).DropMode, 0);
        }
    }
}

// UpsideDown swaps the turns of South and East, and the key check below shows the pad matches the
// keyboard.
TEST_F(Pads, TurnsAreSwappedUnderAntiGravityAsTheKeysAre) {
    session.options.UpsideDown = true;
    Connect({1});
    Press(1, B::South);
    EXPECT_EQ(Piece(1), TurnedAnticlockwise);
    Reset();
    Press(1, B::East);
    EXPECT_EQ(Piece(1), TurnedClockwise);
    // The same turn as the bound key gives.
    Reset();
    game.KeyDown(Vk::Up);  // player 1's Rotate Left
    EXPECT_EQ(Piece(1), TurnedClockwise);
}

TEST_F(Pads, StickMovesOnlyPastItsDeadZone) {
    struct Case {
        int x;
        int dx;
    } cases[] = {{20000, 1},  {-20000, -1}, {pad_timing::StickPush, 1}, {-pad_timing::StickPush, -1},
                 {16383, 0},  {-12000, 0},  {0, 0},                    {32767, 1},
                 {-32768, -1}};
    // StickPush itself moves, so the threshold is inclusive. 16383 and -12000 stay inside the dead
    // zone, and the extremes move one step. Returning to 0 never moves back.
    Connect({1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Reset();
        Stick(1, c.x);
        EXPECT_EQ(Board(1).PieceX, 4 + c.dx);
        Stick(1, 0);
        EXPECT_EQ(Board(1).PieceX, 4 + c.dx);
    }
}

TEST_F(Pads, StickLetsGoOnlyNearerTheMiddleAndItsUpAndDownDoNothing) {
    Connect({1});
    // The stick lets go only below a lower threshold. At 14000 it still counts as pushed, so 17000
    // is no new push; 10000 releases it, so 20000 steps again.
    Stick(1, 20000);
    EXPECT_EQ(Board(1).PieceX, 5);
    Stick(1, 14000);  // between the two thresholds: still pushed
    Stick(1, 17000);
    EXPECT_EQ(Board(1).PieceX, 5);
    Stick(1, 10000);  // let go
    Stick(1, 20000);
    EXPECT_EQ(Board(1).PieceX, 6);
    Stick(1, -20000);  // straight across
    EXPECT_EQ(Board(1).PieceX, 5);
    Stick(1, 0);

    Reset();
    // Both vertical pushes fall in one poll, and neither moves, drops nor turns the piece.
    source.Stick(1, 30000, PadAxis::LeftY);
    source.Stick(1, -30000, PadAxis::LeftY);
    pads.Poll();
    EXPECT_EQ(Board(1).PieceX, 4);
    EXPECT_EQ(Board(1).PieceY, 5);
    EXPECT_EQ(session.Player(1).DropMode, 0);
}

TEST_F(Pads, HeldDirectionsRepeatLikeAHeldKey) {
    using namespace pad_timing;
    Connect({1});
    Board(1).PieceX = 0;
    const int64_t t0 = clock.now;
    // The first step comes on the down itself. Repeats follow at RepeatDelayMs and then every
    // RepeatIntervalMs, each due moment checked one millisecond early as well.
    Down(1, B::Right);
    struct Step {
        int atMs;
        int x;
    } steps[] = {
        {0, 1},
        {RepeatDelayMs - 1, 1},
        {RepeatDelayMs, 2},
        {RepeatDelayMs + RepeatIntervalMs - 1, 2},
        {RepeatDelayMs + RepeatIntervalMs, 3},
        {RepeatDelayMs + 2 * RepeatIntervalMs, 4},
        // A poll long overdue gives one step, not the steps it missed.
        {RepeatDelayMs + 10 * RepeatIntervalMs, 5},
        {RepeatDelayMs + 11 * RepeatIntervalMs - 1, 5},
        {RepeatDelayMs + 11 * RepeatIntervalMs, 6},
    };
    for (const Step& s : steps) {
        PollAt(t0, s.atMs);
        EXPECT_EQ(Board(1).PieceX, s.x) << "at " << s.atMs << " ms";
    }
    // After the release, even a poll ten repeat delays later adds no step.
    clock.now += 1;
    Up(1, B::Right);
    PollAt(clock.now, 10 * RepeatDelayMs);
    EXPECT_EQ(Board(1).PieceX, 6);
}

TEST_F(Pads, DpadAndStickTogetherAreOneDirection) {
    using namespace pad_timing;
    Connect({1});
    const int64_t t0 = clock.now;
    Down(1, B::Right);
    // The dpad and the stick pushing the same way count as one held direction.
    Stick(1, 30000);  // the same way: no second step
    EXPECT_EQ(Board(1).PieceX, 5);
    Up(1, B::Right);  // the stick still holds it: the repeat goes on
    PollAt(t0, RepeatDelayMs);
    EXPECT_EQ(Board(1).PieceX, 6);
    Down(1, B::Left);  // both ways at once: nothing
    // Left and right held together cancel, so even five intervals pass without a step.
    PollAt(t0, RepeatDelayMs + 5 * RepeatIntervalMs);
    EXPECT_EQ(Board(1).PieceX, 6);
    Stick(1, 0);  // only left remains: a new first step
    EXPECT_EQ(Board(1).PieceX, 5);
}

TEST_F(Pads, PadsTakeThePlayersInTheOrderTheyArrive) {
    // Pads take seats in arrival order, not by id: 7 takes seat 1, 3 takes seat 2, and 9 waits
    // with 0.
    Connect({7, 3, 9});
    EXPECT_EQ(pads.PadCount(), 3);
    EXPECT_EQ(pads.PlayerOf(7), 1);
    EXPECT_EQ(pads.PlayerOf(3), 2);
    EXPECT_EQ(pads.PlayerOf(9), 0);  // both seats taken
    Press(9, B::Right);
    EXPECT_EQ(Board(1).PieceX, 4);
    EXPECT_EQ(Board(2).PieceX, 4);

    // Removing 7 frees seat 1, but the waiting pad takes it only at its next press, which also
    // moves the piece.
    source.Remove(7);
    pads.Poll();
    EXPECT_EQ(pads.PlayerOf(3), 2);  // the other player keeps the pad's seat
    EXPECT_EQ(pads.PlayerOf(9), 0);
    Press(9, B::Right);  // the waiting pad takes the free seat at its first press
    EXPECT_EQ(pads.PlayerOf(9), 1);
    EXPECT_EQ(Board(1).PieceX, 5);

    Connect({12});
    EXPECT_EQ(pads.PlayerOf(12), 0);
    EXPECT_EQ(pads.PlayerOf(99), 0);  // no such pad
}

TEST_F(Pads, InAOnePlayerGameEveryPadPlaysForPlayerOne) {
    // With one player every pad plays for player 1, so two presses from different pads give two
    // steps.
    session.players.PlayerCount = 1;
    game.NewGame(1);
    SetBoard(Rows(20, "............"), 1);
    Reset();
    Connect({7, 3, 9});
    for (const int pad : {7, 3, 9}) EXPECT_EQ(pads.PlayerOf(pad), 1);
    Press(3, B::Right);
    Press(9, B::Right);
    EXPECT_EQ(Board(1).PieceX, 6);
    EXPECT_EQ(Board(2).PieceX, 4);
}

TEST_F(Pads, RemovingAPlayingPadPausesARunningGame) {
    struct Case {
        GameState before;
        int players;
        int pad;  // the pad removed: 1 and 2 have seats, 3 waits
        GameState after;
    } cases[] = {
        {GameState::Running, 2, 1, GameState::Paused}, {GameState::Running, 2, 2, GameState::Paused},
        {GameState::Running, 2, 3, GameState::Running}, {GameState::Running, 1, 3, GameState::Paused},
        {GameState::Paused, 2, 1, GameState::Paused},   {GameState::Title, 2, 1, GameState::Title},
        {GameState::Ended, 1, 1, GameState::Ended},
    };
    // Only a running game pauses, and only when the removed pad held a seat. Pad 3 holds player
    // 1's seat in a one-player game. Each case removes every pad afterwards so the next starts
    // with seats free.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pad " << c.pad << ", " << c.players << " players");
        session.players.PlayerCount = c.players;
        Connect({1, 2, 3});
        game.SetGameState(c.before);
        source.Remove(c.pad);
        pads.Poll();
        EXPECT_EQ(session.GameState, c.after);
        // A pause also shows the paused button, and animation continues only in a running game.
        EXPECT_EQ(window.pausedButton, c.after == GameState::Paused);
        EXPECT_EQ(window.animate, c.after == GameState::Running);
        EXPECT_EQ(pads.PadCount(), 2);
        for (const int id : {1, 2, 3}) source.Remove(id);
        pads.Poll();
    }
}

TEST_F(Pads, StartPausesAndBackStartsANewGameOnlyWhenNoneIsInProgress) {
    Connect({1, 2});
    // Start pauses and resumes from any pad. Back starts a new game only from Ended or Title,
    // resetting both levels to 1 without asking anything.
    Press(2, B::Start);  // any pad
    EXPECT_EQ(session.GameState, GameState::Paused);
    Press(1, B::Start);
    EXPECT_EQ(session.GameState, GameState::Running);

    session.Player(1).PlayerLevel = 7;
    Press(1, B::Back);
    EXPECT_EQ(session.GameState, GameState::Running);
    EXPECT_EQ(session.Player(1).PlayerLevel, 7);
    EXPECT_TRUE(prompts.shown.isEmpty());

    for (const GameState state : {GameState::Ended, GameState::Title}) {
        game.SetGameState(state);
        Press(1, B::Start);  // nothing to pause
        EXPECT_EQ(session.GameState, state);
        Press(2, B::Back);
        EXPECT_EQ(session.GameState, GameState::Running);
        EXPECT_EQ(session.Player(1).PlayerLevel, 1);
        EXPECT_EQ(session.Player(2).PlayerLevel, 1);
        session.Player(1).PlayerLevel = 7;
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Pads, NothingReachesTheGameWhileItsWindowIsNotActive) {
    using namespace pad_timing;
    Connect({1});
    // While the window is inactive no press acts, but a held direction stays held, so the repeat
    // resumes once the window is active again.
    window.active = false;
    const int64_t t0 = clock.now;
    for (const PadButton b : {B::South, B::East, B::Down, B::North, B::Start}) Press(1, b);
    Down(1, B::Right);
    PollAt(t0, RepeatDelayMs);
    EXPECT_EQ(Board(1).PieceX, 4);
    EXPECT_EQ(Piece(1), Unturned);
    EXPECT_EQ(session.Player(1).DropMode, 0);
    EXPECT_EQ(session.GameState, GameState::Running);

    window.active = true;  // the direction is still held: the repeat goes on
    PollAt(t0, RepeatDelayMs + RepeatIntervalMs);
    EXPECT_EQ(Board(1).PieceX, 5);
    Up(1, B::Right);

    window.active = false;
    game.SetGameState(GameState::Ended);
    // Back is ignored too while the window is inactive.
    Press(1, B::Back);
    EXPECT_EQ(session.GameState, GameState::Ended);
}

TEST_F(Pads, PadsGoThroughTheControlsNotTheKeys) {
    // Player 1 has no keys at all, and letters typed before stay typed.
    session.Player(1).KeyBindings.fill(0);
    Connect({1});
    game.KeyDown('M');
    game.KeyDown('S');
    Press(1, B::Right);
    Press(1, B::South);
    EXPECT_EQ(Board(1).PieceX, 5);
    EXPECT_EQ(Piece(1), TurnedClockwise);
    EXPECT_EQ(game.TypedKeys, "MS");
}

TEST_F(Pads, KeyboardAndPadsPlayTogether) {
    Connect({1, 2});
    // Keys and pads add up: each player moves two steps, one from each.
    game.KeyDown(Vk::Left);  // player 1's Move Left
    Press(1, B::Left);
    game.KeyDown('C');  // player 2's Move Right
    Press(2, B::Right);
    EXPECT_EQ(Board(1).PieceX, 2);
    EXPECT_EQ(Board(2).PieceX, 6);
}

TEST_F(Pads, PadsFollowTheRulesOfThePlayersControls) {
    Connect({1, 2});
    // No steering in a demo.
    game.NewGame(-1);
    const int x = Board(1).PieceX;
    Press(1, B::Left);
    Press(1, B::South);
    EXPECT_EQ(Board(1).PieceX, x);

    // A piece dropping to the floor takes nothing more; a finished player
    // takes nothing at all.
    game.NewGame(1);
    SetBoard(Rows(20, "............"), 1);
    SetBoard(Rows(20, "............"), 2);
    Reset();
    Press(1, B::North);
    Press(1, B::Left);
    EXPECT_EQ(Board(1).PieceX, 4);
    Board(2).GameOver = true;
    Press(2, B::Left);
    EXPECT_EQ(Board(2).PieceX, 4);
}

TEST_F(Pads, PlayerControlActsOnlyForPlayersInTheGame) {
    session.players.PlayerCount = 1;
    // Players outside 1 to PlayerCount are ignored, including 0 and negative numbers.
    for (const int p : {0, 2, 3, -1}) game.PlayerControl(p, MoveLeft);
    EXPECT_EQ(Board(1).PieceX, 4);
    EXPECT_EQ(Board(2).PieceX, 4);
    game.PlayerControl(1, MoveLeft);
    EXPECT_EQ(Board(1).PieceX, 3);
}

TEST_F(Pads, PollingSlowsDownWhileNoGameRunsAndMoreWhileNoPadIsThere) {
    using namespace pad_timing;
    EXPECT_TRUE(pads.Available());
    // The poll interval is longest with no pad, shorter while a game runs, and quieter otherwise.
    // A pad added twice counts once. Seven Poll calls give source.polls 7, one source poll each.
    EXPECT_EQ(pads.Poll(), IdlePollMs);
    source.Add(5);
    EXPECT_EQ(pads.Poll(), PlayPollMs);
    source.Add(5);  // announced twice: still one pad
    pads.Poll();
    EXPECT_EQ(pads.PadCount(), 1);
    for (const GameState state : {GameState::Paused, GameState::Ended, GameState::Title}) {
        game.SetGameState(state);
        EXPECT_EQ(pads.Poll(), QuietPollMs);
    }
    source.Remove(5);
    EXPECT_EQ(pads.Poll(), IdlePollMs);
    EXPECT_EQ(source.polls, 7);
}

TEST_F(Pads, WithoutPadsThereIsNothingToPoll) {
    // A source without gamepads reports itself unavailable, yet Poll still answers with the idle
    // interval.
    NoGamepads nothing;
    PadControls none(nothing, game, session, window, clock);
    EXPECT_FALSE(none.Available());
    EXPECT_EQ(none.Poll(), pad_timing::IdlePollMs);
    EXPECT_EQ(none.PadCount(), 0);
}

}  // namespace
}  // namespace quarrion::test
