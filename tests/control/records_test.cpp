// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Games recorded as they are played, and played again from their records.
#include <QTemporaryDir>

#include "control/menu_commands.h"
#include "control/record_sink.h"
#include "control/record_views.h"
#include "control/replay.h"
#include "control_fixture.h"
#include "fake_desktop_opener.h"
#include "model/option_table.h"
#include "platform/key_codes.h"
#include "quiet_game.h"

namespace quarrion::test {
namespace {

class KeptRecords final : public RecordSink {
public:
    void Keep(GameRecord record) override { kept.push_back(std::move(record)); }
    std::vector<GameRecord> kept;
};

// A live game with a seeded random source, whose records are kept.
class RecordsTest : public ::testing::Test {
protected:
    RecordsTest()
        : io(store),
          game(GameServices{session, screen, window, prompts, sound, clock, io, dialogs, AtlasObstacles(), &records}) {
        session.setRandom(&random);
        SetDefaultKeys(session);
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) game.Tick();
    }
    void Type(const char* letters) {
        for (const char* c = letters; *c; ++c) game.KeyDown(*c);
    }
    // Plays keys and ticks as a player might: a key between ticks, a drop now
    // and then, until n ticks have run.
    void PlayALittle(int n, int seed) {
        const int keys[] = {Vk::Left, Vk::Right, Vk::Up, Vk::Down, Vk::Left, Vk::Space};
        for (int i = 0; i < n && GameInProgress(session.GameState); ++i) {
            if ((i * 7 + seed) % 5 == 0) game.KeyDown(keys[(i + seed) % 6]);
            if (session.GameState == GameState::Running) game.Tick();
        }
    }
    // Replays the last record kept and says how it differs.
    std::string Replayed(const GameRecord& record) {
        EXPECT_EQ(ReplayRefusal(record), "");
        Replay replay(record, AtlasObstacles());
        replay.RunToEnd();
        return replay.Difference();
    }

    Session session;
    SeededRandom random{20261213};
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
};

TEST_F(RecordsTest, EveryKindOfGameReplaysIdentically) {
    struct Case {
        const char* what;
        int level, players, intelligence, speed;
        bool extended;
        int cols, rows;
    } cases[] = {
        {"a level game", 1, 1, intelligence::Cruel, speed::Fast, false, 12, 20},
        {"two players, very kind", 1, 2, intelligence::VeryKind, speed::VeryFast, true, 10, 16},
        {"practise", 0, 1, intelligence::None, speed::Average, false, 20, 30},
        {"the demo of two", -1, 2, intelligence::VeryCruel, speed::VeryFast, true, 15, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        records.kept.clear();
        session.players.PlayerCount = c.players;
        session.options.Intelligence = c.intelligence;
        session.options.GameSpeed = c.speed;
        session.options.ExtendedBlockSet = c.extended;
        session.options.BoardCols = c.cols;
        session.options.BoardRows = c.rows;
        game.NewGame(c.level);
        PlayALittle(3000, c.level + 5);
        game.EndGameRecord();
        ASSERT_EQ(records.kept.size(), 1u);
        const GameRecord& r = records.kept[0];
        EXPECT_EQ(r.startLevel, c.level);
        EXPECT_EQ(r.playerCount, c.players);
        EXPECT_GT(r.ticks, 50u);
        EXPECT_EQ(Replayed(r), "");
        // And the same again after the bytes went through a file.
        const DecodedRecord read = DecodeRecord(EncodeRecord(r));
        ASSERT_TRUE(read.record) << read.error;
        EXPECT_EQ(*read.record, r);
    }
}

// A game sent as it is played (a network game's other well): a replay made
// from its beginning and fed its events and ticks in pieces of every size
// waits at the last tick it knows, and ends where the game ended.
TEST_F(RecordsTest, AReplayFedAsTheGameIsPlayedEndsAsTheGameDid) {
    for (int chunk : {1, 3, 64}) {
        SCOPED_TRACE(chunk);
        records.kept.clear();
        session.options.GameSpeed = speed::VeryFast;
        game.NewGame(1);
        ASSERT_NE(game.RecordSoFar(), nullptr);
        GameRecord header = *game.RecordSoFar();
        Replay mirror(header, AtlasObstacles());
        mirror.Live();
        EXPECT_FALSE(mirror.Step());
        EXPECT_TRUE(mirror.Waiting());
        EXPECT_FALSE(mirror.Done());
        std::size_t sent = 0;
        for (int i = 0; i < 40; ++i) {
            PlayALittle(chunk, i);
            const GameRecord* sofar = game.RecordSoFar();
            if (!sofar) break;  // the game is over
            mirror.Extend({sofar->events.begin() + static_cast<std::ptrdiff_t>(sent), sofar->events.end()},
                          sofar->ticks);
            sent = sofar->events.size();
            mirror.RunToEnd();
            EXPECT_TRUE(mirror.Waiting());
            EXPECT_EQ(mirror.TicksRun(), sofar->ticks);
            EXPECT_EQ(mirror.session().Player(1).PlayerScore, session.Player(1).PlayerScore);
            EXPECT_EQ(mirror.session().Player(1).PlayerBoard.ScreenData, session.Player(1).PlayerBoard.ScreenData);
        }
        game.EndGameRecord();
        ASSERT_EQ(records.kept.size(), 1u);
        const GameRecord& r = records.kept[0];
        mirror.Extend({r.events.begin() + static_cast<std::ptrdiff_t>(sent), r.events.end()}, r.ticks);
        mirror.End(r.ticks);
        mirror.RunToEnd();
        EXPECT_TRUE(mirror.Done());
        EXPECT_FALSE(mirror.Waiting());
        EXPECT_EQ(mirror.TicksRun(), r.ticks);
        EXPECT_EQ(mirror.EventsWaiting(), 0u) << "every event was played";
        EXPECT_EQ(mirror.session().Player(1).PlayerScore, r.players[0].score);
        EXPECT_EQ(BoardHash(mirror.session().Player(1).PlayerBoard.ScreenData), r.players[0].boardHash);
    }
}

// A replay of a whole record takes nothing more.
TEST_F(RecordsTest, AReplayOfAWholeRecordIsNotExtended) {
    game.NewGame(1);
    PlayALittle(200, 1);
    game.EndGameRecord();
    ASSERT_EQ(records.kept.size(), 1u);
    Replay replay(records.kept[0], AtlasObstacles());
    replay.Extend({{5, EventKind::Key, 0, Vk::Left, {}, {}}}, records.kept[0].ticks + 100);
    replay.End(records.kept[0].ticks + 100);
    replay.RunToEnd();
    EXPECT_EQ(replay.Difference(), "");
    EXPECT_FALSE(replay.Waiting());
}

// Cheats, pauses, a changed speed and key bindings, the level-skip box's
// answer: everything that changes a game is in its record.
TEST_F(RecordsTest, CheatsPausesAndChangesDuringTheGameAreReplayed) {
    session.players.PlayerCount = 2;
    game.NewGame(1);
    PlayALittle(200, 1);
    Type("WHULLNT");
    game.KeyDown(Vk::F9);  // player 1's score doubled
    prompts.inputs = {QStringLiteral("7")};
    Type("MNQYBMR");
    game.KeyDown(Vk::F11);  // both to level 7
    ASSERT_EQ(session.Player(2).PlayerLevel, 7);
    PlayALittle(150, 2);
    Type("VMFXPRDA");
    game.KeyDown(Vk::F10);
    Type("MSZLZN");
    game.KeyDown(Vk::F12);  // no clipping
    window.active = false;
    game.Tick();  // pauses: the focus went elsewhere
    ASSERT_EQ(session.GameState, GameState::Paused);
    window.active = true;
    game.SetGameState(GameState::Running);
    session.options.GameSpeed = speed::VeryFast;  // from the menu, during the game
    session.Player(1).KeyBindings[MoveLeft] = 'J';
    PlayALittle(400, 3);
    game.KeyDown('J');
    game.PlayerControl(2, RotateRight);  // a pad
    PlayALittle(300, 4);
    game.EndGameRecord();

    ASSERT_EQ(records.kept.size(), 1u);
    const GameRecord& r = records.kept[0];
    auto has = [&](EventKind kind) {
        return std::any_of(r.events.begin(), r.events.end(), [kind](const GameEvent& e) { return e.kind == kind; });
    };
    for (EventKind kind : {EventKind::Key, EventKind::Control, EventKind::Pause, EventKind::Resume,
                           EventKind::Answer, EventKind::Option, EventKind::KeyBindings}) {
        EXPECT_TRUE(has(kind)) << static_cast<int>(kind);
    }
    EXPECT_EQ(Replayed(r), "");
}

// The ticks while a menu was open are in the record as ticks in which the
// fall waited; the replay waits in the same ones. A game begun from a menu
// item begins waiting.
TEST_F(RecordsTest, MenusOpenDuringTheGameAreReplayed) {
    auto fallWaitEvents = [](const GameRecord& r) {
        std::vector<int> values;
        for (const GameEvent& e : r.events) {
            if (e.kind == EventKind::FallWaits) values.push_back(e.value);
        }
        return values;
    };
    session.players.PlayerCount = 2;
    game.NewGame(0);
    PlayALittle(120, 1);
    game.SetFallWaits(true);
    game.SetFallWaits(true);  // a second menu of the bar
    PlayALittle(90, 2);
    game.SetFallWaits(false);
    PlayALittle(300, 3);
    game.SetFallWaits(true);
    game.NewGame(0);  // from the Game menu, still open
    PlayALittle(40, 4);
    game.SetFallWaits(false);
    PlayALittle(200, 5);
    game.EndGameRecord();

    ASSERT_EQ(records.kept.size(), 2u);
    EXPECT_EQ(fallWaitEvents(records.kept[0]), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(fallWaitEvents(records.kept[1]), (std::vector<int>{1, 0}));
    EXPECT_EQ(records.kept[1].events.at(0).kind, EventKind::FallWaits);
    EXPECT_EQ(records.kept[1].events.at(0).tick, 0u);
    for (const GameRecord& r : records.kept) {
        EXPECT_EQ(Replayed(r), "");
        const DecodedRecord read = DecodeRecord(EncodeRecord(r));
        ASSERT_TRUE(read.record) << read.error;
        EXPECT_EQ(Replayed(*read.record), "");
    }
    // Played without the waits, the first game goes another way.
    GameRecord without = records.kept[0];
    std::erase_if(without.events, [](const GameEvent& e) { return e.kind == EventKind::FallWaits; });
    EXPECT_NE(Replayed(without), "");
}

// Holds, by key and by pad, are in the record with the option that allows
// them, and replay exactly.
TEST_F(RecordsTest, HoldsAreReplayed) {
    session.options.HoldPiece = true;
    session.Player(1).KeyBindings[Hold] = 'H';
    session.players.PlayerCount = 2;
    game.NewGame(0);
    for (int i = 0; i < 1500 && session.GameState == GameState::Running; ++i) {
        if (i % 37 == 0) game.KeyDown('H');
        if (i % 53 == 0) game.PlayerControl(2, Hold);
        if (i % 5 == 0) game.KeyDown(i % 2 ? Vk::Left : Vk::Down);
        game.Tick();
    }
    ASSERT_NE(session.Player(1).HeldPiece, 0);
    ASSERT_NE(session.Player(2).HeldPiece, 0);
    game.EndGameRecord();
    ASSERT_EQ(records.kept.size(), 1u);
    const GameRecord& r = records.kept[0];
    EXPECT_NE(std::find(r.options.begin(), r.options.end(), std::pair<std::string, int>{"Settings/Hold Piece", 1}),
              r.options.end());
    EXPECT_EQ(r.players[0].keys[Hold], 'H');
    EXPECT_EQ(Replayed(r), "");
    // Without the option the same keys hold nothing, and the game goes
    // another way.
    GameRecord without = r;
    for (auto& [key, value] : without.options) {
        if (key == "Settings/Hold Piece") value = 0;
    }
    EXPECT_NE(Replayed(without), "");
}

// In the window the level-skip box takes the focus, and the game pauses
// under it before the answer comes.
TEST_F(RecordsTest, ALevelSkipAnsweredWhileTheGamePausedUnderItsBoxIsReplayed) {
    game.NewGame(1);
    PlayALittle(120, 5);
    prompts.inputs = {QStringLiteral("6")};
    prompts.whileShown = [this] {
        window.active = false;
        game.Tick();
    };
    Type("MNQYBMR");
    game.KeyDown(Vk::F11);
    prompts.whileShown = nullptr;
    ASSERT_EQ(session.GameState, GameState::Paused);
    ASSERT_EQ(session.Player(1).PlayerLevel, 6);
    window.active = true;
    game.SetGameState(GameState::Running);
    PlayALittle(200, 6);
    game.EndGameRecord();
    ASSERT_EQ(records.kept.size(), 1u);
    EXPECT_EQ(Replayed(records.kept[0]), "");
}

TEST_F(RecordsTest, AGameOverIsRecordedWithItsEndAndTheHighScoreItEntered) {
    session.options.BoardRows = 16;
    session.options.BoardCols = 10;
    clock.wallClockShift = 1'765'000'000'000;  // the date, far from the time since boot
    game.NewGame(1);
    clock.now += 95'000;
    for (int i = 0; i < 20000 && session.GameState == GameState::Running; ++i) {
        if (i % 3 == 0) game.KeyDown(Vk::Down);
        game.Tick();
    }
    ASSERT_EQ(session.GameState, GameState::Ended);
    ASSERT_EQ(records.kept.size(), 1u);
    const GameRecord& r = records.kept[0];
    EXPECT_EQ(r.ending, GameEnding::Over);
    EXPECT_EQ(r.startedMs, clock.NowMs() - 95'000);
    EXPECT_EQ(r.durationMs, 95'000) << "the game's own length, whatever the wall clock reads";
    EXPECT_TRUE(r.enteredHighScores) << "an empty table takes any game";
    EXPECT_TRUE(r.players[0].gameOver);
    EXPECT_EQ(Replayed(r), "");

    // Started again: the ended game is not recorded twice, the new one is.
    game.NewGame(1);
    PlayALittle(50, 1);
    game.NewGame(0);  // given up for practise
    ASSERT_EQ(records.kept.size(), 2u);
    EXPECT_EQ(records.kept[1].ending, GameEnding::Abandoned);
    EXPECT_EQ(Replayed(records.kept[1]), "");
}

// A game whose pieces are known: what its record counts, counted by hand.
TEST_F(RecordsTest, TheCountsOfAKnownGameAreThoseCountedByHand) {
    session.options.BoardCols = 10;
    session.options.BoardRows = 16;
    session.options.Intelligence = intelligence::None;
    game.NewGame(0);
    GameData& b = session.Player(1).PlayerBoard;
    // The bottom row full but for the four middle cells, where the first
    // bar lands.
    b.ScreenData.replace(150, 10, std::string("\1\1\1\0\0\0\0\1\1\1", 10));
    for (int piece : {1, 2, 1, 3, 3, 3, 1}) {
        b.SetNextPieceNumber(piece);
        b.NextPiece();
        game.PlayerControl(1, DropToFloor);
        for (int t = 0; t < 40 && !game.PieceFixedThisTick; ++t) game.Tick();
        ASSERT_TRUE(game.PieceFixedThisTick) << "piece " << piece;
        game.Tick();
    }
    game.EndGameRecord();
    ASSERT_EQ(records.kept.size(), 1u);
    const PlayerRecordStats& counted = records.kept[0].players[0].stats;
    EXPECT_EQ(counted.piecesByShape[1], 3);
    EXPECT_EQ(counted.piecesByShape[2], 1);
    EXPECT_EQ(counted.piecesByShape[3], 3);
    EXPECT_EQ(counted.Pieces(), 7);
    EXPECT_EQ(counted.clearsBySize[1], 1);
    EXPECT_EQ(counted.clearsBySize[2] + counted.clearsBySize[3] + counted.clearsBySize[4], 0);
    EXPECT_EQ(counted.longestWithoutBar, 3);
    EXPECT_EQ(records.kept[0].players[0].lines, 1);
}

TEST_F(RecordsTest, AReplayThatGoesAnotherWayTellsTheFirstDifference) {
    game.NewGame(0);
    PlayALittle(600, 2);
    game.EndGameRecord();
    GameRecord r = records.kept.at(0);
    r.players[0].score += 2;
    EXPECT_EQ(Replayed(r).rfind("player 1: score", 0), 0u) << Replayed(r);
    r = records.kept.at(0);
    r.random.draws += 1;  // another piece comes first
    EXPECT_NE(Replayed(r), "");
}

TEST_F(RecordsTest, ARecordOfOtherRulesOrOptionsIsRefused) {
    game.NewGame(0);
    game.EndGameRecord();
    GameRecord r = records.kept.at(0);
    r.rulesVersion = RulesVersion + 1;
    r.programVersion = "9.9.9";
    EXPECT_NE(ReplayRefusal(r).find("9.9.9"), std::string::npos);
    r = records.kept.at(0);
    r.options.emplace_back("Settings/Gravity Well", 1);
    EXPECT_NE(ReplayRefusal(r).find("Gravity Well"), std::string::npos);
    // A random source set far along (a record made to hold the program up
    // while it counts the numbers off) is refused; one within reach is not.
    r = records.kept.at(0);
    r.random.draws = MaxReplayDraws;
    EXPECT_EQ(ReplayRefusal(r), "");
    for (const uint64_t draws : {MaxReplayDraws + 1, std::numeric_limits<uint64_t>::max()}) {
        r.random.draws = draws;
        EXPECT_NE(ReplayRefusal(r).find("random numbers"), std::string::npos) << draws;
    }
}

TEST_F(RecordsTest, AScriptedRandomSourceRecordsNothing) {
    ScriptedRandom scripted;
    session.setRandom(&scripted);
    game.NewGame(1);
    PlayALittle(100, 1);
    game.EndGameRecord();
    EXPECT_TRUE(records.kept.empty());
}

// What the window was asked to show of the kept games.
class FakeRecordViews final : public RecordViews {
public:
    std::optional<std::size_t> AskReplay(const std::vector<ReplayListEntry>& entries) override {
        listed = entries;
        return choice;
    }
    void ShowStatistics(const Statistics& lastGame, const Statistics& all) override {
        last = lastGame;
        everything = all;
        ++statisticsShown;
    }
    void Watch(const GameRecord& record) override { watched = record; }
    bool Watching() const override { return watched.has_value(); }
    void EndReplay() override { watched.reset(); }
    void ToggleReplayPause() override { replayPaused = !replayPaused; }

    std::optional<std::size_t> choice;
    std::vector<ReplayListEntry> listed;
    std::optional<GameRecord> watched;
    bool replayPaused = false;
    Statistics last, everything;
    int statisticsShown = 0;
};

// The Game menu's items for kept games, over a real folder of records.
class KeptGamesMenuTest : public RecordsTest {
protected:
    KeptGamesMenuTest() { menus.SetRecordViews(&views); }
    // A game of `pieces` pieces or so, kept in the folder.
    void KeepAGame(int level, int ticks, int seed) {
        game.NewGame(level);
        PlayALittle(ticks, seed);
        game.EndGameRecord();
        folder.Keep(records.kept.back(), {});
        folder.Flush();
    }

    QTemporaryDir dir;
    RecordFolder folder{dir.path().toStdString()};
    CountingSetupDialogs setupDialogs;
    FakeDesktopOpener opener;
    FakeRecordViews views;
    MenuCommands menus{MenuServices{session, game, screen, io, prompts, dialogs, setupDialogs, opener, &folder}};
};

TEST_F(KeptGamesMenuTest, TheChosenGameIsWatchedWhileTheGameWaits) {
    KeepAGame(0, 300, 1);
    KeepAGame(1, 500, 2);
    game.NewGame(1);
    ASSERT_EQ(session.GameState, GameState::Running);

    views.choice = 1;  // the older one: the list is newest first
    menus.Replays();
    ASSERT_EQ(views.listed.size(), 2u);
    EXPECT_EQ(views.listed[0].file.record->players[0].level, 1);
    EXPECT_EQ(views.listed[1].file.record->players[0].level, 0);
    ASSERT_TRUE(views.watched);
    EXPECT_EQ(*views.watched, *views.listed[1].file.record);
    EXPECT_EQ(session.GameState, GameState::Paused) << "the game waits behind the replay";

    // Pause acts on the replay, and leaves the game as it is.
    menus.Pause();
    EXPECT_TRUE(views.replayPaused);
    EXPECT_EQ(session.GameState, GameState::Paused);

    // A new game ends the replay.
    menus.NewGame(1);  // practise, after the question (answered Yes)
    EXPECT_FALSE(views.Watching());
    EXPECT_EQ(session.Player(1).PlayerLevel, 0);
}

TEST_F(KeptGamesMenuTest, NothingIsWatchedWhenTheListIsClosedOrTheRecordRefused) {
    KeepAGame(0, 200, 3);
    views.choice.reset();
    menus.Replays();
    EXPECT_EQ(views.listed.size(), 1u);
    EXPECT_FALSE(views.watched);

    // A record of other rules is listed with its reason, and not played.
    GameRecord other = records.kept.back();
    other.rulesVersion = RulesVersion + 1;
    other.programVersion = "9.9.9";
    folder.Keep(other, {});
    views.choice = 0;
    menus.Replays();
    ASSERT_EQ(views.listed.size(), 2u);
    EXPECT_NE(views.listed[0].refusal.find("9.9.9"), std::string::npos);
    EXPECT_EQ(views.listed[1].refusal, "");
    EXPECT_FALSE(views.watched);
}

TEST_F(KeptGamesMenuTest, StatisticsCountTheLastGameAndEveryKeptGame) {
    menus.Statistics();
    EXPECT_EQ(views.statisticsShown, 1);
    EXPECT_EQ(views.everything.games, 0) << "no games kept yet";

    KeepAGame(0, 400, 4);
    KeepAGame(0, 700, 5);
    menus.Statistics();
    const int lastPieces = records.kept[1].players[0].stats.Pieces();
    const int allPieces = lastPieces + records.kept[0].players[0].stats.Pieces();
    EXPECT_EQ(views.last.games, 1);
    EXPECT_EQ(views.last.players[0].pieces, lastPieces);
    EXPECT_EQ(views.everything.games, 2);
    EXPECT_EQ(views.everything.players[0].pieces, allPieces);
}

TEST_F(KeptGamesMenuTest, AHighScoreEntryFindsTheGameItCameFrom) {
    EXPECT_TRUE(menus.RecordsOfHighScores().empty()) << "an empty table";
    session.options.BoardRows = 16;
    session.options.BoardCols = 10;
    game.NewGame(1);
    for (int i = 0; i < 20000 && session.GameState == GameState::Running; ++i) {
        if (i % 3 == 0) game.KeyDown(Vk::Down);
        game.Tick();
    }
    ASSERT_EQ(session.GameState, GameState::Ended);
    ASSERT_EQ(session.highScores.HighScoreCount(), 1);
    const GameRecord entered = records.kept.back();
    folder.Keep(entered, {});
    KeepAGame(0, 200, 6);  // practise never enters the table

    std::vector<std::optional<GameRecord>> found = menus.RecordsOfHighScores();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(found[0]);
    EXPECT_EQ(*found[0], entered);

    // An entry whose game was not kept has nothing to watch.
    session.highScores.entries.push_back({"Zed", "", 3, 1, 1});
    found = menus.RecordsOfHighScores();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FALSE(found[1]);

    menus.Watch(entered);
    EXPECT_EQ(views.watched, entered);
}

}  // namespace
}  // namespace quarrion::test
