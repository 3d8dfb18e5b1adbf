// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "control/key_bindings.h"
#include "dialogs/controls_dlg.h"
#include "platform/key_codes.h"
#include "game_window_fixture.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

// Drives the Controls dialog as a player would and checks what it shows and answers. The fixture
// gives every test a session with the default keys and two named players. Open builds a new dialog
// from that session and FakePrompts, so any session change must come before it. Helpers click a
// Select button to start capturing, then send keys to the focused widget (with native codes) or to
// the window (with time stamps). Tests then read the lists, the capture state, the recorded
// prompts and the dialog's result or answer.
const QString CannotUse = QStringLiteral("Sorry, you cannot use this key.");
// Both warnings are compared word for word, so rewording them in the dialog breaks these tests;
// CannotUse comes while capturing a key the dialog refuses, OnlyOnce when OK finds one key on two
// lists.
const QString OnlyOnce = QStringLiteral("You can only use each key for one control.");

class ControlsDlgTest : public ::testing::Test {
protected:
    // Runs before every test; tests that loop over cases change the session and call Open again
    // rather than rebuild the fixture.
    ControlsDlgTest() {
        EnsureApp();
        SetDefaultKeys(session);
        session.Player(1).PlayerName = "Anna";
        session.Player(2).PlayerName = "Bob";
    }

    void Open() {
        // Replacing the unique_ptr destroys the dialog from an earlier case, so looping tests
        // always read the dialog just built from the current session.
        dialog = std::make_unique<ControlsDlg>(session, prompts);
        ShowActive(*dialog);
    }
    // Lists are numbered as in BuiltInKeys: player 1's controls first, player 2's from
    // ControlCount on, and the boss key's at BossKeyList.
    QComboBox* List(int i) { return Child<QComboBox>(*dialog, "cmbControl", i); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(*dialog, QLatin1String(name)); }
    QStringList Shown() {
        QStringList names;
        for (int i = 0; i < ControlListCount; ++i) names.append(List(i)->currentText());
        return names;
    }
    void Select(int i) { QTest::mouseClick(Child<QPushButton>(*dialog, "cmdSelect", i), Qt::LeftButton); }
    // A key pressed where the focus is, as the player would press it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // While capturing, focus sits on the picSelect frame, so the key goes where a real press
        // would go and not to a list or button.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // A key as the X11 and Wayland platforms deliver it, with the xkb key
    // code and the keysym of what it types (QTest cannot set those).
    void PressNative(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, quint32 keysym) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, keysym, 0);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

    // A key event as the desktop delivers it: to the dialog's window, with
    // the key's scan code and the desktop's time stamp.
    void ToWindow(QEvent::Type type, Qt::Key key, quint32 scanCode, quint64 time, bool autoRepeat = false) {
        // Return and Space get the text they type; every other key is sent with none.
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r")
                             : key == Qt::Key_Space ? QStringLiteral(" ")
                                                    : QString();
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text, autoRepeat);
        // The time stamp is what lets repeats be told apart: a release and a press sharing one
        // time come from a key still held.
        event.setTimestamp(time);
        // Sent to the window rather than the focused widget, so the event takes the window's own
        // path to the focus widget, as input from the desktop does.
        QApplication::sendEvent(dialog->windowHandle(), &event);
    }
    // What an X server sends while a key is held: a release and a press
    // with one time stamp, some marked as repeats and some not.
    void Repeats(Qt::Key key, quint32 scanCode, quint64 from, int count) {
        for (int i = 0; i < count; ++i) {
            // Pairs come 40 apart: from 1540 with count 6 they fall at 1540, 1580 and so on up to
            // 1740, and every second pair (i odd) carries the autoRepeat flag, so both forms of
            // repeat are covered.
            const quint64 time = from + 40 * i;
            ToWindow(QEvent::KeyRelease, key, scanCode, time, i % 2 == 1);
            ToWindow(QEvent::KeyPress, key, scanCode, time, i % 2 == 1);
        }
    }

    Session session;
    FakePrompts prompts;
    std::unique_ptr<ControlsDlg> dialog;
};

// Texts the lists show after SetDefaultKeys, in list order: player 1's controls, player 2's, then
// the boss key's; "(None)" marks an unbound control.
const QStringList BuiltInKeys{"Left Arrow", "Right Arrow", "Up Arrow", "(None)", "Down Arrow", "(None)", "(None)",
                              "Z",          "C",           "S",        "(None)", "X",          "(None)", "(None)",
                              "(None)"};

TEST_F(ControlsDlgTest, OpensWithTheBindingsInEveryList) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Controls");
    EXPECT_EQ(Shown(), BuiltInKeys);
    QStringList allNames;
    // Every list must offer the names of ListedKeyCodes in that same order.
    for (int code : ListedKeyCodes()) allNames.append(KeyName(code));
    for (int i = 0; i < ControlListCount; ++i) {
        QStringList entries;
        for (int e = 0; e < List(i)->count(); ++e) entries.append(List(i)->itemText(e));
        EXPECT_EQ(entries, allNames) << i;
        EXPECT_FALSE(List(i)->isEditable()) << i;
        EXPECT_EQ(Child<QPushButton>(*dialog, "cmdSelect", i)->text(), "Select") << i;
    }
    for (int k = 0; k < ControlCount; ++k) {
        for (int p = 0; p < 2; ++p) {
            // Each control has one label per player: player p's at k + ControlCount * p, the same
            // numbering as the lists.
            auto* label = Child<QLabel>(*dialog, "lblControl", k + ControlCount * p);
            EXPECT_EQ(label->text(), ControlName(k) + ":");
            EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        }
    }
    EXPECT_EQ(Child<QLabel>(*dialog, "lblControl", BossKeyList)->text(), "Boss Key:");
    EXPECT_EQ(Child<QGroupBox>(*dialog, "fraBossKey")->title(), "Boss Key");
    EXPECT_EQ(Child<QLabel>(*dialog, "lblBossKey")->text(),
              "(Quick minimize for when your boss walks into the room and catches you playing games!)");
    EXPECT_EQ(Button("cmdSwap")->text(), "Swap players");
    EXPECT_EQ(Button("cmdOK")->text(), "OK");
    EXPECT_EQ(Button("cmdCancel")->text(), "Cancel");
    EXPECT_TRUE(Child<QFrame>(*dialog, "picSelect")->isHidden());
    EXPECT_FALSE(dialog->capturing());
    EXPECT_EQ(Child<QLabel>(*dialog, "lblSelectInfo", 0)->text(),
              "Please press the key that you wish to use for this control.");
    EXPECT_EQ(Child<QLabel>(*dialog, "lblSelectInfo", 1)->text(), "(Press Escape to cancel.)");
    ExpectFixedDialog(*dialog);
}

TEST_F(ControlsDlgTest, OpensWithStoredBindingsSelected) {
    // Bindings hold key codes; the dialog must show the name of whatever code is stored, for keys
    // outside the defaults too.
    session.Player(2).KeyBindings[QuickDrop] = 110;  // Numpad .
    session.Player(1).KeyBindings[MoveLeft] = Vk::Shift;
    session.players.BossKey = 66;                     // B
    Open();
    EXPECT_EQ(List(ControlCount + QuickDrop)->currentText(), "Numpad .");
    EXPECT_EQ(List(0)->currentText(), "Shift");
    EXPECT_EQ(List(BossKeyList)->currentText(), "B");
}

TEST_F(ControlsDlgTest, FrameCaptionsFollowThePlayerCount) {
    // Each case gives the player count and names, the two frame captions expected, and the capture
    // label for list 5, player 1's Drop To Floor.
    struct Case {
        int players;
        std::string first, second;
        const char* title0;
        const char* title1;
        const char* capturing;
    } cases[] = {
        {1, "Anna", "Bob", "Main player", "Other player (in two player mode)", "Main player\nDrop To Floor"},
        {2, "Anna", "Bob", "Anna", "Bob", "Anna\nDrop To Floor"},
        {2, "Tom & Jerry", "Bob", "Tom && Jerry", "Bob", "Tom & Jerry\nDrop To Floor"},  // no access key
    };
    for (const Case& c : cases) {
        session.players.PlayerCount = static_cast<int16_t>(c.players);
        session.Player(1).PlayerName = c.first;
        session.Player(2).PlayerName = c.second;
        Open();
        EXPECT_EQ(Child<QGroupBox>(*dialog, "fraPlayer", 0)->title(), c.title0);
        EXPECT_EQ(Child<QGroupBox>(*dialog, "fraPlayer", 1)->title(), c.title1);
        // The capture label joins the player's caption and the control's name with a newline, and
        // "&" stays single there while the group box title doubles it.
        Select(5);
        EXPECT_EQ(Child<QLabel>(*dialog, "lblSelectControl")->text(), c.capturing);
    }
}

TEST_F(ControlsDlgTest, SelectCapturesTheNextKey) {
    Open();
    // Player 2's Rotate Right; its capture label starts with the second frame's caption.
    Select(ControlCount + RotateRight);
    ASSERT_TRUE(dialog->capturing());
    auto* picSelect = Child<QFrame>(*dialog, "picSelect");
    EXPECT_TRUE(picSelect->isVisible());
    EXPECT_TRUE(picSelect->hasFocus());
    // The frame covers the whole dialog and everything behind it is disabled, so no click or key
    // can change another control mid-capture.
    EXPECT_EQ(picSelect->geometry(), dialog->rect());
    EXPECT_EQ(Child<QLabel>(*dialog, "lblSelectControl")->text(), "Other player (in two player mode)\nRotate Right");
    for (const char* name : {"fraPlayer(0)", "fraPlayer(1)", "fraBossKey", "cmdOK", "cmdCancel", "cmdSwap"}) {
        EXPECT_FALSE(Child<QWidget>(*dialog, name)->isEnabled()) << name;
    }
    for (int i = 0; i < ControlListCount; ++i) EXPECT_FALSE(List(i)->isEnabled()) << i;

    // One allowed key ends the capture at once: the list gets the key, focus returns to that list
    // and the disabled controls come back.
    Press(Qt::Key_Q);
    EXPECT_FALSE(dialog->capturing());
    EXPECT_TRUE(picSelect->isHidden());
    EXPECT_EQ(List(ControlCount + RotateRight)->currentText(), "Q");
    EXPECT_TRUE(List(ControlCount + RotateRight)->hasFocus());
    for (int i = 0; i < ControlListCount; ++i) EXPECT_TRUE(List(i)->isEnabled()) << i;
    EXPECT_TRUE(Button("cmdOK")->isEnabled());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(ControlsDlgTest, BossKeyCaptureSaysSo) {
    Open();
    Select(BossKeyList);
    EXPECT_EQ(Child<QLabel>(*dialog, "lblSelectControl")->text(), "Boss key\n(Quick minimize)");
    Press(Qt::Key_B);
    EXPECT_EQ(List(BossKeyList)->currentText(), "B");
}

TEST_F(ControlsDlgTest, UnnamedKeysAreRefusedAndCapturingGoesOn) {
    Open();
    Select(0);
    // None of these keys can be bound; each is refused with exactly one warning, and capture stays
    // on with focus still on the frame, so the player can try another key.
    for (const auto key : {Qt::Key_F1, Qt::Key_F12, Qt::Key_Alt, Qt::Key_CapsLock, Qt::Key_Eacute, Qt::Key_Menu}) {
        prompts.shown.clear();
        Press(key);
        ASSERT_EQ(prompts.shown.size(), 1) << key;
        EXPECT_EQ(prompts.shown[0].text, CannotUse);
        EXPECT_EQ(prompts.shown[0].title, "Quarrion");
        EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
        EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::Ok);
        EXPECT_TRUE(dialog->capturing()) << key;
        EXPECT_TRUE(Child<QFrame>(*dialog, "picSelect")->hasFocus()) << key;
    }
    prompts.shown.clear();
    Press(Qt::Key_Escape);  // leaves capturing, not the dialog
    EXPECT_FALSE(dialog->capturing());
    EXPECT_TRUE(dialog->isVisible());
    // An abandoned capture leaves the list's old key in place and gives it focus back.
    EXPECT_EQ(List(0)->currentText(), "Left Arrow");
    EXPECT_TRUE(List(0)->hasFocus());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// Keys the dialog would otherwise act on must reach the capture as keys: Enter must not press OK
// and Tab must not move focus. Keypad 5 is named "Numpad 5" because of the keypad flag, and
// Shift+A is just "A".
TEST_F(ControlsDlgTest, KeysTheDialogWouldUseCanBeBound) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } cases[] = {
        {Qt::Key_Shift, Qt::ShiftModifier, "Shift"},
        {Qt::Key_Control, Qt::ControlModifier, "Control"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Space, Qt::NoModifier, "Spacebar"},
        {Qt::Key_5, Qt::KeypadModifier, "Numpad 5"},
        {Qt::Key_A, Qt::ShiftModifier, "A"},
    };
    Open();
    for (const Case& c : cases) {
        Select(3);
        Press(c.key, c.modifiers);
        EXPECT_FALSE(dialog->capturing()) << c.name;
        EXPECT_EQ(List(3)->currentText(), c.name);
        // Still visible, so neither Enter nor Space closed the dialog.
        EXPECT_TRUE(dialog->isVisible()) << c.name;
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// The bound key follows the physical key, not the character typed: Shift+1, and the same key on a
// layout where it types "&", both give "1". A letter of another alphabet on the A key gives "A",
// and Shift+Tab gives "Tab".
TEST_F(ControlsDlgTest, CapturesTheKeyPressedWhateverItTypes) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode, keysym;
        const char* name;  // nullptr: refused
    } cases[] = {
        {"Shift+1 types !", Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, "1"},
        {"the French 1 key types &", Qt::Key_Ampersand, Qt::NoModifier, 10, 0x26, "1"},
        {"Russian ef on the A key", 0x0424, Qt::NoModifier, 38, 0x6c6, "A"},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 23, 0xfe20, "Tab"},
        {"comma", Qt::Key_Comma, Qt::NoModifier, 59, 0x2c, nullptr},
        {"Num Lock", Qt::Key_NumLock, Qt::NoModifier, 77, 0xff7f, nullptr},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        Select(4);
        PressNative(c.key, c.modifiers, c.scanCode, c.keysym);
        if (c.name) {
            EXPECT_FALSE(dialog->capturing());
            EXPECT_EQ(List(4)->currentText(), c.name);
            EXPECT_TRUE(prompts.shown.isEmpty());
        } else {
            ASSERT_EQ(prompts.shown.size(), 1);
            EXPECT_EQ(prompts.shown[0].text, CannotUse);
            EXPECT_TRUE(dialog->capturing());
            // Escape ends the refused capture, so the next case's Select starts a new one.
            Press(Qt::Key_Escape);
        }
    }
}

TEST_F(ControlsDlgTest, SwapExchangesThePlayersAndTwiceRestores) {
    Open();
    // The boss key is set to F first, so the test also shows that Swap moves neither its key nor
    // its place.
    List(BossKeyList)->setCurrentIndex(List(BossKeyList)->findText("F"));
    const QStringList before = Shown();
    QTest::mouseClick(Button("cmdSwap"), Qt::LeftButton);
    // Swap exchanges player 1's and player 2's lists whole; the boss key stays where it was.
    EXPECT_EQ(Shown(), (QStringList{"Z", "C", "S", "(None)", "X", "(None)", "(None)", "Left Arrow", "Right Arrow",
                                    "Up Arrow", "(None)", "Down Arrow", "(None)", "(None)", "F"}));
    QTest::mouseClick(Button("cmdSwap"), Qt::LeftButton);
    EXPECT_EQ(Shown(), before);
}

TEST_F(ControlsDlgTest, CancelAndEscapeChangeNothingSwapsIncluded) {
    for (const bool escape : {false, true}) {
        Open();
        QTest::mouseClick(Button("cmdSwap"), Qt::LeftButton);
        List(BossKeyList)->setCurrentIndex(List(BossKeyList)->findText("F"));
        if (escape) {
            // Escape from a list, outside capture, closes the dialog just as Cancel does.
            List(0)->setFocus();
            Press(Qt::Key_Escape);
        } else {
            QTest::mouseClick(Button("cmdCancel"), Qt::LeftButton);
        }
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(ControlsDlgTest, OkAnswersEveryKey) {
    Open();
    List(0)->setCurrentIndex(List(0)->findText("A"));    // player 1 Move Left
    List(ControlCount + DropToFloor)->setCurrentIndex(List(ControlCount + DropToFloor)->findText("Numpad /"));  // player 2 Drop To Floor
    List(BossKeyList)->setCurrentIndex(List(BossKeyList)->findText("F"));  // boss key
    QTest::mouseClick(Button("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.shown.isEmpty());
    // keys[player][control] holds key codes in control order, player 1 first, and the boss key
    // follows. Example: player 2's Drop To Floor, changed to "Numpad /", is Vk::NumpadDivide at
    // index DropToFloor of the second row.
    const KeyBindingsAnswer expected{{{{'A', Vk::Right, Vk::Up, Vk::None, Vk::Down, Vk::None, Vk::None},
                                       {'Z', 'C', 'S', Vk::None, 'X', Vk::NumpadDivide, Vk::None}}},
                                     'F'};
    EXPECT_EQ(dialog->answer(), expected);
}

// One key repeat for both players: the desktop's unless the game's own
// was chosen, with 170 and 50 ms offered; the times only count when chosen.
TEST_F(ControlsDlgTest, KeyRepeatIsTheDesktopsOrTheGamesOwn) {
    // Stored times (0 meaning the desktop's repeat), which button to click, times typed into the
    // boxes, and the times the answer must carry.
    const struct {
        const char* what;
        int storedDelay, storedInterval;
        bool choose;                 // the game's own, before OK
        int delay, interval;         // typed into the boxes, 0 leaves them
        int answerDelay, answerInterval;
    } cases[] = {
        {"the desktop's, as it was", 0, 0, false, 0, 0, 0, 0},
        {"times typed but not chosen", 0, 0, false, 300, 20, 0, 0},
        {"the game's own, as offered", 0, 0, true, 0, 0, 170, 50},
        {"the game's own, at other times", 0, 0, true, 400, 25, 400, 25},
        {"chosen before, kept", 250, 40, true, 0, 0, 250, 40},
        {"chosen before, given up", 250, 40, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.options.RepeatDelay = c.storedDelay;
        session.options.RepeatInterval = c.storedInterval;
        Open();
        auto* own = Child<QRadioButton>(*dialog, QStringLiteral("optOwnRepeat"));
        auto* desktop = Child<QRadioButton>(*dialog, QStringLiteral("optDesktopRepeat"));
        auto* delay = Child<QSpinBox>(*dialog, QStringLiteral("txtRepeatDelay"));
        auto* interval = Child<QSpinBox>(*dialog, QStringLiteral("txtRepeatInterval"));
        // A nonzero stored delay opens on the game's own repeat, with the stored times in the
        // boxes.
        const bool stored = c.storedDelay != 0;
        EXPECT_EQ(own->isChecked(), stored);
        EXPECT_EQ(desktop->isChecked(), !stored);
        EXPECT_EQ(delay->isEnabled(), stored);
        EXPECT_EQ(delay->value(), stored ? c.storedDelay : 170);
        EXPECT_EQ(interval->value(), stored ? c.storedInterval : 50);
        EXPECT_EQ(delay->minimum(), 50);
        EXPECT_EQ(delay->maximum(), 1000);
        EXPECT_EQ(interval->minimum(), 10);
        EXPECT_EQ(interval->maximum(), 500);
        (c.choose ? own : desktop)->click();
        EXPECT_EQ(interval->isEnabled(), c.choose);
        if (c.delay) delay->setValue(c.delay);
        if (c.interval) interval->setValue(c.interval);
        QTest::mouseClick(Button("cmdOK"), Qt::LeftButton);
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        // Example: "times typed but not chosen" types 300 and 20 yet answers 0 and 0, because the
        // desktop's repeat stays chosen.
        EXPECT_EQ(dialog->answer().repeatDelay, c.answerDelay);
        EXPECT_EQ(dialog->answer().repeatInterval, c.answerInterval);
    }
}

// When any key sits on two lists, OK keeps the dialog open, warns once and focuses one of those
// two lists; in each case here it is the one with the higher index. For example, list 0 set to "Z"
// clashes with player 2's Move Left at ControlCount, which gets the focus. "(None)" on several
// lists is allowed.
TEST_F(ControlsDlgTest, OkRefusesAKeyUsedTwiceButNotTwoNones) {
    struct Case {
        std::vector<std::pair<int, const char*>> picks;  // list, key
        bool refused;
        int focused;  // the list that shares its key
    } cases[] = {
        {{{0, "A"}, {BossKeyList, "A"}}, true, BossKeyList},    // player 1's Move Left and the boss key
        {{{BossKeyList, "Left Arrow"}}, true, BossKeyList},     // the boss key and a built-in key
        {{{0, "Z"}}, true, ControlCount},                // player 1 takes player 2's Move Left
        {{{4, "Right Arrow"}}, true, 4},      // one player twice
        {{{0, "(None)"}, {1, "(None)"}}, false, -1},  // "(None)" beside the others
    };
    for (const Case& c : cases) {
        prompts.shown.clear();
        Open();
        // Picks are applied in order before OK; findText gives the item index of the key's name.
        for (const auto& [list, key] : c.picks) List(list)->setCurrentIndex(List(list)->findText(key));
        QTest::mouseClick(Button("cmdOK"), Qt::LeftButton);
        const std::string what = c.picks.front().second;
        if (c.refused) {
            ASSERT_EQ(prompts.shown.size(), 1) << what;
            EXPECT_EQ(prompts.shown[0].text, OnlyOnce);
            EXPECT_EQ(prompts.shown[0].title, "Quarrion");
            EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
            EXPECT_TRUE(dialog->isVisible()) << what;
            EXPECT_EQ(dialog->result(), QDialog::Rejected) << what;
            EXPECT_TRUE(List(c.focused)->hasFocus()) << what;
        } else {
            EXPECT_TRUE(prompts.shown.isEmpty()) << what;
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->answer().keys[0][MoveLeft], Vk::None);
            EXPECT_EQ(dialog->answer().keys[0][MoveRight], Vk::None);
        }
    }
}

// Enter (or Space) held down on a Select button starts the capture; neither
// the key nor its repeats choose anything, and once the capture is over its
// repeats do not press OK (which would close the dialog, or with a key used
// twice say so again and again).
TEST_F(ControlsDlgTest, AKeyHeldOnSelectIsNotCapturedAndItsRepeatsPressNothing) {
    // Native scan codes for the held key, A and Escape; the time stamps below are what tell held
    // keys from new ones.
    constexpr quint32 EnterScan = 36, SpaceScan = 65, AScan = 38, EscapeScan = 9;
    struct Case {
        const char* what;
        Qt::Key held;
        quint32 scanCode;
        bool sharedKey;  // a key used twice already, which OK would refuse
    } cases[] = {
        {"Enter", Qt::Key_Return, EnterScan, false},
        {"Enter, with a key used twice", Qt::Key_Return, EnterScan, true},
        {"Space", Qt::Key_Space, SpaceScan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        Open();
        // The boss key is set to Z, which player 2 already uses, so a repeat that reached OK would
        // bring up the OnlyOnce warning.
        if (c.sharedKey) List(BossKeyList)->setCurrentIndex(List(BossKeyList)->findText("Z"));
        Child<QPushButton>(*dialog, "cmdSelect", 0)->setFocus();
        // Enter starts the capture on its press. Space clicks the Select button on its release, so
        // it is released and pressed again at one time, the way a held key repeats.
        ToWindow(QEvent::KeyPress, c.held, c.scanCode, 1000);
        if (c.held == Qt::Key_Space) ToWindow(QEvent::KeyRelease, c.held, c.scanCode, 1500);  // clicks
        if (c.held == Qt::Key_Space) ToWindow(QEvent::KeyPress, c.held, c.scanCode, 1500);
        ASSERT_TRUE(dialog->capturing());
        Repeats(c.held, c.scanCode, 1540, 6);
        EXPECT_TRUE(dialog->capturing());
        EXPECT_EQ(List(0)->currentText(), "Left Arrow");
        ToWindow(QEvent::KeyRelease, c.held, c.scanCode, 1800);  // let go

        // Only after the held key is let go does a new key, A, get captured.
        ToWindow(QEvent::KeyPress, Qt::Key_A, AScan, 2000);
        ToWindow(QEvent::KeyRelease, Qt::Key_A, AScan, 2080);
        EXPECT_FALSE(dialog->capturing());
        EXPECT_EQ(List(0)->currentText(), "A");

        // Held again on Select, and the capture left with Escape while it
        // is still down: its repeats reach neither the list nor OK.
        Child<QPushButton>(*dialog, "cmdSelect", 1)->setFocus();
        ToWindow(QEvent::KeyPress, c.held, c.scanCode, 3000);
        if (c.held == Qt::Key_Space) ToWindow(QEvent::KeyRelease, c.held, c.scanCode, 3500);
        if (c.held == Qt::Key_Space) ToWindow(QEvent::KeyPress, c.held, c.scanCode, 3500);
        ASSERT_TRUE(dialog->capturing());
        ToWindow(QEvent::KeyPress, Qt::Key_Escape, EscapeScan, 3600);
        ToWindow(QEvent::KeyRelease, Qt::Key_Escape, EscapeScan, 3650);
        EXPECT_FALSE(dialog->capturing());
        // These repeats reach the dialog outside capture, where Enter or Space on a focused button
        // would press it; the dialog must stay open, unaccepted and silent.
        Repeats(c.held, c.scanCode, 3700, 6);
        ToWindow(QEvent::KeyRelease, c.held, c.scanCode, 4000);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);  // never accepted
        EXPECT_EQ(List(1)->currentText(), "Right Arrow");
        EXPECT_TRUE(prompts.shown.isEmpty());
    }
}

// Two layouts are checked: one player, and two players with a 24-letter name of a wide letter for
// the longest caption. Each must clip nothing and keep its labels and lists in columns.
TEST_F(ControlsDlgTest, LaidOutWithoutClipping) {
    struct Case {
        int players;
        std::string first;
        const char* shot;
    } cases[] = {{1, "Anna", "controls_one_player"}, {2, std::string(24, 'W'), "controls_two_players"}};
    for (const Case& c : cases) {
        session.players.PlayerCount = static_cast<int16_t>(c.players);
        session.Player(1).PlayerName = c.first;
        session.Player(2).PlayerName = "Bob";
        Open();
        ExpectNothingClipped(*dialog);
        // Labels and lists stand in columns: player 1's and the boss key's
        // share one, player 2's the other.
        for (int i = 0; i < ControlListCount; ++i) {
            // Player 2's lists run from ControlCount to 2 * ControlCount - 1 and align with list
            // ControlCount; every other list, the boss key's included, aligns with list 0.
            // Example: i = ControlCount + 2 gives column ControlCount.
            const int column = i >= ControlCount && i < 2 * ControlCount ? ControlCount : 0;
            EXPECT_EQ(RightEdge(*dialog, Child<QLabel>(*dialog, "lblControl", i)),
                      RightEdge(*dialog, Child<QLabel>(*dialog, "lblControl", column))) << i;
            EXPECT_EQ(LeftEdge(*dialog, List(i)), LeftEdge(*dialog, List(column))) << i;
        }
        SaveScreenshot(*dialog, QString::fromUtf8(c.shot));
    }
    Select(2);
    ExpectNothingClipped(*dialog);
    SaveScreenshot(*dialog, "controls_capturing");
}

}  // namespace
}  // namespace quarrion::test
