// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QAccessible>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <functional>

#include "counting_store.h"
#include "game_window_fixture.h"
#include "platform/key_codes.h"
#include "platform/session_end_signals.h"
#include "render/renderer.h"
#include "shell/game_surface.h"
#include "shell/main_form.h"
#include "shell/spoken_surface.h"

namespace quarrion::test {
namespace {

// Counts the paint events a widget receives.
struct PaintCounter final : QObject {
    explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

class MainFormTest : public GameWindowTest {
protected:
    void SetUp() override { OpenWindow(); }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(MainFormTest, OpensOnTheTitleScreenAtTheStoredSize) {
    EXPECT_EQ(form->windowTitle(), "Quarrion");
    EXPECT_EQ(form->size(), QSize(700, 500));
    EXPECT_EQ(form->session().GameState, GameState::Title);
    EXPECT_TRUE(form->newGameButton().isVisible());
    EXPECT_FALSE(form->pausedButton().isVisible());
    // The client area is the window below its menu bar.
    const int clientHeight = 500 - form->menuBar()->height();
    EXPECT_EQ(form->surface().geometry(), QRect(0, form->menuBar()->height(), 700, clientHeight));
    EXPECT_EQ(form->newGameButton().geometry(), QRect((700 - 153) / 2, clientHeight - 66, 153, 33));
    EXPECT_EQ(form->renderer().TitleScreenData().size(), 60u * 23u);
    EXPECT_EQ(form->renderer().windowImage().size(), QSize(700, clientHeight));
}

// The window image has the surface's device pixels and is shown as it is,
// unscaled. Run also on screens scaled by 2 and 1.5 (QT_SCALE_FACTOR, see
// tests/CMakeLists.txt).
TEST_F(MainFormTest, TheSurfaceShowsTheImagePixelForPixel) {
    GameSurface& surface = form->surface();
    const qreal ratio = surface.devicePixelRatioF();
    const QImage image = form->renderer().windowImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(form->renderer().metrics().ratio, ratio);
    EXPECT_EQ(image.size(), QSize(qRound(surface.width() * ratio), qRound(surface.height() * ratio)));
    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), image.size());
    // The button is a widget of its own over the image.
    const QRect button = form->newGameButton().geometry();
    const QRect covered = QRectF(button.x() * ratio, button.y() * ratio, button.width() * ratio,
                                 button.height() * ratio)
                              .toAlignedRect()
                              .adjusted(-1, -1, 1, 1);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += !covered.contains(x, y) && shown.pixel(x, y) != image.pixel(x, y);
    EXPECT_EQ(differing, 0) << "at a ratio of " << ratio;
}

TEST_F(MainFormTest, EnterStartsALevelGameAndKeysMoveThePiece) {
    Key(Qt::Key_Return);
    Session& s = form->session();
    ASSERT_EQ(s.GameState, GameState::Running);
    EXPECT_EQ(s.Player(1).PlayerLevel, 1);
    EXPECT_TRUE(form->animateTimer().isActive());
    EXPECT_FALSE(form->newGameButton().isVisible());
    form->animateTimer().stop();  // no falls while the repaints are watched
    PaintCounter paints(form->surface());
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 2000));  // the new game's full repaint
    EXPECT_EQ(form->surface().lastPainted(), QRegion(form->surface().rect()));
    s.Player(1).PlayerBoard.PieceY = 5;  // on the board, where moving it draws
    const int x = s.Player(1).PlayerBoard.PieceX;
    Key(Qt::Key_Left);
    EXPECT_EQ(s.Player(1).PlayerBoard.PieceX, x - 1);
    // Only the changed cells are repainted, not the whole window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 1; }, 2000));
    const QRect painted = form->surface().lastPainted().boundingRect();
    EXPECT_LT(painted.width() * painted.height(), 700 * 500 / 4);
}

// A menu closed with Escape, or by a click elsewhere, gives the keys back to
// the game at once: the arrows move the piece and open no menu. So does Alt
// pressed alone during a game.
TEST_F(MainFormTest, AfterAMenuClosesTheKeysGoBackToTheGame) {
    Key(Qt::Key_Return);
    Session& s = form->session();
    ASSERT_EQ(s.GameState, GameState::Running);
    form->animateTimer().stop();
    QMenuBar* bar = form->menuBar();
    const auto gameMenu = form->findChild<QMenu*>(QStringLiteral("mnuGame"));
    ASSERT_NE(gameMenu, nullptr);
    struct Close {
        const char* how;
        std::function<void()> close;
    };
    const std::vector<Close> ways = {
        {"Escape", [&] { QTest::keyClick(gameMenu, Qt::Key_Escape); }},
        {"a click elsewhere", [&] { gameMenu->hide(); }},
        {"Alt alone", [&] {
             gameMenu->hide();
             QApplication::processEvents();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
         }},
    };
    for (const Close& way : ways) {
        SCOPED_TRACE(way.how);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gameMenu->isVisible(); }, 2000));
        way.close();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_FALSE(gameMenu->isVisible());
        // The offscreen platform does not hand the activation back from a
        // closed popup as a window manager does.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
        EXPECT_FALSE(bar->hasFocus());
        EXPECT_EQ(bar->activeAction(), nullptr);
        s.Player(1).PlayerBoard.PieceY = 5;
        const int x = s.Player(1).PlayerBoard.PieceX;
        Key(Qt::Key_Left);
        EXPECT_EQ(s.Player(1).PlayerBoard.PieceX, x - 1) << "Left reaches the game";
        Key(Qt::Key_Down);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Down opens no menu";
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

// What a screen reader finds under the playing field: a well named after
// its player and described in words, and an alert that says what happened.
TEST_F(MainFormTest, ScreenReadersReadEachWellAndHearWhatHappens) {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&form->surface());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Playing field");
    const auto spokenChildren = [&](QAccessible::Role role) {
        std::vector<QAccessibleInterface*> found;
        for (int i = 0; i < field->childCount(); ++i) {
            QAccessibleInterface* child = field->child(i);
            EXPECT_EQ(field->indexOfChild(child), i);
            if (child->role() == role) found.push_back(child);
        }
        return found;
    };
    EXPECT_TRUE(spokenChildren(QAccessible::Grouping).empty());  // the title screen has no wells
    form->spoken().Update();
    EXPECT_TRUE(field->text(QAccessible::Description).startsWith("For other programs, updates, cheat codes"));
    ASSERT_EQ(spokenChildren(QAccessible::AlertMessage).size(), 1u);
    Key(Qt::Key_Return);
    form->animateTimer().stop();
    form->spoken().Update();
    const auto wells = spokenChildren(QAccessible::Grouping);
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_TRUE(field->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(wells[0]->text(QAccessible::Name).toStdString(), form->session().Player(1).PlayerName);
    EXPECT_TRUE(wells[0]->text(QAccessible::Description).startsWith("Level 1, score 0, lines 0, next piece: "))
        << wells[0]->text(QAccessible::Description).toStdString();
    EXPECT_EQ(wells[0]->parent(), field);
    const QRect onScreen(form->surface().mapToGlobal(QPoint(0, 0)), form->surface().size());
    EXPECT_TRUE(onScreen.contains(wells[0]->rect())) << "the well lies on the playing field";
    EXPECT_GT(wells[0]->rect().height(), onScreen.height() / 2);
    Key(Qt::Key_F3);
    form->spoken().Update();
    QAccessibleInterface* alert = spokenChildren(QAccessible::AlertMessage).at(0);
    EXPECT_EQ(alert->text(QAccessible::Name), "Paused");
    EXPECT_FALSE(alert->state().invisible);
    form->session().Player(1).PlayerScore = 1240;
    form->spoken().Update();
    EXPECT_TRUE(wells[0]->text(QAccessible::Description).startsWith("Level 1, score 1,240, lines 0"));
}

TEST_F(MainFormTest, PauseShortcutAndThePausedButton) {
    Key(Qt::Key_Return);
    Key(Qt::Key_F3);
    EXPECT_EQ(form->session().GameState, GameState::Paused);
    EXPECT_TRUE(form->pausedButton().isVisible());
    EXPECT_FALSE(form->animateTimer().isActive());
    form->pausedButton().setFocus();
    Key(Qt::Key_Left);  // passed on to the game: moves the piece while paused
    Key(Qt::Key_Space);  // stays with the button: resumes
    EXPECT_EQ(form->session().GameState, GameState::Running);
}

TEST_F(MainFormTest, TickPausesWhenAnotherWindowIsActive) {
    Key(Qt::Key_Return);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->controller().Tick();
    EXPECT_EQ(form->session().GameState, GameState::Paused);
}

TEST_F(MainFormTest, ClientAreaNeverGoesBelowTheMinimum) {
    form->resize(300, 200);
    QCoreApplication::processEvents();  // the layout of the resized window
    EXPECT_GE(form->surface().width(), 600);
    EXPECT_GE(form->surface().height(), 410);
}

TEST_F(MainFormTest, ClosingAsksThenStoresPlayTimeAndPlacement) {
    Key(Qt::Key_Return);
    clock.now += 61'000;
    prompts.answers = {PromptAnswer::No};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Are you sure that you want to quit Quarrion?");
    EXPECT_TRUE(form->close());  // answered yes
    EXPECT_EQ(store.values.value({"General", "Play Seconds"}), "61");
    EXPECT_EQ(store.values.value({"Main Form", "Max"}), "False");
    EXPECT_EQ(store.values.value({"Main Form", "Width"}), QString::number(700 * 15));
    EXPECT_EQ(highScores.asked.size(), 1u);  // a level game in progress is offered the table
}

// With the game's own key repeat, a held arrow moves the piece from the
// repeat timer on the game's clock, and the desktop's repeats of it are
// left out; without it, the desktop's repeats move it as before.
TEST_F(MainFormTest, HeldKeysRepeatFromTheGamesTimerWhenChosen) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "the game's repeat" : "the desktop's");
        Session& s = form->session();
        s.options.RepeatDelay = own ? 170 : 0;
        s.options.RepeatInterval = own ? 50 : 0;
        form->controller().NewGame(0);
        form->animateTimer().stop();
        GameData& b = s.Player(1).PlayerBoard;
        b.PieceY = 5;
        b.PieceX = 8;
        QTest::keyPress(&form->surface(), Qt::Key_Left);
        EXPECT_EQ(b.PieceX, 7);
        QKeyEvent desktopRepeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&form->surface(), &desktopRepeat);
        EXPECT_EQ(b.PieceX, own ? 7 : 6);
        EXPECT_EQ(form->repeatTimer().isActive(), own);
        if (own) {
            clock.now += 170;
            form->RepeatKeys();  // the repeat timer fired
            EXPECT_EQ(b.PieceX, 6);
            clock.now += 50;
            form->RepeatKeys();  // the repeat timer fired
            EXPECT_EQ(b.PieceX, 5);
        }
        QTest::keyRelease(&form->surface(), Qt::Key_Left);
        EXPECT_FALSE(form->repeatTimer().isActive());
    }
}

TEST_F(MainFormTest, TabAndShiftTabAreGameKeys) {
    Key(Qt::Key_Return);
    form->animateTimer().stop();
    Session& s = form->session();
    s.Player(1).KeyBindings[MoveLeft] = Vk::Tab;
    s.Player(1).PlayerBoard.PieceY = 5;
    const int x = s.Player(1).PlayerBoard.PieceX;
    QTest::keyClick(&form->surface(), Qt::Key_Tab);
    EXPECT_EQ(s.Player(1).PlayerBoard.PieceX, x - 1);
    QTest::keyClick(&form->surface(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(s.Player(1).PlayerBoard.PieceX, x - 2);
    EXPECT_TRUE(form->surface().hasFocus()) << "the focus stays on the game";

    // The same with the "Paused" button holding the focus.
    form->controller().SetGameState(GameState::Paused);
    form->pausedButton().setFocus();
    QTest::keyClick(&form->pausedButton(), Qt::Key_Tab);
    EXPECT_EQ(s.Player(1).PlayerBoard.PieceX, x - 3);
    EXPECT_TRUE(form->pausedButton().hasFocus());
}

TEST_F(MainFormTest, AKeyWithoutACodeStillEmptiesTheTypedLetters) {
    Key(Qt::Key_Return);
    form->animateTimer().stop();
    form->session().Player(1).PlayerLevel = 3;
    for (Qt::Key k : {Qt::Key_M, Qt::Key_N, Qt::Key_Q, Qt::Key_Y, Qt::Key_B, Qt::Key_Comma, Qt::Key_M, Qt::Key_R}) {
        QTest::keyClick(&form->surface(), k);
    }
    QTest::keyClick(&form->surface(), Qt::Key_F9);
    EXPECT_TRUE(prompts.shown.isEmpty()) << "no level box after a comma in the word";
}

TEST_F(MainFormTest, OnlyTheCloseThatEndsTheSessionAsksNothing) {
    prompts.answers = {PromptAnswer::No};
    EXPECT_FALSE(form->close());
    ASSERT_EQ(prompts.shown.size(), 1);
    // The desktop session ends: the program is asked to quit.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(prompts.shown.size(), 1) << "no question for the session's close";
    EXPECT_EQ(store.values.value({"General", "Play Seconds"}), "0");
}

// No dialog can be answered while the session ends: the high score offer
// is skipped, and the run is stored. Before, the offer still came.
TEST_F(MainFormTest, TheSessionsCloseOffersNoHighScoreAndStoresTheRun) {
    StartGame(1);
    clock.now += 61'000;
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(highScores.asked.empty()) << "no high score dialog";
    EXPECT_EQ(store.values.value({"General", "Play Seconds"}), "61");
    EXPECT_EQ(store.values.value({"Main Form", "Width"}), QString::number(700 * 15));
}

// A signal that ends the process closes the game as the end of the session
// does. The program's event loop runs it, as in the program.
class SessionEndSignalTest : public GameWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // As started from a desktop; a signal ignored at the start stays
        // ignored (see SessionEndSignals).
        for (int number : SessionEndSignals::Handled) std::signal(number, SIG_DFL);
        OpenWindow();
        StartGame(1);
        form->animateTimer().start();  // the game runs on its own timer
        clock.now += 61'000;
    }
    // Runs the application's event loop, in which `then` runs first; the
    // loop's exit status, or -1 when the program did not end.
    int RunProgram(const std::function<void()>& then) {
        QTimer guard;  // a program that never ends fails instead of hanging
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(20000);
        QTimer::singleShot(0, form.get(), then);
        return QApplication::exec();
    }
    void ExpectRunStored() {
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(highScores.asked.empty()) << "no high score dialog";
        EXPECT_EQ(store.values.value({"General", "Play Seconds"}), "61");
        EXPECT_EQ(store.values.value({"Main Form", "Max"}), "False");
        EXPECT_EQ(store.values.value({"Main Form", "Width"}), QString::number(700 * 15));
        EXPECT_EQ(store.values.value({"Main Form", "Height"}), QString::number(500 * 15));
    }
};

TEST_P(SessionEndSignalTest, ClosesTheGameAndStoresTheRun) {
    const SessionEndSignals handlers;
    EXPECT_EQ(RunProgram([] { std::raise(GetParam()); }), 0);
    EXPECT_EQ(handlers.received(), GetParam());
    EXPECT_TRUE(prompts.shown.isEmpty()) << "no question";
    ExpectRunStored();
}

// The player has asked to quit and the question is up when the signal
// comes: the question goes, and the run is still stored.
TEST_P(SessionEndSignalTest, WhileTheQuitQuestionWaitsStillStoresTheRun) {
    const SessionEndSignals handlers;
    prompts.answers = {PromptAnswer::No};  // what a closed box answers
    prompts.whileShown = [] {
        std::raise(GetParam());
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(RunProgram([this] { form->close(); }), 0);
    EXPECT_EQ(prompts.shown.size(), 1);
    ExpectRunStored();
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndSignalTest, ::testing::ValuesIn(SessionEndSignals::Handled),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(MainFormTest, SurfacesNeverGrowPastTheDesktop) {
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    form->resize(40000, 40000);
    QCoreApplication::processEvents();
    EXPECT_LE(form->renderer().windowImage().width(), desktop.width());
    EXPECT_LE(form->renderer().windowImage().height(), desktop.height());
}

// Back from minimized, the window is drawn whole at the size it has then,
// whatever sizes it passed through on the way (a desktop may resize it while
// it is still minimized); back at the size it had, it keeps its image.
TEST_F(MainFormTest, ARestoreFromMinimizedDrawsTheWholeWindowAtItsSize) {
    struct Step {
        Qt::WindowStates state;  // a change of state, or
        QSize size;              // a resize (while the state stays)
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool redrawn;
    } cases[] = {
        {"minimized and restored", {{Qt::WindowMinimized, {}}, {Qt::WindowNoState, {}}}, false},
        {"resized while minimized",
         {{Qt::WindowMinimized, {}}, {Qt::WindowMinimized, {780, 580}}, {Qt::WindowNoState, {}}}, true},
        {"through the normal size and minimized again on the way back",
         {{Qt::WindowMinimized, {}}, {Qt::WindowNoState, {}}, {Qt::WindowNoState, {760, 560}},
          {Qt::WindowMinimized, {}}, {Qt::WindowMinimized, {790, 590}}, {Qt::WindowNoState, {}}},
         true},
    };
    Key(Qt::Key_Return);
    form->controller().SetGameState(GameState::Paused);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->setWindowState(Qt::WindowNoState);
        form->resize(700, 500);
        QCoreApplication::processEvents();
        PaintCounter paints(form->surface());
        for (const Step& step : c.steps) {
            if (step.size.isValid()) {
                form->resize(step.size);
            } else {
                form->setWindowState(step.state);
            }
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(form->isMinimized());
        const QSize client = form->surface().size();
        EXPECT_EQ(form->renderer().windowImage().size(), client);
        EXPECT_EQ(form->renderer().layout().Well(1).WellLeft, (client.width() - form->renderer().layout().WellWidth) / 2);
        EXPECT_EQ(form->pausedButton().geometry().center(), form->surface().rect().center());
        if (!c.redrawn) {
            EXPECT_EQ(paints.count, 0);  // the image it had stays
        }
    }
}

class PlacementTest : public GameWindowTest {
protected:
    void SetUp() override {
        counting.memory.values = store.values;
        OpenWindow(true, &counting);
        counting.rewrites = 0;
    }
    // The window goes before the store it writes to.
    void TearDown() override {
        if (form) form->close();
        form.reset();
    }
    QString Stored(const char* key) const { return counting.memory.values.value({"Main Form", key}); }
    CountingStore counting;
};

TEST_F(PlacementTest, ABurstOfResizesIsWrittenOnceWithTheLastSize) {
    for (int w = 600; w <= 780; w += 10) form->resize(w, 520);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counting.rewrites > 0; }));
    EXPECT_EQ(counting.rewrites, 1);
    EXPECT_EQ(Stored("Width"), QString::number(780 * 15));
    EXPECT_EQ(Stored("Height"), QString::number(520 * 15));
}

TEST_F(PlacementTest, AMoveAloneIsStored) {
    form->move(123, 45);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counting.rewrites > 0; }));
    EXPECT_EQ(Stored("Left"), QString::number(form->pos().x() * 15));
    EXPECT_EQ(Stored("Top"), QString::number(form->pos().y() * 15));
}

TEST_F(PlacementTest, ClosingWritesPlayTimeAndPlacementOnce) {
    form->resize(760, 540);  // not yet written when the window closes
    form->close();
    EXPECT_EQ(counting.rewrites, 1);
    EXPECT_EQ(Stored("Width"), QString::number(760 * 15));
    EXPECT_EQ(counting.memory.values.value({"General", "Play Seconds"}), "0");
}

// A store whose saves fail once `failing` is set, and which then tells its
// listener once, as the real store does on a full disk.
class FailingStore final : public SettingsStore {
public:
    std::optional<QString> Get(const QString& section, const QString& key) override { return memory.Get(section, key); }
    bool Save(const QString& section, const QString& key, const QString& value) override {
        memory.Save(section, key, value);
        return Saved();
    }
    bool DeleteKey(const QString& section, const QString& key) override {
        memory.DeleteKey(section, key);
        return Saved();
    }
    bool DeleteSection(const QString& section) override {
        memory.DeleteSection(section);
        return Saved();
    }
    void SetProblemListener(ProblemListener l) override { listener = std::move(l); }

    MemoryStore memory;
    ProblemListener listener;
    bool failing = false;
    bool told = false;

private:
    bool Saved() {
        if (!failing) return true;
        if (listener && !told) listener("Quarrion cannot save its settings in\n/x/Quarrion.ini");
        told = true;
        return false;
    }
};

class StoreProblemTest : public GameWindowTest {};

TEST_F(StoreProblemTest, AStoreThatCannotSaveIsToldToThePlayerAfterTheCommand) {
    FailingStore failing;
    failing.memory.values = store.values;
    OpenWindow(true, &failing);
    failing.failing = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);  // sound off: the store fails
    EXPECT_FALSE(session().options.SoundOn) << "the game goes on with the new value";
    EXPECT_TRUE(prompts.shown.isEmpty()) << "not in the middle of the command";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown.isEmpty(); }, 2000));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Quarrion cannot save its settings in\n/x/Quarrion.ini");
    EXPECT_EQ(prompts.shown[0].title, "Quarrion");
    EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
    form.reset();
    EXPECT_FALSE(failing.listener) << "the window stops listening when it goes";
}

}  // namespace
}  // namespace quarrion::test
