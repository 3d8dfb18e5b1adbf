// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A kept game watched in the main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "control/menu_commands.h"
#include "control/replay.h"
#include "game_window_fixture.h"
#include "platform/key_codes.h"
#include "render/renderer.h"
#include "shell/game_surface.h"
#include "shell/replay_player.h"

namespace quarrion::test {
namespace {

class ReplayPlayerTest : public GameWindowTest {
protected:
    void SetUp() override {
        records = &folder;
        OpenWindow();
    }
    // The window keeps the game it closes on into the folder, which goes
    // before the fixture's own clean-up.
    void TearDown() override {
        form->close();
        form.reset();
    }
    // Plays a practise game in the window (keys between ticks), then gives
    // it up; the window's picture of its last tick and its record.
    QImage PlayAndKeepAGame(int ticks) {
        // Played at the size a replay is shown at, above its strip.
        Renderer& live = form->renderer();
        live.Resize(form->surface().width(), form->surface().height() - player().strip()->sizeHint().height());
        live.CalculateLayout();
        StartGame(0);
        const int keys[] = {Vk::Left, Vk::Up, Vk::Right, Vk::Space, Vk::Down};
        for (int i = 0; i < ticks && session().GameState == GameState::Running; ++i) {
            if (i % 9 == 0) form->GameKey(keys[(i / 9) % 5]);
            form->controller().Tick();
        }
        QImage last = form->renderer().windowImage().copy();
        form->controller().EndGameRecord();
        folder.Flush();
        const std::vector<RecordFile> files = folder.List();
        EXPECT_EQ(files.size(), 1u);
        record = *files.at(0).record;
        return last;
    }
    ReplayPlayer& player() { return form->replayPlayer(); }
    QPushButton* Button(const char* name) { return player().strip()->findChild<QPushButton*>(name); }

    QTemporaryDir dir;
    RecordFolder folder{dir.path().toStdString()};
    GameRecord record;
};

TEST_F(ReplayPlayerTest, AWatchedGameEndsAsItWasPlayedAndKeysDoNotSteerIt) {
    const QImage played = PlayAndKeepAGame(700);
    StartGame(1);  // a game waits behind the replay
    player().Watch(record);
    ASSERT_TRUE(player().Watching());
    EXPECT_TRUE(player().strip()->isVisible());
    EXPECT_FALSE(form->newGameButton().isVisible());
    EXPECT_EQ(player().strip()->findChild<QLabel*>("lblReplay")->text(), "Replay: Practise, Player 1");
    EXPECT_EQ(player().strip()->findChild<QLabel*>("lblReplay")->textFormat(), Qt::PlainText)
        << "a record's names are shown as they are";
    ASSERT_NE(player().renderer(), nullptr);
    EXPECT_EQ(player().renderer()->windowImage().size(), played.size());
    EXPECT_EQ(player().strip()->geometry().top(), played.height()) << "the strip hides none of the replay";

    const GameData& board = player().replay()->session().Player(1).PlayerBoard;
    // Keys steer neither the replay nor the waiting game.
    for (int i = 0; i < 60; ++i) player().replay()->Step();
    const int column = board.PieceX, playerColumn = session().Player(1).PlayerBoard.PieceX;
    form->GameKey(Vk::Left);
    form->GameKey(Vk::Left);
    EXPECT_EQ(board.PieceX, column);
    EXPECT_EQ(session().Player(1).PlayerBoard.PieceX, playerColumn);
    form->controller().Tick();
    EXPECT_FALSE(form->IsActiveWindow()) << "the game waits while a replay is watched";

    player().replay()->RunToEnd();
    EXPECT_EQ(player().replay()->Difference(), "");
    EXPECT_EQ(player().renderer()->windowImage(), played) << "drawn as the live game was";
}

TEST_F(ReplayPlayerTest, ThePlayersKeysAndButtonsPauseStepSpeedAndEnd) {
    PlayAndKeepAGame(900);
    form->ShowNewGameButton(true);  // as at the end of a game
    const bool buttonShown = form->newGameButton().isVisible();
    ASSERT_TRUE(buttonShown);
    player().Watch(record);
    EXPECT_FALSE(form->newGameButton().isVisible());
    EXPECT_FALSE(player().Paused());
    EXPECT_TRUE(Button("cmdReplaySpeed1")->isChecked());

    struct Case {
        int key;
        int speed;
        bool paused;
        const char* pauseCaption;
    } cases[] = {
        {'3', 4, false, "Pause"},
        {Vk::Space, 4, true, "Play"},
        {'P', 4, false, "Pause"},
        {'4', 8, false, "Pause"},
        {'1', 1, false, "Pause"},
        {Vk::Up, 1, false, "Pause"},  // a steering key does nothing
    };
    for (const Case& c : cases) {
        form->GameKey(c.key);
        EXPECT_EQ(player().Speed(), c.speed) << c.key;
        EXPECT_EQ(player().Paused(), c.paused) << c.key;
        EXPECT_EQ(Button("cmdReplayPause")->text(), c.pauseCaption) << c.key;
    }
    Button("cmdReplaySpeed2")->click();
    EXPECT_EQ(player().Speed(), 2);
    EXPECT_TRUE(Button("cmdReplaySpeed2")->isChecked());
    EXPECT_FALSE(Button("cmdReplaySpeed1")->isChecked());

    // Next piece: paused, and stopped on the tick a piece landed.
    for (int step = 0; step < 2; ++step) {
        const uint32_t ticks = player().replay()->TicksRun();
        if (step == 0) form->GameKey('N');
        else Button("cmdReplayStep")->click();
        EXPECT_TRUE(player().Paused());
        EXPECT_GT(player().replay()->TicksRun(), ticks);
        EXPECT_TRUE(player().replay()->controller().PieceFixedThisTick);
    }

    // Played to the end, it says so and waits to be closed.
    player().StepPiece();
    while (!player().Finished()) player().StepPiece();
    EXPECT_EQ(player().strip()->findChild<QLabel*>("lblReplay")->text(), "Replay: Practise, Player 1 (ended)");
    EXPECT_FALSE(Button("cmdReplayPause")->isEnabled());
    EXPECT_FALSE(Button("cmdReplayStep")->isEnabled());
    form->GameKey(Vk::Escape);
    EXPECT_FALSE(player().Watching());
    EXPECT_FALSE(player().strip()->isVisible());
    EXPECT_EQ(form->newGameButton().isVisible(), buttonShown) << "the ended game's button is back";
}

TEST_F(ReplayPlayerTest, ANewGameEndsTheReplay) {
    PlayAndKeepAGame(300);
    player().Watch(record);
    form->commands().NewGame(0);  // Game > New Game
    EXPECT_FALSE(player().Watching());
    EXPECT_EQ(session().GameState, GameState::Running);
    EXPECT_EQ(session().Player(1).PlayerLevel, 1);
}

}  // namespace
}  // namespace quarrion::test
