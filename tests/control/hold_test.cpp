// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Holding a piece: the swap, the once-per-piece rule, the orientation a held
// piece comes back in, and who may hold.
#include "control_fixture.h"

namespace quarrion::test {
namespace {

class HoldTest : public ControlTest {
protected:
    void SetUp() override {
        session.options.HoldPiece = true;
        session.Player(1).KeyBindings[Hold] = 'H';
        session.Player(2).KeyBindings[Hold] = 'J';
        game.NewGame(0);
        SetBoard(std::vector<std::string>(20, "............"));
    }
    // The piece in play is k, the next one n.
    void Pieces(int k, int n, int p = 1) {
        Board(p).SetNextPieceNumber(k);
        Board(p).NextPiece();
        Board(p).SetNextPieceNumber(n);
    }
    // Drops the piece to the floor and ticks until it has landed.
    void Land(int p = 1) {
        game.PlayerControl(p, DropToFloor);
        for (int t = 0; t < 60 && !game.PieceFixedThisTick; ++t) game.Tick();
        ASSERT_TRUE(game.PieceFixedThisTick);
    }
    // Whether player p's piece is piece k in its table orientation, just
    // above the middle of the well.
    ::testing::AssertionResult Starting(int k, int p = 1) {
        GameData fresh(&session);
        fresh.SetNextPieceNumber(k);
        fresh.NextPiece();
        const GameData& b = Board(p);
        if (b.PieceNumber != k || b.PieceData != fresh.PieceData || b.PieceWidth != fresh.PieceWidth ||
            b.PieceX != fresh.PieceX || b.PieceY != fresh.PieceY) {
            return ::testing::AssertionFailure() << "piece " << b.PieceNumber << " at " << b.PieceX << ","
                                                 << b.PieceY << " width " << b.PieceWidth;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(HoldTest, TheFirstHoldTakesTheNextPieceInAndANewOneIsChosen) {
    Pieces(3, 5);
    Ticks(30);
    screen.calls.clear();
    game.KeyDown('H');
    EXPECT_EQ(session.Player(1).HeldPiece, 3);
    EXPECT_TRUE(Starting(5));
    EXPECT_NE(Board().NextPieceNumber(), 0);
    EXPECT_TRUE(std::find(screen.calls.begin(), screen.calls.end(), "held 1") != screen.calls.end());
    EXPECT_TRUE(std::find(screen.calls.begin(), screen.calls.end(), "preview 1 erase") != screen.calls.end());
}

TEST_F(HoldTest, APieceOnceHeldIsHeldAgainOnlyAfterALanding) {
    Pieces(3, 5);
    game.KeyDown('H');  // 3 held, 5 in play
    Board().SetNextPieceNumber(2);
    game.KeyDown('H');  // refused: 5 came from the hold's turn
    EXPECT_EQ(session.Player(1).HeldPiece, 3);
    EXPECT_EQ(Board().PieceNumber, 5);
    Land();  // 5 lands; 2 comes in
    EXPECT_EQ(Board().PieceNumber, 2);
    game.KeyDown('H');  // 2 held, 3 back
    EXPECT_EQ(session.Player(1).HeldPiece, 2);
    EXPECT_TRUE(Starting(3));
    game.KeyDown('H');
    EXPECT_EQ(session.Player(1).HeldPiece, 2) << "once per piece";
}

// Turned and moved before it was held, a piece comes back as it first
// came in: its table orientation, at the top in the middle.
TEST_F(HoldTest, AHeldPieceComesBackInItsStartingOrientation) {
    for (bool upsideDown : {false, true}) {
        SCOPED_TRACE(upsideDown ? "anti-gravity" : "normal");
        session.options.UpsideDown = upsideDown;
        game.NewGame(0);
        Pieces(4, 6);
        Ticks(40);
        game.KeyDown(Vk::Up);
        game.KeyDown(Vk::Left);
        game.KeyDown(Vk::Left);
        game.KeyDown('H');  // 4 held
        Land();
        Pieces(7, 1);
        game.KeyDown('H');  // 4 back
        EXPECT_TRUE(Starting(4));
        EXPECT_EQ(session.Player(1).HeldPiece, 7);
    }
}

// Nothing is held without the option, in the demo (the computer never
// holds), once a piece drops to the floor, or for a player who is not
// playing; each of two players holds for themselves.
TEST_F(HoldTest, WhoMayHold) {
    session.options.HoldPiece = false;
    Pieces(3, 5);
    game.KeyDown('H');
    EXPECT_EQ(session.Player(1).HeldPiece, 0);
    EXPECT_EQ(Board().PieceNumber, 3);

    session.options.HoldPiece = true;
    game.NewGame(-1);
    Pieces(3, 5);
    game.KeyDown('H');
    game.PlayerControl(1, Hold);
    EXPECT_EQ(session.Player(1).HeldPiece, 0) << "the demo";

    game.NewGame(0);
    Pieces(3, 5);
    game.PlayerControl(1, DropToFloor);
    game.KeyDown('H');
    EXPECT_EQ(session.Player(1).HeldPiece, 0) << "dropping to the floor";

    game.KeyDown('J');
    EXPECT_EQ(session.Player(2).HeldPiece, 0) << "one player";

    session.players.PlayerCount = 2;
    game.NewGame(0);
    Pieces(3, 5, 1);
    Pieces(6, 7, 2);
    game.KeyDown('J');
    EXPECT_EQ(session.Player(2).HeldPiece, 6);
    EXPECT_EQ(session.Player(1).HeldPiece, 0);
    game.PlayerControl(1, Hold);  // a pad
    EXPECT_EQ(session.Player(1).HeldPiece, 3);
}

TEST_F(HoldTest, ANewGameStartsWithNothingHeld) {
    Pieces(3, 5);
    game.KeyDown('H');
    ASSERT_EQ(session.Player(1).HeldPiece, 3);
    game.NewGame(0);
    EXPECT_EQ(session.Player(1).HeldPiece, 0);
    Pieces(2, 5);
    game.KeyDown('H');
    EXPECT_EQ(session.Player(1).HeldPiece, 2) << "the new game's first piece may be held";
}

}  // namespace
}  // namespace quarrion::test
