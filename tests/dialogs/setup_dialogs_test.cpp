// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QPushButton>
#include <QTimer>
#include <functional>

#include "dialogs/setup_dialogs.h"
#include "render/renderer.h"
#include "game_window_fixture.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

class SetupDialogsTest : public GameWindowTest {
protected:
    // Every test here needs the main window open, so the constructor opens it before the test body
    // runs and `form` can parent the dialogs.
    SetupDialogsTest() { OpenWindow(); }
};

// Each answers what its OK took and nothing on Cancel.
TEST_F(SetupDialogsTest, EachOpensModallyOverTheMainWindowAndAnswersItsButton) {
    // The dialogs are parented to the main window and report through the fake prompts, which the
    // last check requires to stay empty.
    WidgetSetupDialogs dialogs(form.get(), prompts);
    // With 14 columns set, the size dialog's OK must answer {14, 20}, the rows staying as the
    // fixture left them.
    session().options.BoardCols = 14;
    struct Case {
        std::function<bool()> show;  // whether it answered
        const char* name;
        const char* title;
        const char* button;
    } cases[] = {
        {[&] { return dialogs.AskKeyBindings(session()).has_value(); }, "ControlsDlg", "Controls", "cmdCancel"},
        {[&] { return dialogs.AskPlayers(session()).has_value(); }, "PlayersDlg", "Players", "cmdCancel"},
        {[&] { return dialogs.AskSize(session()).has_value(); }, "SizeDlg", "Game Size", "cmdCancel"},
        {[&] { return dialogs.AskKeyBindings(session()) == CurrentKeyBindings(session()); }, "ControlsDlg", "Controls",
         "cmdOK"},
        {[&] { return dialogs.AskPlayers(session()) == CurrentPlayers(session()); }, "PlayersDlg", "Players", "cmdOK"},
        {[&] { return dialogs.AskSize(session()) == SizeAnswer{14, 20}; }, "SizeDlg", "Game Size", "cmdOK"},
    };
    // Moved away from where it opened, so the centring check measures the dialog against the
    // window's actual place.
    form->move(40, 30);
    for (const Case& c : cases) {
        // Set only by the timer callback; it stays false if no modal dialog was open, because the
        // ASSERT returns from the lambda first.
        bool seen = false;
        // Looks at the dialog once it is open, then cancels it.
        QTimer::singleShot(0, form.get(), [&] {
            QWidget* open = QApplication::activeModalWidget();
            ASSERT_NE(open, nullptr);
            seen = true;
            EXPECT_EQ(open->objectName(), c.name);
            EXPECT_EQ(open->windowTitle(), c.title);
            EXPECT_EQ(open->parentWidget(), form.get());
            EXPECT_TRUE(open->isModal());
            // A fixed dialog offers neither minimise nor maximise, and its minimum and maximum
            // sizes are equal.
            EXPECT_FALSE(open->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(open->minimumSize(), open->maximumSize());
            // Centres are compared in frame geometry, and a slack of 2 pixels (Manhattan) allows
            // for rounding when the sizes differ by an odd amount.
            const QPoint offCentre = open->frameGeometry().center() - form->frameGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 2) << c.name;
            // The click ends the dialog's modal loop, and this is what lets c.show() return.
            Child<QPushButton>(*open, c.button)->click();
        });
        // c.show() blocks in the modal loop until the zero-delay timer's click closes the dialog,
        // and only the cmdOK cases must report true.
        EXPECT_EQ(c.show(), QByteArray(c.button) == "cmdOK") << c.name << " " << c.button;
        EXPECT_TRUE(seen) << c.name;
        // No modal dialog may be left open after the button has answered.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

}  // namespace
}  // namespace quarrion::test
