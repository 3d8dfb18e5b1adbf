// What the tests of the setup dialogs share: finding controls by their
// names, showing a dialog as the active window, checking that nothing is
// clipped, screenshots, and a whole game in a main window.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <memory>

#include "control/game_controller.h"
#include "dialogs/setup_dialogs.h"
#include "fake_prompts.h"
#include "fake_services.h"
#include "memory_store.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "qt_app.h"
#include "shell/main_form.h"

namespace quarrion::test {

template <typename T>
T* Child(const QWidget& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

template <typename T>
T* Child(const QWidget& parent, const char* name, int index) {
    return Child<T>(parent, IndexedName(name, index));
}

// Shows the dialog as the active window, so that the focus moves as it would.
inline void ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The widgets learn of it a little after the window system.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
}

// Saves what a dialog looks like when QUARRION_SCREENSHOT_DIR names a folder.
inline void SaveScreenshot(QWidget& dialog, const QString& name) {
    const QString dir = qEnvironmentVariable("QUARRION_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(dialog.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Every visible label, button and frame lies inside the dialog and has the
// room its text needs.
inline void ExpectNothingClipped(const QWidget& dialog) {
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || w->isWindow()) continue;
        const std::string name = w->objectName().toStdString();
        const QRect inDialog(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        EXPECT_TRUE(dialog.rect().contains(inDialog)) << name;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
            const QSize needed = label->sizeHint();
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
            } else {
                EXPECT_GE(label->width(), needed.width()) << name;
                EXPECT_GE(label->height(), needed.height()) << name;
            }
        }
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name;
        }
    }
}

// A fixed size without minimise and maximise boxes.
inline void ExpectFixedDialog(const QDialog& dialog) {
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

// Right edges of right-aligned labels that stand in one column.
inline int RightEdge(const QWidget& dialog, const QWidget* w) {
    return w->mapTo(&dialog, QPoint(w->width(), 0)).x();
}
inline int LeftEdge(const QWidget& dialog, const QWidget* w) { return w->mapTo(&dialog, QPoint(0, 0)).x(); }

// The real main window over an in-memory store, with the game's prompts,
// sound, clock and high score dialogs replaced by fakes.
class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest() {
        EnsureApp();
        store.values[{"Main Form", "Max"}] = "False";
        store.values[{"Main Form", "Width"}] = QString::number(700 * 15);
        store.values[{"Main Form", "Height"}] = QString::number(500 * 15);
    }
    ~GameWindowTest() override {
        if (!form) return;
        form->setClosingWithoutQuestion(true);
        form->close();
    }
    void OpenWindow() {
        MainFormServices services{store};
        services.prompts = &prompts;
        services.sound = &sound;
        services.clock = &clock;
        services.highScoreDialogs = &highScores;
        services.seed = 7;
        form = std::make_unique<MainForm>(services);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Starts a game of the given mode (1 level, 0 practise, -1 demo) whose
    // ticks only the test calls.
    void StartGame(int level, int players = 1) {
        form->session().players.PlayerCount = static_cast<int16_t>(players);
        form->controller().NewGame(level);
        form->animateTimer().stop();
    }
    Session& session() { return form->session(); }
    // The settings of one section, as key=value lines.
    QStringList Section(const QString& section) const {
        QStringList lines;
        for (auto it = store.values.begin(); it != store.values.end(); ++it) {
            if (it.key().first == section) lines.append(it.key().second + QLatin1Char('=') + it.value());
        }
        return lines;
    }

    MemoryStore store;
    IOFunctions io{store};
    FakePrompts prompts;
    FakeSound sound;
    FakeClock clock;
    ScriptedHighScoreDialogs highScores;
    std::unique_ptr<MainForm> form;
};

}  // namespace quarrion::test
