// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control_fixture.h"
#include "platform/key_codes.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;

// Two players in a level-1 game on empty boards, each given the same piece, which the tests expect
// at PieceX 4, three wide, drawn as 5 in BoardToRows.
class Keys : public ControlTest {
protected:
    void SetUp() override {
        session.players.PlayerCount = 2;
        game.NewGame(1);
        SetBoard(Rows(20, "............"), 1);
        SetBoard(Rows(20, "............"), 2);
        Place(Board(1), 5, 4, 5);
        Place(Board(2), 5, 4, 5);
    }
};

// dx is the expected change of PieceX from 4, and drop is the player's expected DropMode after the
// key: 3 after a drop key, else 0.
struct BindingCase {
    int key, player;
    int dx;
    int width;  // after the key: 2 when turned
    int drop;
};

class DefaultBindings : public Keys, public ::testing::WithParamInterface<BindingCase> {};

// Only the pressing player's piece may change; the other stays at x 4 and three wide, so a binding
// read for the wrong player fails here.
TEST_P(DefaultBindings, MoveOnlyTheirPlayersPiece) {
    const BindingCase& c = GetParam();
    game.KeyDown(c.key);
    EXPECT_EQ(Board(c.player).PieceX, 4 + c.dx);
    EXPECT_EQ(Board(c.player).PieceWidth, c.width);
    EXPECT_EQ(session.Player(c.player).DropMode, c.drop);
    const int other = OtherPlayer(c.player);
    EXPECT_EQ(Board(other).PieceX, 4);
    EXPECT_EQ(Board(other).PieceWidth, 3);
}

// Default keys: player 1 the arrows, player 2 Z C S X. A turn key makes the three-wide piece two
// wide; a drop key sets DropMode 3.
INSTANTIATE_TEST_SUITE_P(BothPlayers, DefaultBindings,
                         ::testing::Values(BindingCase{Vk::Left, 1, -1, 3, 0}, BindingCase{Vk::Right, 1, 1, 3, 0},
                                           BindingCase{Vk::Up, 1, 0, 2, 0}, BindingCase{Vk::Down, 1, 0, 3, 3},
                                           BindingCase{'Z', 2, -1, 3, 0}, BindingCase{'C', 2, 1, 3, 0},
                                           BindingCase{'S', 2, 0, 2, 0}, BindingCase{'X', 2, 0, 3, 3}));

TEST_F(Keys, RotateRightTurnsClockwise) {
    // RotateRight has no default key here, so the test binds R to it first.
    session.Player(1).KeyBindings[RotateRight] = 'R';
    game.KeyDown('R');
    // ### / .#. turned clockwise points left: .# / ## / .#
    EXPECT_EQ(BoardToRows(Board().PieceData, 2), (Rows{".5", "55", ".5"}));
}

TEST_F(Keys, RotateRightTurnsTheOtherWayUnderAntiGravity) {
    // The well is shown upside down, so the player still sees a clockwise turn.
    session.Player(1).KeyBindings[RotateRight] = 'R';
    session.options.UpsideDown = true;
    game.KeyDown('R');
    EXPECT_EQ(BoardToRows(Board().PieceData, 2), (Rows{"5.", "55", "5."}));
}

TEST_F(Keys, FirstMatchingControlWinsAndDropToFloorLocksTheKeys) {
    // The piece goes from x 4 to 3 and stays three wide, so Move Left, checked first, takes the
    // key and the turn never happens. With DropMode -1 the next key is ignored and x stays 3.
    session.Player(1).KeyBindings[RotateLeft] = Vk::Left;  // the same key as Move Left
    game.KeyDown(Vk::Left);
    EXPECT_EQ(Board().PieceX, 3);
    EXPECT_EQ(Board().PieceWidth, 3);
    session.Player(1).DropMode = -1;
    game.KeyDown(Vk::Right);
    EXPECT_EQ(Board().PieceX, 3);
}

TEST_F(Keys, DropsAreIgnoredRightAfterAFix) {
    // Set by hand: Down then leaves DropMode at 0, while Left still moves the piece from 4 to 3.
    game.PieceFixedThisTick = true;
    game.KeyDown(Vk::Down);
    EXPECT_EQ(session.Player(1).DropMode, 0);
    game.KeyDown(Vk::Left);  // moving still works
    EXPECT_EQ(Board().PieceX, 3);
}

TEST_F(Keys, KeysActWhilePausedButNotInADemo) {
    // Paused, Right still moves the piece from 4 to 5; in a demo (NewGame(-1)) the same key leaves
    // x where it was.
    game.SetGameState(GameState::Paused);
    game.KeyDown(Vk::Right);
    EXPECT_EQ(Board().PieceX, 5);
    game.NewGame(-1);
    const int x = Board().PieceX;
    game.KeyDown(Vk::Right);
    EXPECT_EQ(Board().PieceX, x);
}

TEST_F(Keys, FinishedPlayerIgnoresKeys) {
    Board(1).GameOver = true;
    game.KeyDown(Vk::Left);
    EXPECT_EQ(Board(1).PieceX, 4);
}

TEST_F(Keys, BossKeyMinimisesAfterBufferingTheLetter) {
    session.players.BossKey = 'B';
    // The letter is added to TypedKeys before the window is minimised, so it stays in the buffer.
    game.KeyDown('B');
    EXPECT_EQ(window.minimised, 1);
    EXPECT_EQ(game.TypedKeys, "B");
}

TEST_F(Keys, TypedLettersBuffer) {
    // Traced from the cases: a space is left out without clearing the buffer; 37, 120 or
    // Vk::Unknown clear what was typed; of twelve letters only the last ten are kept.
    struct Case {
        std::vector<int> keys;
        const char* buffer;
    } cases[] = {
        {{'A', 'B', 32, 'C'}, "ABC"},
        {{'A', 'B', 37, 'C'}, "C"},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}, "CDEFGHIJKL"},
        {{'A', 120}, ""},
        {{'A', 'B', Vk::Unknown, 'C'}, "C"},
    };
    for (const Case& c : cases) {
        // The controller keeps TypedKeys across cases, so it is cleared before each one.
        game.TypedKeys.clear();
        for (int k : c.keys) game.KeyDown(k);
        EXPECT_EQ(game.TypedKeys, c.buffer);
    }
}

TEST_F(Keys, AKeyWithoutACodeOfItsOwnBreaksACheatWordAndMovesNothing) {
    // "M N Q Y B , M R" and F9: the comma comes between the letters.
    Type("MNQYB");
    // Vk::Unknown clears the buffer, so the letters around it never form one word; F9 then shows
    // no prompt and the level stays 1.
    game.KeyDown(Vk::Unknown);
    Type("MR");
    game.KeyDown(Vk::F9);
    EXPECT_TRUE(prompts.shown.isEmpty()) << "no level box";
    EXPECT_EQ(session.Player(1).PlayerLevel, 1);
    // Nothing is bound to it, not even by "no key" (0) or the boss key.
    session.players.BossKey = 0;
    game.KeyDown(Vk::Unknown);
    EXPECT_EQ(window.minimised, 0);
    // Neither player's piece moved, turned or started dropping.
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(Board(p).PieceX, 4);
        EXPECT_EQ(Board(p).PieceWidth, 3);
        EXPECT_EQ(session.Player(p).DropMode, 0);
    }
}

}  // namespace
}  // namespace quarrion::test
