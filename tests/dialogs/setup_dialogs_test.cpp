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
    SetupDialogsTest() { OpenWindow(); }
};

TEST_F(SetupDialogsTest, EachOpensModallyOverTheMainWindowAndReturnsWhenClosed) {
    WidgetSetupDialogs dialogs(form.get(), session(), io, prompts, form->renderer(), form->controller());
    struct Case {
        std::function<void()> show;
        const char* name;
        const char* title;
    } cases[] = {
        {[&] { dialogs.ShowControls(); }, "ControlsDlg", "Controls"},
        {[&] { dialogs.ShowPlayers(); }, "PlayersDlg", "Players"},
        {[&] { dialogs.ShowSize(); }, "SizeDlg", "Game Size"},
    };
    form->move(40, 30);
    for (const Case& c : cases) {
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
            EXPECT_FALSE(open->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(open->minimumSize(), open->maximumSize());
            const QPoint offCentre = open->frameGeometry().center() - form->frameGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 2) << c.name;
            Child<QPushButton>(*open, "cmdCancel")->click();
        });
        c.show();
        EXPECT_TRUE(seen) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

}  // namespace
}  // namespace quarrion::test
