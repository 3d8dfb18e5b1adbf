// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Two of SDL's virtual pads play a headless two-player game: no hardware,
// no display, no window. Skipped in a build without SDL2.
#include "control/pad_controls.h"
#include "control_fixture.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;
using B = PadButton;

class VirtualPads : public ControlTest {
protected:
    void SetUp() override {
        if (!GamepadSupportBuilt()) GTEST_SKIP() << "built without SDL2";
        GamepadOptions options;
        options.virtualOnly = true;  // whatever is plugged into the machine
        source = OpenGamepads(options);
        pads = std::make_unique<PadControls>(*source, game, session, window, clock);
        ASSERT_TRUE(pads->Available());
        session.players.PlayerCount = 2;
        game.NewGame(1);
        SetBoard(Rows(20, "............"), 1);
        SetBoard(Rows(20, "............"), 2);
        for (int p = 1; p <= 2; ++p) Place(Board(p), 5, 4, 5);
        pad1 = AttachVirtualPad();
        pad2 = AttachVirtualPad();
        ASSERT_TRUE(pad1 && pad2);
        pads->Poll();
        ASSERT_EQ(pads->PadCount(), 2);
    }

    void Press(VirtualPad& pad, PadButton b) {
        pad.SetButton(b, true);
        pads->Poll();
        pad.SetButton(b, false);
        pads->Poll();
    }
    Rows Piece(int p) { return BoardToRows(Board(p).PieceData, Board(p).PieceWidth); }

    std::unique_ptr<GamepadSource> source;
    std::unique_ptr<PadControls> pads;
    std::unique_ptr<VirtualPad> pad1, pad2;
};

TEST_F(VirtualPads, EachPadMovesTurnsAndDropsItsPlayersPiece) {
    Press(*pad1, B::Right);
    Press(*pad1, B::South);
    EXPECT_EQ(Board(1).PieceX, 5);
    EXPECT_EQ(Piece(1), (Rows{".5", "55", ".5"}));
    EXPECT_EQ(Board(2).PieceX, 4);
    EXPECT_EQ(Piece(2), (Rows{"555", ".5."}));

    pad2->SetAxis(PadAxis::LeftX, -30000);
    pads->Poll();
    pad2->SetAxis(PadAxis::LeftX, 0);
    pads->Poll();
    Press(*pad2, B::East);
    EXPECT_EQ(Board(2).PieceX, 3);
    EXPECT_EQ(Piece(2), (Rows{"5.", "55", "5."}));
    EXPECT_EQ(Board(1).PieceX, 5);

    // Player 1 drops to the floor; player 2's piece only falls at its pace.
    Press(*pad1, B::North);
    EXPECT_EQ(session.Player(1).DropMode, -1);
    Ticks(6);
    const Rows well = BoardToRows(Board(1).ScreenData, 12);
    EXPECT_EQ(Rows(well.end() - 3, well.end()), (Rows{"......5.....", ".....55.....", "......5....."}));
    EXPECT_EQ(BoardToRows(Board(2).ScreenData, 12)[19], "............");
    EXPECT_EQ(session.Player(1).PlayerScore, 2);

    Press(*pad2, B::Down);
    EXPECT_EQ(session.Player(2).DropMode, 3);
}

TEST_F(VirtualPads, TheKeyboardStillPlaysBesideThePads) {
    game.KeyDown('Z');  // player 2's Move Left
    Press(*pad2, B::Left);
    game.KeyDown(Vk::Right);  // player 1's Move Right
    Press(*pad1, B::Right);
    EXPECT_EQ(Board(2).PieceX, 2);
    EXPECT_EQ(Board(1).PieceX, 6);
}

TEST_F(VirtualPads, PullingOutAPadPausesTheGameAndStartResumesIt) {
    pad2.reset();
    pads->Poll();
    EXPECT_EQ(session.GameState, GameState::Paused);
    EXPECT_TRUE(window.pausedButton);
    EXPECT_EQ(pads->PadCount(), 1);

    Press(*pad1, B::Start);
    EXPECT_EQ(session.GameState, GameState::Running);
    // A pad plugged in again takes the free seat: player 2's.
    pad2 = AttachVirtualPad();
    pads->Poll();
    Press(*pad2, B::Right);
    EXPECT_EQ(Board(2).PieceX, 5);
    EXPECT_EQ(Board(1).PieceX, 4);
}

}  // namespace
}  // namespace quarrion::test
