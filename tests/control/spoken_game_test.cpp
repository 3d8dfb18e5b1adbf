// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game in words for screen readers: what each well says, and what is
// announced as the game goes on.
#include "control/spoken_game.h"

#include "control_fixture.h"
#include "model/pieces.h"

namespace quarrion::test {
namespace {

// Names the two players Ann and Bob, so descriptions and announcements can be compared as text.
class SpokenGameTest : public ControlTest {
protected:
    void SetUp() override {
        session.Player(1).PlayerName = "Ann";
        session.Player(2).PlayerName = "Bob";
    }
    // Starts a game of n players at level.
    void Start(int players, int level) {
        session.players.PlayerCount = players;
        game.NewGame(level);
    }
    // What is announced when change() happens to the game.
    QStringList Said(const std::function<void()>& change) {
        // Takes a description before and after change(); Announcements gives only what differs,
        // and an empty list means nothing is said.
        const SpokenGame before = DescribeGame(session);
        change();
        return Announcements(before, DescribeGame(session));
    }
};

TEST_F(SpokenGameTest, EachWellIsDescribedInWords) {
    struct Case {
        int level;
        int32_t score;
        int32_t lines;
        int next;
        int held;
        bool over;
        const char* said;
    };
    // The score is written with thousands separators, level 0 reads "Practise" and -1 "Demo", a
    // held piece only shows when not 0, and game over takes the place of the next piece.
    const Case cases[] = {
        {3, 1240, 33, 3, 0, false, "Level 3, score 1,240, lines 33, next piece: L"},
        {0, 0, 0, 2, 0, false, "Practise, score 0, lines 0, next piece: O"},
        {-1, 1234567, 2, 15, 0, false, "Demo, score 1,234,567, lines 2, next piece: corner"},
        {12, 90, 1, 8, 5, false, "Level 12, score 90, lines 1, next piece: plus, held piece: T"},
        {7, 5, 6, 1, 0, true, "Level 7, score 5, lines 6, game over"},
    };
    // One game is started, and each case then overwrites the player's fields in place.
    Start(1, 1);
    for (const Case& c : cases) {
        PlayerState& p = session.Player(1);
        p.PlayerLevel = c.level;
        p.PlayerScore = c.score;
        p.PlayerLines = c.lines;
        p.HeldPiece = c.held;
        p.PlayerBoard.SetNextPieceNumber(c.next);
        p.PlayerBoard.GameOver = c.over;
        const SpokenGame g = DescribeGame(session);
        ASSERT_EQ(g.wells.size(), 1u);
        EXPECT_EQ(g.wells[0].name, "Ann");
        EXPECT_EQ(g.wells[0].description.toStdString(), c.said);
        // With one player there is no one to compare, so comparison stays empty.
        EXPECT_TRUE(g.comparison.isEmpty());
    }
}

TEST_F(SpokenGameTest, EveryPieceHasAName) {
    QStringList names;
    // Pieces are numbered 1 to ExtendedPieceCount; each must have a name of its own, and numbers
    // outside that range give an empty one.
    for (int k = 1; k <= ExtendedPieceCount; ++k) {
        EXPECT_FALSE(PieceName(k).isEmpty()) << k;
        EXPECT_FALSE(names.contains(PieceName(k))) << k;
        names << PieceName(k);
    }
    EXPECT_TRUE(PieceName(0).isEmpty());
    EXPECT_TRUE(PieceName(ExtendedPieceCount + 1).isEmpty());
}

TEST_F(SpokenGameTest, TwoWellsFromLeftToRightWithTheComparison) {
    // The wells are ordered by side, not by player number, so Bob's comes first.
    session.players.LeftPlayer = 2;
    session.players.RightPlayer = 1;
    Start(2, 1);
    // Ann's 50 against Bob's 0 gives the comparison.
    session.Player(1).PlayerScore = 50;
    const SpokenGame g = DescribeGame(session);
    ASSERT_EQ(g.wells.size(), 2u);
    EXPECT_EQ(g.wells[0].name, "Bob");
    EXPECT_EQ(g.wells[1].name, "Ann");
    EXPECT_EQ(g.comparison, "Ann is winning");
    session.GameState = GameState::Title;
    EXPECT_TRUE(DescribeGame(session).wells.empty());
}

TEST_F(SpokenGameTest, PauseLevelsGameOverAndTheWinnerAreAnnounced) {
    Start(2, 1);
    EXPECT_EQ(Said([&] { game.SetGameState(GameState::Paused); }), QStringList{"Paused"});
    EXPECT_EQ(Said([&] { game.SetGameState(GameState::Running); }), QStringList{"Resumed"});
    // Three ticks only move the pieces, which is not announced.
    EXPECT_EQ(Said([&] { Ticks(3); }), QStringList{});
    EXPECT_EQ(Said([&] { session.Player(2).PlayerLevel = 2; }), QStringList{"Bob: Level 2"});
    session.Player(1).PlayerScore = 300;
    session.Player(2).PlayerScore = 100;
    // Bob's game over comes first, then the winner, Ann, who leads 300 to 100.
    EXPECT_EQ(Said([&] { session.Player(2).PlayerBoard.GameOver = true; }),
              (QStringList{"Bob: Game over", "Ann has won"}));
    // The winner is told once, not again as the scores move on.
    EXPECT_EQ(Said([&] { session.Player(1).PlayerScore = 400; }), QStringList{});
}

TEST_F(SpokenGameTest, OnePlayersGameOverAndANewGameThatSaysNothing) {
    Start(1, 4);
    // A level rise of the only player is said without a name.
    EXPECT_EQ(Said([&] { session.Player(1).PlayerLevel = 5; }), QStringList{"Level 5"});
    EXPECT_EQ(Said([&] {
                  session.Player(1).PlayerBoard.GameOver = true;
                  session.GameState = GameState::Ended;
              }),
              QStringList{"Game over"});
    // A new game: the level falls back and the board is empty again.
    EXPECT_EQ(Said([&] { Start(1, 6); }), QStringList{});
    // From the title screen, nothing either.
    session.GameState = GameState::Title;
    EXPECT_EQ(Said([&] { Start(1, 9); }), QStringList{});
}

}  // namespace
}  // namespace quarrion::test
