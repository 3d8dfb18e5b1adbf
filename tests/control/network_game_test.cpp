// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The network game of the window, headless: two sides, each with its own
// session and controller, joined by a link in memory; the clock is stepped
// by hand.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "control/network_game.h"
#include "control/record_sink.h"
#include "control/replay.h"
#include "control_fixture.h"
#include "memory_link.h"
#include "net/offered_options.h"
#include "platform/build_info.h"
#include "render/screen_texts.h"

namespace quarrion::test {
namespace {

using namespace quarrion::net;

class KeptRecords final : public RecordSink {
public:
    void Keep(GameRecord record) override { kept.push_back(std::move(record)); }
    std::vector<GameRecord> kept;
};

// One machine: a session and controller as the window has them.
struct Side {
    Side(uint64_t seed, const std::string& name, int64_t& now)
        : random(seed),
          io(store),
          game(GameServices{session, screen, window, prompts, sound, clock, io, dialogs, AtlasObstacles(), &records}),
          now_(now) {
        session.setRandom(&random);
        SetDefaultKeys(session);
        session.Player(1).PlayerName = name;
        session.Player(2).PlayerName = "Second of " + name;
        session.options.GameSpeed = speed::VeryFast;
    }
    void Connect(std::unique_ptr<Link> link, bool host) {
        auto connection = std::make_unique<Connection>(std::move(link), host, [this] { return now_; });
        network = std::make_unique<NetworkGame>(NetworkGameServices{session, game, screen, AtlasObstacles()},
                                                std::move(connection), host, session.Player(1).PlayerName, now_);
    }
    // One tick of the window: the game's tick when it runs, then the poll
    // (while the network game lasts).
    void Step() {
        clock.now = now_;
        if (session.GameState == GameState::Running) {
            game.Tick();
            if (network) network->AfterTick(now_);
        }
        if (network) network->Poll(now_);
    }

    Session session;
    SeededRandom random;
    RecordingScreen screen;
    FakeWindow window;
    FakePrompts prompts;
    FakeSound sound;
    FakeClock clock;
    MemoryStore store;
    ScriptedHighScoreDialogs dialogs;
    IOFunctions io;
    KeptRecords records;
    GameController game;
    std::unique_ptr<NetworkGame> network;
    int64_t& now_;
};

class NetworkGameTest : public ::testing::Test {
protected:
    NetworkGameTest() {
        host.session.options.BoardCols = 14;
        host.session.options.BoardRows = 18;
        host.session.options.HoldPiece = true;
        host.Connect(std::make_unique<MemoryLink>(wire, true), true);
        guest.Connect(std::make_unique<MemoryLink>(wire, false), false);
    }
    void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            now += NetworkGame::TickMs;
            host.Step();
            guest.Step();
        }
    }
    // Greetings, the guest's yes and the countdown.
    void Agree() {
        if (guest.network->stage() == NetworkGame::Stage::Greeting) Step();
        ASSERT_EQ(guest.network->stage(), NetworkGame::Stage::Deciding);
        guest.network->Accept();
        Step();
        ASSERT_EQ(host.network->stage(), NetworkGame::Stage::Countdown);
        Step(NetworkGame::CountdownMs / NetworkGame::TickMs + 2);
        ASSERT_EQ(host.network->stage(), NetworkGame::Stage::Playing);
        ASSERT_EQ(guest.network->stage(), NetworkGame::Stage::Playing);
    }
    void PlayToEnd(int limit = 20000) {
        for (int i = 0; i < limit && (host.session.GameState != GameState::Ended ||
                                      guest.session.GameState != GameState::Ended);
             ++i) {
            Step();
        }
    }
    int64_t now = 5'000'000;
    Wire wire;
    Side host{11, "Alice", now};
    Side guest{22, "Bob", now};
};

// What a well shows, to compare one side's own well with its mirror.
struct WellView {
    int32_t score, lines;
    int level;
    std::string cells;
    bool over;
    bool operator==(const WellView&) const = default;
};
WellView View(const PlayerState& p) {
    return {p.PlayerScore, p.PlayerLines, p.PlayerLevel, p.PlayerBoard.ScreenData, p.PlayerBoard.GameOver};
}

// What the strip between the wells says.
std::string ComparisonText(const Session& session) {
    return ScoreComparisonText(session, RightPlayerShare(session)).toStdString();
}

TEST_F(NetworkGameTest, TheGuestSeesTheHostsOptionsAndPlaysWithThemKeepingItsOwn) {
    const Options own = guest.session.options;
    ASSERT_NE(own.BoardCols, 14);
    ASSERT_NE(own.BoardRows, 18);
    ASSERT_FALSE(own.HoldPiece);
    Step();
    ASSERT_TRUE(guest.network->HostGreeting().has_value());
    EXPECT_EQ(guest.network->PeerName(), "Alice");
    EXPECT_EQ(guest.network->GameOptions().BoardCols, 14);
    EXPECT_EQ(guest.network->GameOptions().BoardRows, 18);
    EXPECT_TRUE(guest.network->GameOptions().HoldPiece);
    EXPECT_EQ(guest.session.options.BoardCols, own.BoardCols) << "nothing is taken before the game";
    Agree();
    EXPECT_EQ(guest.session.options.BoardCols, 14);
    EXPECT_EQ(guest.session.options.BoardRows, 18);
    EXPECT_TRUE(guest.session.options.HoldPiece);
    EXPECT_EQ(guest.session.players.PlayerCount, 2);
    EXPECT_EQ(guest.session.players.RemotePlayer, 2);
    EXPECT_EQ(guest.session.Player(2).PlayerName, "Alice");
    EXPECT_EQ(host.session.Player(2).PlayerName, "Bob");
    guest.network->Leave();
    EXPECT_EQ(guest.session.options.BoardCols, own.BoardCols);
    EXPECT_EQ(guest.session.options.BoardRows, own.BoardRows);
    EXPECT_FALSE(guest.session.options.HoldPiece);
    EXPECT_EQ(guest.session.players.PlayerCount, 1);
    EXPECT_EQ(guest.session.players.RemotePlayer, 0);
    EXPECT_EQ(guest.session.Player(2).PlayerName, "Second of Bob");
    EXPECT_TRUE(guest.store.values.empty()) << "nothing of the host's is written";
}

TEST_F(NetworkGameTest, TheJoiningPlayerMayTakeItsTimeToDecideButNotForever) {
    Step();
    ASSERT_EQ(guest.network->stage(), NetworkGame::Stage::Deciding);
    // Half a minute reading the host's options: neither side gives up (the
    // host's heartbeats keep the guest's side of the link alive).
    Step(30'000 / NetworkGame::TickMs);
    EXPECT_TRUE(host.network->Ended().isEmpty()) << host.network->Ended().toStdString();
    EXPECT_TRUE(guest.network->Ended().isEmpty()) << guest.network->Ended().toStdString();
    Agree();
    // A guest that never decides is given up in the end.
    Wire w;
    Side h{3, "Carol", now}, g{4, "Dan", now};
    h.Connect(std::make_unique<MemoryLink>(w, true), true);
    g.Connect(std::make_unique<MemoryLink>(w, false), false);
    for (int i = 0; i < (NetworkGame::DecideWaitMs + 1000) / NetworkGame::TickMs; ++i) {
        now += NetworkGame::TickMs;
        h.Step();
        g.Step();
    }
    EXPECT_EQ(h.network->stage(), NetworkGame::Stage::Closed);
    EXPECT_EQ(h.network->connection().Ended().kind, EndKind::Silent);
}

TEST_F(NetworkGameTest, EachMirrorEndsAsTheOtherSidesOwnGame) {
    Agree();
    // The guest moves its pieces; the host lets them fall.
    for (int i = 0; i < 60; ++i) {
        guest.game.KeyDown(guest.session.Player(1).KeyBindings[i % 3 == 0 ? MoveLeft : RotateRight]);
        Step(3);
    }
    PlayToEnd();
    ASSERT_EQ(host.session.GameState, GameState::Ended);
    ASSERT_EQ(guest.session.GameState, GameState::Ended);
    EXPECT_EQ(View(host.session.Player(2)), View(guest.session.Player(1)));
    EXPECT_EQ(View(guest.session.Player(2)), View(host.session.Player(1)));
    for (Side* side : {&host, &guest}) {
        // Its own player's game only: recorded as one player's, offered to
        // its own table only.
        ASSERT_EQ(side->records.kept.size(), 1u);
        EXPECT_EQ(side->records.kept[0].playerCount, 1);
        EXPECT_EQ(side->records.kept[0].ending, GameEnding::Over);
        for (int asked : side->dialogs.asked) EXPECT_EQ(asked, 1);
        EXPECT_FALSE(side->session.players.RemoteLeft);
        EXPECT_TRUE(side->network->Ended().isEmpty()) << side->network->Ended().toStdString();
    }
    // The kept record plays again as it went.
    Replay again(host.records.kept[0], AtlasObstacles());
    again.RunToEnd();
    EXPECT_EQ(again.Difference(), "");
}

TEST_F(NetworkGameTest, FocusLostPausesOnlyTheWellPlayedHere) {
    Agree();
    Step(10);
    guest.window.active = false;
    Step(1);
    ASSERT_EQ(guest.session.GameState, GameState::Paused);
    const WellView pausedGuest = View(guest.session.Player(1));
    const WellView hostBefore = View(guest.session.Player(2));
    Step(40);
    EXPECT_EQ(View(guest.session.Player(1)), pausedGuest);
    EXPECT_NE(View(guest.session.Player(2)), hostBefore) << "the other machine's well moves on";
    EXPECT_EQ(host.session.GameState, GameState::Running);
    EXPECT_TRUE(host.network->mirror()->Waiting()) << "the mirror of the paused well waits";
}

TEST_F(NetworkGameTest, ThePlayerOfTheMirroredWellCannotBeSteeredHere) {
    Agree();
    Step(5);
    const WellView before = View(host.session.Player(2));
    const int x = host.session.Player(2).PlayerBoard.PieceX;
    host.game.KeyDown(host.session.Player(2).KeyBindings[MoveLeft]);
    host.game.PlayerControl(2, MoveRight);
    host.game.PlayerControl(2, DropToFloor);
    EXPECT_EQ(View(host.session.Player(2)), before);
    EXPECT_EQ(host.session.Player(2).PlayerBoard.PieceX, x);
    // The cheats are off: the other machine would not see them.
    host.session.Player(1).PlayerScore = 10;
    const int32_t score = host.session.Player(1).PlayerScore;
    for (char c : std::string("WHULLNT")) host.game.KeyDown(c);
    host.game.KeyDown(Vk::F9);
    EXPECT_EQ(host.session.Player(1).PlayerScore, score);
}

TEST_F(NetworkGameTest, APlayerWhoLeavesLeavesTheOtherToFinishAlone) {
    Agree();
    Step(20);
    guest.network->Leave();
    Step(2);
    EXPECT_EQ(ComparisonText(host.session), "Bob has left");
    EXPECT_EQ(host.network->Ended(), "Bob has left");
    EXPECT_TRUE(PlayerDone(host.session, 2));
    EXPECT_EQ(host.session.GameState, GameState::Running) << "the game here goes on";
    PlayToEnd();
    EXPECT_EQ(host.session.GameState, GameState::Ended);
    ASSERT_EQ(host.records.kept.size(), 1u);
}

TEST_F(NetworkGameTest, ASilentOtherSideCountsAsGoneAfterFiveSeconds) {
    Agree();
    Step(5);
    // The guest's machine stops: nothing more comes from it.
    for (int i = 0; i < SilenceLimitMs / NetworkGame::TickMs + 2; ++i) {
        now += NetworkGame::TickMs;
        host.Step();
        wire.toHost.clear();
    }
    EXPECT_EQ(ComparisonText(host.session), "Bob has left");
    EXPECT_EQ(host.network->Ended(), "Bob has left (no answer for 5 seconds)");
}

// Each way a player can leave a game under way: the other sees it at once
// (or after the silence limit, when the machine is gone) and, its own game
// already over and waiting, ends as a two-player game ends, with its high
// score offered.
TEST_F(NetworkGameTest, AnyWayOfLeavingEndsTheOthersWait) {
    struct Way {
        const char* what;
        std::function<void(Side&, Wire&)> leave;
        const char* said;
    };
    const std::vector<Way> ways = {
        {"closes the window after entering a high score",
         [](Side& g, Wire&) {
             g.game.OfferHighScores();
             g.game.EndGameRecord();
             g.network.reset();
         },
         "Bob has left"},
        {"starts another game",
         [](Side& g, Wire&) {
             g.network.reset();
             g.game.NewGame(1);
         },
         "Bob has left"},
        {"loses the connection", [](Side&, Wire& w) { w.cut = true; }, "Bob has left"},
        {"stops answering", [](Side& g, Wire&) { g.window.active = false; }, "Bob has left (no answer for 5 seconds)"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Wire w;
        int64_t t = 9'000'000;
        Side h{1, "Alice", t}, g{2, "Bob", t};
        h.Connect(std::make_unique<MemoryLink>(w, true), true);
        g.Connect(std::make_unique<MemoryLink>(w, false), false);
        bool guestRuns = true;
        auto step = [&](int n) {
            for (int i = 0; i < n; ++i) {
                t += NetworkGame::TickMs;
                h.Step();
                if (guestRuns) g.Step();
            }
        };
        step(1);
        g.network->Accept();
        step(NetworkGame::CountdownMs / NetworkGame::TickMs + 10);
        ASSERT_EQ(g.network->stage(), NetworkGame::Stage::Playing);
        // The guest pauses; the host plays until its well is full and waits.
        g.window.active = false;
        for (int i = 0; i < 20000 && !h.session.Player(1).PlayerBoard.GameOver; ++i) step(1);
        ASSERT_TRUE(h.session.Player(1).PlayerBoard.GameOver);
        step(5);
        ASSERT_EQ(h.session.GameState, GameState::Running) << "waiting for the other player";
        ASSERT_TRUE(h.dialogs.asked.empty());

        way.leave(g, w);
        if (std::string(way.what) == "stops answering") {
            guestRuns = false;
            w.toHost.clear();
        }
        for (int i = 0; i <= SilenceLimitMs / NetworkGame::TickMs + 2 && h.session.GameState != GameState::Ended; ++i) {
            step(1);
            if (!guestRuns) w.toHost.clear();
        }
        EXPECT_EQ(h.session.GameState, GameState::Ended);
        EXPECT_EQ(h.dialogs.asked, std::vector<int>{1}) << "the high score offer follows";
        EXPECT_EQ(h.network->Ended().toStdString(), way.said);
        EXPECT_EQ(ComparisonText(h.session), "Bob has left");
    }
}

// The joining player who says no to the game offered declines it: the host
// is told so, as an answer and not as a fault.
TEST_F(NetworkGameTest, DecliningTheOfferIsAnAnswer) {
    Step();
    ASSERT_EQ(guest.network->stage(), NetworkGame::Stage::Deciding);
    guest.network.reset();  // the dialog's Cancel
    Step();
    EXPECT_EQ(host.network->stage(), NetworkGame::Stage::Closed);
    EXPECT_TRUE(host.network->Declined());
    // It had not greeted: its name is not known.
    EXPECT_EQ(host.network->Ended().toStdString(), "The other player declined the game");
    EXPECT_EQ(host.session.GameState, GameState::Title);
}

// Two machines that both play under the default name tell the players apart.
TEST(NetworkGameNamesTest, TwoPlayersOfOneNameAreToldApart) {
    Wire w;
    int64_t t = 9'000'000;
    Side h{1, "Player 1", t}, g{2, "Player 1", t};
    h.Connect(std::make_unique<MemoryLink>(w, true), true);
    g.Connect(std::make_unique<MemoryLink>(w, false), false);
    for (int i = 0; i < 2; ++i) {
        t += NetworkGame::TickMs;
        h.Step();
        g.Step();
    }
    g.network->Accept();
    for (int i = 0; i < NetworkGame::CountdownMs / NetworkGame::TickMs + 5; ++i) {
        t += NetworkGame::TickMs;
        h.Step();
        g.Step();
    }
    EXPECT_EQ(ShownPlayerName(h.session, 1), "Player 1 (host)");
    EXPECT_EQ(ShownPlayerName(h.session, 2), "Player 1 (guest)");
    EXPECT_EQ(ShownPlayerName(g.session, 1), "Player 1 (guest)");
    EXPECT_EQ(ShownPlayerName(g.session, 2), "Player 1 (host)");
    // Names that differ, and any game that is not a network game, stay as they are.
    Session local;
    local.Player(1).PlayerName = local.Player(2).PlayerName = "Player 1";
    EXPECT_EQ(ShownPlayerName(local, 2), "Player 1");
}

// A level game on the screen when a network game is agreed: it ends without
// a word while the players count down (its high score was offered when the
// player gave it up), and the count is drawn over empty wells.
TEST_F(NetworkGameTest, AnOldGameOpensNothingDuringOrAfterTheCountdown) {
    host.game.NewGame(1);
    Step(30);
    host.session.Player(1).PlayerScore = 5000;
    ASSERT_EQ(host.session.GameState, GameState::Running);
    Step();
    guest.network->Accept();
    Step();
    ASSERT_EQ(host.network->stage(), NetworkGame::Stage::Countdown);
    for (int p = 1; p <= 2; ++p) {
        const std::string& cells = host.session.Player(p).PlayerBoard.ScreenData;
        EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](char c) { return c == 0; })) << "well " << p;
    }
    Step(NetworkGame::CountdownMs / NetworkGame::TickMs + 30);
    ASSERT_EQ(host.network->stage(), NetworkGame::Stage::Playing);
    EXPECT_TRUE(host.dialogs.asked.empty());
    EXPECT_FALSE(host.session.players.RemoteLeft);
    EXPECT_TRUE(host.network->Ended().isEmpty()) << host.network->Ended().toStdString();
}

// A side that sends as much as the limits let it, for a long time: every
// message is within them, and the events it sent are dropped once played.
TEST_F(NetworkGameTest, AStreamWithinTheLimitsKeepsMemoryBounded) {
    Wire w;
    int64_t t = 9'000'000;
    Side h{1, "Alice", t};
    h.Connect(std::make_unique<MemoryLink>(w, true), true);
    auto mallory = std::make_unique<Connection>(std::make_unique<MemoryLink>(w, false), false, [&t] { return t; });
    h.Step();
    mallory->Send(Hello{ProtocolVersion, "1", "Mallory", false, 0, {}});
    h.Step();
    t += NetworkGame::CountdownMs;
    h.Step();
    ASSERT_EQ(h.network->stage(), NetworkGame::Stage::Playing);
    GameRecord record = *h.game.RecordSoFar();
    record.events.clear();
    record.ticks = 0;
    mallory->Send(Begin{1, record});
    uint32_t ticks = 0;
    std::size_t mostWaiting = 0;
    for (int i = 0; i < 30'000 / NetworkGame::TickMs; ++i) {
        t += NetworkGame::TickMs;
        // Pause and resume, as many as one tick may hold, in two messages.
        std::vector<GameEvent> half;
        for (std::size_t k = 0; k < MaxEventsPerTick / 2; ++k) {
            half.push_back({ticks, k % 2 == 0 ? EventKind::Pause : EventKind::Resume, 0, 0, {}, {}});
        }
        mallory->Send(Progress{1, ticks, ticks, t, half});
        mallory->Send(Progress{1, ticks, ticks + 1, t, half});
        ++ticks;
        mallory->Next(0);
        h.Step();
        if (h.network->mirror()) mostWaiting = std::max(mostWaiting, h.network->mirror()->EventsWaiting());
    }
    EXPECT_TRUE(h.network->Ended().isEmpty()) << h.network->Ended().toStdString();
    ASSERT_NE(h.network->mirror(), nullptr);
    EXPECT_LE(mostWaiting, MaxEventsPerTick * 2);
    // One event more for a tick than a player could press is refused.
    mallory->Send(Progress{1, ticks, ticks, t, std::vector<GameEvent>(MaxEventsPerTick + 1,
                                                                      GameEvent{ticks, EventKind::Pause, 0, 0, {}, {}})});
    h.Step();
    EXPECT_EQ(h.network->connection().Ended().problem.kind, Refusal::TooMuch);
    EXPECT_EQ(h.network->Ended(),
              "Mallory sent what this game cannot take (more than a player could send): the connection is closed");
}

// Messages no honest side sends, each sent in place of the guest's own:
// the host closes the connection with its reason, finishes alone, and
// its own game and options stay as they were.
struct Forged {
    const char* name;
    std::function<Message(const GameRecord& guestRecord, uint32_t guestTicks)> make;
    const char* reason;
};

GameRecord WithOption(GameRecord record, const std::string& key, int value) {
    for (auto& [k, v] : record.options) {
        if (k == key) v = value;
    }
    return record;
}

TEST_F(NetworkGameTest, ForgedGamesAreRefused) {
    const std::vector<Forged> cases{
        {"a game far ahead of the clock",
         [](const GameRecord&, uint32_t ticks) { return Progress{1, ticks, ticks + 2000, 0, {}}; },
         "ran ahead of the clock"},
        {"a cheat's function key",
         [](const GameRecord& r, uint32_t ticks) {
             return Progress{1, ticks, ticks, 0, {GameEvent{r.ticks, EventKind::Key, 0, Vk::F10, {}, {}}}};
         },
         "used a cheat"},
        {"an option of the game changed",
         [](const GameRecord& r, uint32_t ticks) {
             GameEvent e{r.ticks, EventKind::Option, 0, 16, "Settings/Columns", {}};
             return Progress{1, ticks, ticks, 0, {e}};
         },
         "changed the options agreed"},
    };
    for (const Forged& c : cases) {
        SCOPED_TRACE(c.name);
        Wire w;
        int64_t t = 9'000'000;
        Side h{1, "Alice", t}, g{2, "Bob", t};
        h.session.options.BoardCols = 14;
        h.Connect(std::make_unique<MemoryLink>(w, true), true);
        g.Connect(std::make_unique<MemoryLink>(w, false), false);
        auto step = [&](int n) {
            for (int i = 0; i < n; ++i) {
                t += NetworkGame::TickMs;
                h.Step();
                g.Step();
            }
        };
        step(1);
        g.network->Accept();
        step(NetworkGame::CountdownMs / NetworkGame::TickMs + 10);
        ASSERT_EQ(h.network->stage(), NetworkGame::Stage::Playing);
        const Options hostOptions = h.session.options;
        const WellView own = View(h.session.Player(1));
        // The forged message goes out on the guest's connection, in order.
        g.network->connection().Send(c.make(*g.game.RecordSoFar(), g.game.RecordSoFar()->ticks));
        h.Step();
        const Ending& ended = h.network->connection().Ended();
        EXPECT_EQ(ended.kind, EndKind::Refused);
        EXPECT_EQ(ended.problem.kind, Refusal::Forged);
        EXPECT_NE(ended.problem.detail.find(c.reason), std::string::npos) << ended.problem.detail;
        EXPECT_EQ(h.network->Ended(),
                  "Bob sent what this game cannot take (a game not played as agreed): the connection is closed");
        EXPECT_EQ(ComparisonText(h.session), "Bob has left");
        EXPECT_EQ(h.session.GameState, GameState::Running);
        EXPECT_EQ(View(h.session.Player(1)), own);
        EXPECT_EQ(h.session.options.BoardCols, hostOptions.BoardCols);
        EXPECT_TRUE(h.store.values.empty());
    }
}

TEST_F(NetworkGameTest, AGameBegunWithOtherOptionsIsRefused) {
    // A guest that plays a wider well than the host's.
    const std::vector<std::pair<std::string, int>> changed{
        {"Settings/Columns", 16}, {"Settings/Rows", 25}, {"Settings/Speed", 0}, {"Settings/Hold Piece", 0}};
    for (const auto& [key, value] : changed) {
        SCOPED_TRACE(key);
        Wire w;
        int64_t t = 9'000'000;
        Side h{1, "Alice", t};
        h.session.options.HoldPiece = true;
        h.Connect(std::make_unique<MemoryLink>(w, true), true);
        auto guest = std::make_unique<Connection>(std::make_unique<MemoryLink>(w, false), false, [&t] { return t; });
        h.Step();
        guest->Send(Hello{ProtocolVersion, "1", "Mallory", false, 0, {}});
        h.Step();
        t += NetworkGame::CountdownMs;
        h.Step();
        ASSERT_EQ(h.network->stage(), NetworkGame::Stage::Playing);
        GameRecord record = *h.game.RecordSoFar();
        record.players[0].name = "Mallory";
        guest->Send(Begin{1, WithOption(record, key, value)});
        h.Step();
        const std::string& detail = h.network->connection().Ended().problem.detail;
        EXPECT_NE(detail.find("not played with the options agreed"), std::string::npos) << detail;
        EXPECT_EQ(h.network->mirror(), nullptr);
        EXPECT_EQ(ComparisonText(h.session), "Mallory has left");
    }
}

TEST_F(NetworkGameTest, AStartBeforeTheGuestAgreedIsRefused) {
    Wire w;
    int64_t t = 9'000'000;
    Side g{2, "Bob", t};
    auto host = std::make_unique<Connection>(std::make_unique<MemoryLink>(w, true), true, [&t] { return t; });
    g.Connect(std::make_unique<MemoryLink>(w, false), false);
    host->Send(Hello{ProtocolVersion, "1", "Mallory", true, 1, OfferedOptions(Options{})});
    host->Send(Start{1, 0});
    g.Step();
    EXPECT_EQ(g.network->stage(), NetworkGame::Stage::Closed);
    EXPECT_NE(g.network->connection().Ended().problem.detail.find("before it was agreed"), std::string::npos);
    EXPECT_EQ(g.network->Ended(),
              "Mallory sent what this game cannot take (a message out of its place): the connection is closed");
    EXPECT_EQ(g.session.GameState, GameState::Title) << "no game was started";
}

}  // namespace
}  // namespace quarrion::test
