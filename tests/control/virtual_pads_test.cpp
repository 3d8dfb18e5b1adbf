// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Two of SDL's virtual pads play a headless two-player game: no hardware,
// no display, no window. Skipped in a build without SDL2.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "control/pad_controls.h"
#include "control/setup_dialogs.h"
#include "control_fixture.h"
#include "dialogs/gamepads_dlg.h"
#include "qt_app.h"
#include "widget_checks.h"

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
        // What the window does at its start: with nothing stored in
        // [Gamepads], the pads play as they always have.
        pads->SetSetups(ReadPadSetups(io));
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
    void Push(VirtualPad& pad, PadAxis axis, int value) {
        pad.SetAxis(axis, value);
        pads->Poll();
        pad.SetAxis(axis, 0);
        pads->Poll();
    }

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

const Rows Unturned{"555", ".5."};
const Rows TurnedClockwise{".5", "55", ".5"};

TEST_F(VirtualPads, ARemappedInputDoesItsControlAndTheOldOneNoLonger) {
    session.options.HoldPiece = true;
    PadSetups setups = pads->Setups();
    setups[0].controls[RotateRight] = {PadInput::Button(B::West)};
    setups[0].controls[QuickDrop] = {PadInput::Stick(PadAxis::LeftY, 1)};
    setups[0].controls[Hold] = {PadInput::Button(B::RightShoulder)};
    ApplyGamepads(io, *pads, setups);
    EXPECT_EQ(ReadPadSetups(io), setups);

    Press(*pad1, B::South);
    EXPECT_EQ(Piece(1), Unturned);
    Press(*pad1, B::West);
    EXPECT_EQ(Piece(1), TurnedClockwise);
    Press(*pad1, B::Down);  // the old quick drop
    EXPECT_EQ(session.Player(1).DropMode, drop::NormalFall);
    Push(*pad1, PadAxis::LeftY, 30000);
    EXPECT_EQ(session.Player(1).DropMode, drop::QuickDropTicks);
    EXPECT_EQ(session.Player(1).HeldPiece, 0);
    Press(*pad1, B::RightShoulder);
    EXPECT_NE(session.Player(1).HeldPiece, 0);

    // Player 2 keeps the defaults.
    Press(*pad2, B::West);
    EXPECT_EQ(Piece(2), Unturned);
    Press(*pad2, B::South);
    EXPECT_EQ(Piece(2), TurnedClockwise);
    Press(*pad2, B::RightShoulder);
    EXPECT_EQ(session.Player(2).HeldPiece, 0);
}

TEST_F(VirtualPads, APadChosenByNamePlaysForItsPlayerWhateverTheOrder) {
    pad1.reset();
    pad2.reset();
    pads->Poll();
    ASSERT_EQ(pads->PadCount(), 0);
    PadSetups setups = pads->Setups();
    setups[0].padName = "Beta pad";
    setups[1].padName = "Alpha pad";
    pads->SetSetups(setups);

    auto alpha = AttachVirtualPad("Alpha pad");
    pads->Poll();
    auto other = AttachVirtualPad("Gamma pad");  // chosen by nobody: no seat is free for it
    pads->Poll();
    auto beta = AttachVirtualPad("Beta pad");
    pads->Poll();
    ASSERT_TRUE(alpha && beta && other);
    EXPECT_EQ(pads->ConnectedPadNames(), (std::vector<std::string>{"Alpha pad", "Gamma pad", "Beta pad"}));
    game.SetGameState(GameState::Running);

    Press(*alpha, B::Right);
    EXPECT_EQ(Board(2).PieceX, 5);
    EXPECT_EQ(Board(1).PieceX, 4);
    Press(*beta, B::Left);
    EXPECT_EQ(Board(1).PieceX, 3);
    Press(*other, B::Left);
    EXPECT_EQ(Board(1).PieceX, 3);
    EXPECT_EQ(Board(2).PieceX, 5);

    // Back to the order they were plugged in: Alpha, then Gamma.
    ApplyGamepads(io, *pads, {DefaultPadSetup(), DefaultPadSetup()});
    Press(*alpha, B::Right);
    EXPECT_EQ(Board(1).PieceX, 4);
    Press(*other, B::Right);
    EXPECT_EQ(Board(2).PieceX, 6);
    Press(*beta, B::Right);
    EXPECT_EQ(Board(1).PieceX, 4);
    EXPECT_EQ(Board(2).PieceX, 6);
}

class PadDialog : public VirtualPads {
protected:
    void SetUp() override {
        VirtualPads::SetUp();
        if (IsSkipped()) return;
        EnsureApp();
        session.Player(1).PlayerName = "Anna";
        session.Player(2).PlayerName = "Bob";
    }
    void Open(const PadSetups& setups) {
        dialog = std::make_unique<GamepadsDlg>(session, setups, *pads, prompts);
        ShowActive(*dialog);
    }
    QString Shown(int row) { return Child<QLabel>(*dialog, "lblPadInput", row)->text(); }
    void Select(int player, Control c) {
        QTest::mouseClick(Child<QPushButton>(*dialog, "cmdSelect", (player - 1) * ControlCount + c), Qt::LeftButton);
    }
    void Click(const char* name) { QTest::mouseClick(Child<QPushButton>(*dialog, QLatin1String(name)), Qt::LeftButton); }

    std::unique_ptr<GamepadsDlg> dialog;
};

TEST_F(PadDialog, ShowsEachControlsInputsAndThePadsThere) {
    Open(pads->Setups());
    const QStringList expected{"D-pad Left, Stick Left", "D-pad Right, Stick Right", "East Button", "South Button",
                               "D-pad Down", "D-pad Up, North Button", "(None)"};
    for (int row = 0; row < PadControlRowCount; ++row) EXPECT_EQ(Shown(row), expected[row % ControlCount]) << row;
    QComboBox* list = Child<QComboBox>(*dialog, "cmbPad", 1);
    ASSERT_EQ(list->count(), 2);  // two pads of one name are listed once
    EXPECT_EQ(list->itemText(0), "The order they are plugged in");
    EXPECT_EQ(list->itemText(1), QString::fromLatin1(VirtualPadName.data(), int(VirtualPadName.size())));
    EXPECT_EQ(Child<QGroupBox>(*dialog, "fraPlayer", 1)->title(), "Bob");
}

TEST_F(PadDialog, APressOnAPadIsCapturedForTheControl) {
    Open(pads->Setups());
    Select(1, RotateRight);
    ASSERT_TRUE(dialog->capturing());
    Press(*pad2, B::West);  // any pad may set any player's control
    EXPECT_FALSE(dialog->capturing());
    EXPECT_EQ(Shown(RotateRight), "West Button");
    EXPECT_EQ(Piece(2), Unturned);  // the press went to the dialog, not the game

    // A press that another control of the player has is refused, and so
    // are Start and Back; the capture goes on until one is taken.
    Select(1, Hold);
    Press(*pad1, B::East);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              "East Button is already used for Rotate Left.\nYou can only use each button for one control.");
    EXPECT_TRUE(dialog->capturing());
    Press(*pad1, B::Start);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_TRUE(prompts.shown[1].text.startsWith("Sorry, you cannot use this button"));
    EXPECT_EQ(session.GameState, GameState::Running);
    Push(*pad1, PadAxis::LeftY, -30000);
    EXPECT_FALSE(dialog->capturing());
    EXPECT_EQ(Shown(Hold), "Stick Up");
    // Player 2's controls are their own: the same button is free there.
    Select(2, Hold);
    Press(*pad1, B::West);
    EXPECT_EQ(Shown(ControlCount + Hold), "West Button");

    // Escape leaves a control as it was; Delete leaves it without any.
    Select(1, QuickDrop);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->capturing());
    EXPECT_EQ(Shown(QuickDrop), "D-pad Down");
    Select(1, DropToFloor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Shown(DropToFloor), "(None)");
    EXPECT_EQ(prompts.shown.size(), 2);

    Child<QComboBox>(*dialog, "cmbPad", 0)->setCurrentIndex(1);
    // Enter is OK's, also where the focus is on a Select button.
    Select(1, MoveRight);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), Child<QPushButton>(*dialog, "cmdSelect", MoveRight));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog->capturing());
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    PadSetups expected{DefaultPadSetup(), DefaultPadSetup()};
    expected[0].padName = VirtualPadName;
    expected[0].controls[RotateRight] = {PadInput::Button(B::West)};
    expected[0].controls[Hold] = {PadInput::Stick(PadAxis::LeftY, -1)};
    expected[0].controls[DropToFloor] = {};
    expected[1].controls[Hold] = {PadInput::Button(B::West)};
    EXPECT_EQ(dialog->answer(), expected);
    // Closed, the dialog hears no more: the pads play again.
    Press(*pad2, B::South);
    EXPECT_EQ(Piece(2), TurnedClockwise);
}

// With no pad plugged in, Select says so instead of waiting for a press
// that cannot come; a pad plugged in while the dialog is open is waited for.
TEST_F(PadDialog, SelectWithoutAPadSaysSoAndDoesNotWait) {
    pad1.reset();
    pad2.reset();
    pads->Poll();
    ASSERT_EQ(pads->PadCount(), 0);
    Open(pads->Setups());
    Select(1, RotateRight);
    EXPECT_FALSE(dialog->capturing());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "No gamepad is connected. Plug one in, then choose Select again.");
    pad1 = AttachVirtualPad();
    pads->Poll();
    Select(1, RotateRight);
    EXPECT_TRUE(dialog->capturing());
    EXPECT_EQ(prompts.shown.size(), 1);
}

TEST_F(PadDialog, RestoreDefaultsPutsBackTheLayoutAndThePadOrder) {
    PadSetups setups{DefaultPadSetup(), DefaultPadSetup()};
    setups[0].padName = "Far away pad";
    setups[0].controls[MoveLeft] = {PadInput::Button(B::West)};
    setups[1].controls[Hold] = {PadInput::Button(B::LeftShoulder)};
    Open(setups);
    QComboBox* list = Child<QComboBox>(*dialog, "cmbPad", 0);
    EXPECT_EQ(list->currentText(), "Far away pad (not connected)");
    EXPECT_EQ(Shown(MoveLeft), "West Button");
    EXPECT_EQ(Shown(ControlCount + Hold), "Left Shoulder");
    Click("cmdDefaults");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Shown(MoveLeft), "D-pad Left, Stick Left");
    EXPECT_EQ(Shown(ControlCount + Hold), "(None)");
    EXPECT_EQ(dialog->shownSetups(), (PadSetups{DefaultPadSetup(), DefaultPadSetup()}));
    // Cancel keeps nothing of it.
    Click("cmdCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(pads->Setups(), (PadSetups{DefaultPadSetup(), DefaultPadSetup()}));
}

}  // namespace
}  // namespace quarrion::test
