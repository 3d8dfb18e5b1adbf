// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "control/setup_dialogs.h"
#include "control/startup.h"
#include "dialogs/players_dlg.h"
#include "render/renderer.h"
#include "game_window_fixture.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

// Tests of the players dialog that drive it as a player would. The fixture opens the real main
// window and names the two players. Open builds a new PlayersDlg over the session and the fake
// prompts, with the main form as parent, and shows it as the active window. Type replaces a box's
// text through focus and key clicks. Each test checks one of these: what the dialog shows, the
// warning the fake prompts record when OK is refused, the answer given on acceptance, or how that
// answer changes a running game and the stored settings.
const QString NoName = QStringLiteral("Please provide names for both players.");
const QString SameName = QStringLiteral("Please choose a different name for each player.");
// The window colour the dialog is expected to take once the secret word is left in a name box.
const QColor LightBlue(0x80, 0x80, 0xFF);

class PlayersDlgTest : public GameWindowTest {
protected:
    // The window must be open before the names are set, because session() reaches through the
    // form, which stays null until OpenWindow runs.
    PlayersDlgTest() {
        OpenWindow();
        session().Player(1).PlayerName = "Anna";
        session().Player(2).PlayerName = "Bob";
    }
    void Open() {
        // Assigning the pointer destroys the previous dialog, so each loop pass gets a new dialog
        // that reads the session's current names and sides.
        dialog = std::make_unique<PlayersDlg>(session(), prompts, form.get());
        ShowActive(*dialog);
    }
    // Index 0 is the first player's control and index 1 the second's; this holds for boxes,
    // options and labels.
    QLineEdit* Box(int i) { return Child<QLineEdit>(*dialog, "txtPlayer", i); }
    QRadioButton* Option(int i) { return Child<QRadioButton>(*dialog, "optPosition", i); }
    // Types into a box as the player would, replacing what it held.
    void Type(int box, const QString& text) {
        // Focus comes first so the key events reach this box, and so that moving away later counts
        // as a loss of focus, which is what trims the text.
        Box(box)->setFocus();
        Box(box)->selectAll();
        QTest::keyClick(Box(box), Qt::Key_Delete);
        QTest::keyClicks(Box(box), text);
    }
    void ClickOk() { QTest::mouseClick(Child<QPushButton>(*dialog, "cmdOK"), Qt::LeftButton); }

    std::unique_ptr<PlayersDlg> dialog;
};

TEST_F(PlayersDlgTest, OpensWithTheNamesAndSides) {
    for (const bool reversed : {false, true}) {
        // When reversed is true, the second option must start checked; both settings are tried on
        // a new dialog.
        SetPlayerSides(session(), reversed);
        Open();
        EXPECT_EQ(dialog->windowTitle(), "Players");
        EXPECT_EQ(dialog->parentWidget(), form.get());
        EXPECT_EQ(Box(0)->text(), "Anna");
        EXPECT_EQ(Box(1)->text(), "Bob");
        EXPECT_EQ(Option(0)->isChecked(), !reversed);
        EXPECT_EQ(Option(1)->isChecked(), reversed);
    }
    // The 24-character limit is what test 82 relies on when it cuts a longer name.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Box(i)->maxLength(), 24);
    EXPECT_EQ(Box(0)->toolTip(), "Name of first player");
    EXPECT_EQ(Box(1)->toolTip(), "Name of second player");
    EXPECT_EQ(Child<QLabel>(*dialog, "lblPlayer", 0)->text(), "First player:");
    EXPECT_EQ(Child<QLabel>(*dialog, "lblPlayer", 1)->text(), "Second player:");
    EXPECT_EQ(Child<QGroupBox>(*dialog, "fraNames")->title(), "Player names");
    EXPECT_EQ(Child<QGroupBox>(*dialog, "fraPositions")->title(), "Player positions");
    EXPECT_EQ(Option(0)->text(), "First player on left, second player on right");
    EXPECT_EQ(Option(1)->text(), "Second player on left, first player on right");
    EXPECT_EQ(Child<QPushButton>(*dialog, "cmdOK")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>(*dialog, "cmdCancel")->text(), "Cancel");
    ExpectFixedDialog(*dialog);
}

TEST_F(PlayersDlgTest, NamesAreTrimmedWhenTheBoxLosesFocus) {
    Open();
    Type(0, "  Jo Ann  ");
    EXPECT_EQ(Box(0)->text(), "  Jo Ann  ");  // not while typing
    QTest::keyClick(Box(0), Qt::Key_Tab);
    EXPECT_FALSE(Box(0)->hasFocus());
    EXPECT_EQ(Box(0)->text(), "Jo Ann");
    // For example, 30 'x' characters typed into a box limited to 24 leave exactly 24 in it.
    Type(1, QString(30, 'x'));
    EXPECT_EQ(Box(1)->text(), QString(24, 'x'));
}

// Each case must be refused with one warning: an empty or blank name gives NoName, and names that
// match once case and outer spaces are ignored give SameName.
TEST_F(PlayersDlgTest, OkRefusesMissingAndEqualNames) {
    struct Case {
        const char* first;
        const char* second;
        QString message;
    } cases[] = {
        {"", "Bob", NoName},   {"Anna", "", NoName},      {"   ", "Bob", NoName},  // spaces only are no name
        {"Anna", "ANNA", SameName}, {"anna", " Anna ", SameName},
    };
    for (const Case& c : cases) {
        // The list is cleared so each case counts only its own warning.
        prompts.shown.clear();
        Open();
        Type(0, c.first);
        Type(1, c.second);
        ClickOk();
        // The typed pair is printed so a failure shows which case broke; ASSERT stops before
        // shown[0] is read from an empty list.
        ASSERT_EQ(prompts.shown.size(), 1) << c.first << '/' << c.second;
        EXPECT_EQ(prompts.shown[0].text, c.message);
        EXPECT_EQ(prompts.shown[0].title, "Quarrion");
        EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
        EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::Ok);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        // The first box holds its trimmed text because Type(1) took the focus away from it.
        EXPECT_EQ(Box(0)->text(), QString::fromUtf8(c.first).trimmed());  // what was typed stays
    }
}

TEST_F(PlayersDlgTest, OkAnswersTheTidiedNamesAndTheSides) {
    struct Case {
        const char* first;
        const char* second;
        bool reversed;
        PlayersAnswer answer;
    } cases[] = {{"Anna", "Anna 2", false, {{"Anna", "Anna 2"}, false}}, {"  Zed ", "Bob", true, {{"Zed", "Bob"}, true}}};
    for (const Case& c : cases) {
        Open();
        Type(0, QString::fromUtf8(c.first));
        Type(1, QString::fromUtf8(c.second));
        Option(c.reversed ? 1 : 0)->click();
        ClickOk();
        EXPECT_TRUE(prompts.shown.isEmpty());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->answer(), c.answer);
    }
}

TEST_F(PlayersDlgTest, SidesSwapAtOnceWithoutARestartAndStayStored) {
    // A practise game for two players; the animation timer is stopped so the score and board do
    // not change during the test.
    StartGame(0, 2);
    Session& s = session();
    s.Player(1).PlayerScore = 1234;
    const std::string board = s.Player(1).PlayerBoard.ScreenData;
    const int well1 = form->renderer().layout().Well(1).WellLeft, well2 = form->renderer().layout().Well(2).WellLeft;
    const int panel1 = form->renderer().layout().Well(1).PanelLeft, panel2 = form->renderer().layout().Well(2).PanelLeft;
    // Before the swap, player 1's well lies left of player 2's, so the checks after ApplyPlayers
    // prove that the two positions were exchanged.
    ASSERT_LT(well1, well2);
    const QImage before = form->renderer().windowImage().copy();

    Open();
    Option(1)->click();
    ClickOk();
    // The sides are applied to the game that is running, and the wells and panels are expected to
    // trade places without a new game.
    ApplyPlayers(s, io, form->renderer(), dialog->answer());
    EXPECT_EQ(form->renderer().layout().Well(1).WellLeft, well2);
    EXPECT_EQ(form->renderer().layout().Well(2).WellLeft, well1);
    EXPECT_EQ(form->renderer().layout().Well(1).PanelLeft, panel2);
    EXPECT_EQ(form->renderer().layout().Well(2).PanelLeft, panel1);
    EXPECT_NE(form->renderer().windowImage(), before);
    // The same game goes on.
    EXPECT_EQ(s.Player(1).PlayerScore, 1234);
    EXPECT_EQ(s.Player(1).PlayerBoard.ScreenData, board);
    EXPECT_EQ(s.Player(1).PlayerLevel, 0);

    // The next start of the program reads the sides back.
    Session next;
    // A new Session loaded from the same store shows that the swap was saved: player 2 on the
    // left, player 1 on the right.
    LoadSettings(next, io, true);
    EXPECT_EQ(next.players.LeftPlayer, 2);
    EXPECT_EQ(next.players.RightPlayer, 1);
}

TEST_F(PlayersDlgTest, CancelChangesNothing) {
    // Both the Cancel button and the Escape key must reject the dialog even after a name and the
    // sides were changed.
    for (const bool escape : {false, true}) {
        Open();
        Type(0, "Carl");
        Option(1)->click();
        if (escape) {
            // Escape pressed while a box has focus reaches the dialog and rejects it, just as
            // Cancel does.
            QTest::keyClick(Box(0), Qt::Key_Escape);
        } else {
            QTest::mouseClick(Child<QPushButton>(*dialog, "cmdCancel"), Qt::LeftButton);
        }
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(PlayersDlgTest, TheSecretWordTurnsTheDialogLightBlue) {
    // Lower case, upper case and mixed case with outer spaces must all count, so the check ignores
    // case and trims first.
    for (const char* typed : {"nocdeksdh", "NOCDEKSDH", "  NoCdEkSdH  "}) {
        Open();
        const QColor usual = dialog->palette().color(QPalette::Window);
        Type(1, QString::fromUtf8(typed));
        EXPECT_EQ(dialog->palette().color(QPalette::Window), usual) << typed;  // not while typing
        // Moving the focus to the other box is the step that makes the dialog test the word.
        Box(0)->setFocus();
        EXPECT_EQ(dialog->palette().color(QPalette::Window), LightBlue) << typed;
        EXPECT_TRUE(dialog->autoFillBackground());
        ClickOk();  // and it is a name like any other
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << typed;
        // The answer keeps the spelling that was typed, trimmed but with its case unchanged.
        EXPECT_EQ(QString::fromStdString(dialog->answer().names[1]), QString::fromUtf8(typed).trimmed());
    }
    Open();
    // A longer word that starts with the secret word does not change the colour.
    Type(1, "nocdeksdh2");
    Box(0)->setFocus();
    EXPECT_NE(dialog->palette().color(QPalette::Window), LightBlue);
}

TEST_F(PlayersDlgTest, LaidOutWithoutClipping) {
    // Twenty-four 'W' characters are a name of the widest letters at the full length.
    session().Player(1).PlayerName = std::string(24, 'W');
    session().Player(2).PlayerName = "Bob";
    Open();
    ExpectNothingClipped(*dialog);
    auto* label0 = Child<QLabel>(*dialog, "lblPlayer", 0);
    auto* label1 = Child<QLabel>(*dialog, "lblPlayer", 1);
    // The labels line up on their right edges and the boxes on their left edges, forming two
    // columns.
    EXPECT_EQ(RightEdge(*dialog, label0), RightEdge(*dialog, label1));
    EXPECT_EQ(LeftEdge(*dialog, Box(0)), LeftEdge(*dialog, Box(1)));
    // A whole name of wide letters fits in its box.
    EXPECT_GE(Box(0)->width(), Box(0)->fontMetrics().horizontalAdvance(QString(24, 'W')));
    SaveScreenshot(*dialog, "players");
}

}  // namespace
}  // namespace quarrion::test
