// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The main window playing a network game against a scripted other side
// over a link in memory: the countdown, the two wells, the mirror, the
// strip when the other side leaves, and the window's own settings given
// back when the game is left.
#include <QLabel>
#include <QTemporaryDir>

#include "control/menu_commands.h"
#include "control/network_game.h"
#include "control/replay.h"
#include "game_window_fixture.h"
#include "memory_link.h"
#include "net/offered_options.h"
#include "platform/build_info.h"
#include "render/renderer.h"
#include "render/screen_texts.h"

namespace quarrion::test {
namespace {

using namespace quarrion::net;

class NetworkWindowTest : public GameWindowTest {
protected:
    NetworkWindowTest() : folder(dir.path().toStdString()) {
        records = &folder;
        store.values[{"Players", "Name 1"}] = "Anna";
        store.values[{"Players", "Name 2"}] = "Second";
        OpenWindow();
        own = session().options;
        peer = std::make_unique<Connection>(std::make_unique<MemoryLink>(wire, true), true,
                                            [this] { return clock.now; });
        // The window joins the scripted host's game.
        auto game = std::make_unique<NetworkGame>(
            NetworkGameServices{session(), form->controller(), form->renderer(), form->renderer().obstaclePictures()},
            std::make_unique<Connection>(std::make_unique<MemoryLink>(wire, false), false, [this] { return clock.now; }),
            false, session().Player(1).PlayerName, clock.now);
        Options offered = session().options;
        offered.BoardCols = 14;
        offered.GameSpeed = speed::VeryFast;
        peer->Send(Hello{ProtocolVersion, BuildVersion().toStdString(), "Mallory", true, 1, OfferedOptions(offered)});
        game->Poll(clock.now);
        EXPECT_EQ(game->stage(), NetworkGame::Stage::Deciding);
        game->Accept();
        peer->Send(Start{1, 3000});
        game->Poll(clock.now);
        EXPECT_EQ(game->stage(), NetworkGame::Stage::Countdown);
        form->PlayNetworkGame(std::move(game));
    }
    // The window goes first: closing it keeps its game's record in the
    // folder and says goodbye over the wire, both members of this fixture.
    ~NetworkWindowTest() override {
        if (form) form->close();
        form.reset();
    }
    QLabel* Note() { return form->findChild<QLabel*>(QStringLiteral("lblNetworkNote")); }
    // The scripted host begins its game: a record of its own, as the
    // window's would be, with its player's name.
    void PeerBegins() {
        const GameRecord* own = form->controller().RecordSoFar();
        ASSERT_NE(own, nullptr);
        GameRecord theirs = *own;
        theirs.players[0].name = "Mallory";
        theirs.random.seed = 99;
        peer->Send(Begin{1, theirs});
    }

    Options own;  // the player's options, before the network game
    QTemporaryDir dir;
    RecordFolder folder;
    Wire wire;
    std::unique_ptr<Connection> peer;
};

TEST_F(NetworkWindowTest, CountsDownThenPlaysBothWellsWithTheHostsOptions) {
    form->PollNetwork();
    ASSERT_NE(Note(), nullptr);
    EXPECT_TRUE(Note()->isVisible());
    EXPECT_EQ(Note()->text(), "Anna against Mallory\nThe game starts in 3");
    clock.now += 2100;
    form->PollNetwork();
    EXPECT_EQ(Note()->text(), "Anna against Mallory\nThe game starts in 1");
    // The count stands over the empty wells of the game to come, not over
    // the title.
    EXPECT_EQ(session().GameState, GameState::Ended);
    EXPECT_EQ(session().players.PlayerCount, 2);
    EXPECT_EQ(Note()->textFormat(), Qt::PlainText) << "it shows the other player's name";

    clock.now += 1000;
    form->PollNetwork();
    EXPECT_FALSE(Note()->isVisible());
    EXPECT_EQ(session().GameState, GameState::Running);
    EXPECT_EQ(session().players.PlayerCount, 2);
    EXPECT_EQ(session().options.BoardCols, 14);
    EXPECT_EQ(session().Player(2).PlayerName, "Mallory");
    EXPECT_EQ(ScoreComparisonText(session(), RightPlayerShare(session())), "Both players are equal");

    PeerBegins();
    peer->Send(Progress{1, 0, 30, clock.now, {}});
    clock.now += 40 * 30;
    form->PollNetwork();
    ASSERT_NE(form->networkGame()->mirror(), nullptr);
    EXPECT_EQ(form->networkGame()->mirror()->TicksRun(), 30u);
    EXPECT_EQ(session().Player(2).PlayerBoard.ScreenData,
              form->networkGame()->mirror()->session().Player(1).PlayerBoard.ScreenData);
    EXPECT_EQ(session().Player(2).PlayerBoard.PieceY,
              form->networkGame()->mirror()->session().Player(1).PlayerBoard.PieceY)
        << "the falling piece is drawn where the other machine has it";
}

TEST_F(NetworkWindowTest, TheStripSaysWhoHasLeftAndLeavingGivesTheSettingsBack) {
    clock.now += 3100;
    form->PollNetwork();
    ASSERT_EQ(session().GameState, GameState::Running);
    peer->Close(GoodbyeReason::Quit);
    form->PollNetwork();
    EXPECT_EQ(ScoreComparisonText(session(), RightPlayerShare(session())), "Mallory has left");
    EXPECT_EQ(session().GameState, GameState::Running) << "the player here finishes alone";
    // The options of the game cannot change while it is played.
    form->commands().Speed(0);
    EXPECT_EQ(session().options.GameSpeed, speed::VeryFast);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "This cannot change while a network game is being played.");

    form->commands().NewGame(0);  // F2: asks, then leaves the network game
    EXPECT_FALSE(form->InNetworkGame());
    EXPECT_EQ(session().players.PlayerCount, 1);
    EXPECT_EQ(session().players.RemotePlayer, 0);
    EXPECT_EQ(session().options.BoardCols, own.BoardCols);
    EXPECT_EQ(session().options.GameSpeed, own.GameSpeed);
    EXPECT_EQ(session().Player(2).PlayerName, "Second");
    EXPECT_FALSE(store.values.contains({"Settings", "Columns"})) << "the host's options are never written";
}

// The other side goes during the countdown: there is no game yet to show
// it, so the player is told in a box and has their own settings back.
TEST_F(NetworkWindowTest, AConnectionEndedDuringTheCountdownIsToldAndLeft) {
    form->PollNetwork();
    ASSERT_TRUE(Note()->isVisible());
    peer->Close(GoodbyeReason::Quit);
    clock.now += 500;
    form->PollNetwork();
    EXPECT_FALSE(form->InNetworkGame());
    EXPECT_FALSE(Note()->isVisible());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Mallory has left");
    EXPECT_EQ(session().players.PlayerCount, 1);
    EXPECT_EQ(session().options.BoardCols, own.BoardCols);
    EXPECT_EQ(session().options.GameSpeed, own.GameSpeed);
    clock.now += 3000;
    form->PollNetwork();
    EXPECT_NE(session().GameState, GameState::Running) << "no game starts when the count would have ended";
}

}  // namespace
}  // namespace quarrion::test
