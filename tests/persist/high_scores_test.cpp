// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "high_score_tables.h"
#include "fake_services.h"
#include "memory_store.h"

namespace quarrion::test {
namespace {

// Checks the high score rules against an in-memory store: which results beat a table entry, which
// of two players leads, when a game in progress asks players for names, how a typed name and quote
// are tidied, and what saving and clearing write. Each parameterised suite sets up a session's
// game state, player results and starting table, makes one call, and compares the table, the
// dialog record and the stored keys with what the case lists. A recording store logs every store
// operation in order, so the shape of a save can be checked step by step.
struct Result {
    int32_t score;
    int level;
    int32_t lines;
};

// One comparison of player 2's result against the one-entry table Top with 5000 points, level 10
// and 100 lines; beats is the expected answer.
struct BeatsCase {
    const char* what;
    Result player;
    int entry;  // 0: the empty table
    bool beats;
};

// Each case is listed by what it is about, not by its bytes.
void PrintTo(const BeatsCase& c, std::ostream* os) { *os << c.what; }

class BeatsHighScoreTest : public testing::TestWithParam<BeatsCase> {};

TEST_P(BeatsHighScoreTest, RanksByScoreThenLevelThenLines) {
    const BeatsCase& c = GetParam();
    Session session;
    SetTable(session, {{"Top", 5000, 10, 100}});
    // Both players get the same result, so the outcome depends only on the ranking and not on
    // which player slot is read.
    for (int player : {1, 2}) SetResult(session, player, c.player.score, c.player.level, c.player.lines);
    EXPECT_EQ(BeatsHighScore(session, 2, c.entry), c.beats) << c.what;
}

// The cases walk the ranking order: score first, then level, then lines. For example, 5000/9/999
// loses to 5000/10/100 because level is compared before lines. A result equal in all three does
// not beat the entry, so it must be strictly better. Against the empty table, 0 points does not
// qualify but 1 point does.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeatsHighScoreTest,
    testing::Values(BeatsCase{"no entry, no points", {0, 30, 999}, 0, false},
                    BeatsCase{"no entry, one point", {1, 1, 0}, 0, true},
                    BeatsCase{"higher score, lower level and lines", {5001, 1, 0}, 1, true},
                    BeatsCase{"lower score, higher level and lines", {4999, 30, 999}, 1, false},
                    BeatsCase{"equal score, higher level", {5000, 11, 0}, 1, true},
                    BeatsCase{"equal score, lower level, more lines", {5000, 9, 999}, 1, false},
                    BeatsCase{"equal score and level, more lines", {5000, 10, 101}, 1, true},
                    BeatsCase{"equal score and level, fewer lines", {5000, 10, 99}, 1, false},
                    BeatsCase{"equal in all three", {5000, 10, 100}, 1, false}));

// leader is 0 when nobody leads, either because only one player is in the game or because both
// results tie in all three values.
struct LeadCase {
    const char* what;
    int playerCount;
    Result one, two;
    int leader;
};

void PrintTo(const LeadCase& c, std::ostream* os) { *os << c.what; }

class LeadingPlayerTest : public testing::TestWithParam<LeadCase> {};

TEST_P(LeadingPlayerTest, PicksTheHigherResult) {
    const LeadCase& c = GetParam();
    Session session;
    session.players.PlayerCount = c.playerCount;
    SetResult(session, 1, c.one.score, c.one.level, c.one.lines);
    SetResult(session, 2, c.two.score, c.two.level, c.two.lines);
    EXPECT_EQ(LeadingPlayer(session), c.leader) << c.what;
}

// With one player the answer is 0, even though player 1 has points; a full tie between two players
// is also 0.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingPlayerTest,
                         testing::Values(LeadCase{"one player", 1, {900, 1, 1}, {0, 1, 0}, 0},
                                         LeadCase{"first scores more", 2, {900, 1, 1}, {800, 9, 90}, 1},
                                         LeadCase{"second scores more", 2, {800, 9, 90}, {900, 1, 1}, 2},
                                         LeadCase{"equal score, second level higher", 2, {900, 2, 90}, {900, 3, 1}, 2},
                                         LeadCase{"equal score and level, first more lines", 2, {900, 3, 12}, {900, 3, 11}, 1},
                                         LeadCase{"all equal", 2, {900, 3, 12}, {900, 3, 12}, 0}));

// asked lists the player numbers in the order the name dialog was raised. after lists the table
// names after the check.
struct CheckCase {
    const char* what;
    GameState gameState;
    int playerCount;
    Result one, two;
    std::vector<Entry> before;
    std::vector<int> asked;
    std::vector<std::string> after;  // names, best first
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CheckHighScoresTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckHighScoresTest, AsksQualifyingPlayersInTurn) {
    const CheckCase& c = GetParam();
    Session session;
    MemoryStore store;
    IOFunctions io(store);
    ScriptedHighScoreDialogs dialogs;
    session.GameState = c.gameState;
    session.players.PlayerCount = c.playerCount;
    SetResult(session, 1, c.one.score, c.one.level, c.one.lines);
    SetResult(session, 2, c.two.score, c.two.level, c.two.lines);
    SetTable(session, c.before);

    CheckHighScores(session, io, dialogs);

    EXPECT_EQ(dialogs.asked, c.asked) << c.what;
    // Even when both players are asked, the table is shown only once, after all the questions.
    EXPECT_EQ(dialogs.shown, c.asked.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(Names(session), c.after) << c.what;
    // The store holds exactly the table in memory (or nothing when untouched).
    Session reread;
    // Reloading into a fresh session checks what reached the store. When nobody was asked nothing
    // was saved, so the reload comes back empty.
    LoadHighScores(reread, io);
    EXPECT_EQ(Table(reread), c.asked.empty() ? std::vector<Entry>{} : Table(session)) << c.what;
}

// The full table without E7, so scores run from 7000 down to 2000 and one slot is free.
std::vector<Entry> SixEntries() {
    std::vector<Entry> six = FullTable();
    six.pop_back();
    return six;
}

const std::vector<std::string> FullNames{"E1", "E2", "E3", "E4", "E5", "E6", "E7"};

// Paused counts as a game in progress. Level 0 (practise) and level -1 (demo) never ask, nor do
// ended games or the title screen. Equal results go below the entries already there, with player 1
// before player 2. In the last cases two players compete for the bottom places. When both fall
// between the sixth and seventh entries of a full table, only the leader is asked. When player 2
// at 2500 ranks above E6 at 2000, player 1 is asked first and takes seventh at 1200. Player 2 then
// enters above E6, and player 1 drops off.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckHighScoresTest,
    testing::Values(
        CheckCase{"empty table, zero points", GameState::Running, 1, {0, 1, 0}, {}, {}, {1}, {"P1"}},
        CheckCase{"paused level game", GameState::Paused, 1, {10, 1, 1}, {}, {}, {1}, {"P1"}},
        CheckCase{"practise never asks", GameState::Running, 1, {90000, 0, 99}, {}, {}, {}, {}},
        CheckCase{"demo never asks", GameState::Paused, 2, {90000, -1, 99}, {90000, -1, 99}, {}, {}, {}},
        CheckCase{"ended game never asks", GameState::Ended, 1, {90000, 5, 99}, {}, {}, {}, {}},
        CheckCase{"title screen never asks", GameState::Title, 1, {90000, 5, 99}, {}, {}, {}, {}},
        CheckCase{"full table, equal to the seventh", GameState::Running, 1, {1000, 5, 50}, {}, FullTable(), {}, FullNames},
        CheckCase{"full table, above the seventh by lines only", GameState::Running, 1, {1000, 5, 51}, {}, FullTable(), {1},
                  {"E1", "E2", "E3", "E4", "E5", "E6", "P1"}},
        CheckCase{"full table, new best", GameState::Running, 1, {9000, 1, 0}, {}, FullTable(), {1},
                  {"P1", "E1", "E2", "E3", "E4", "E5", "E6"}},
        CheckCase{"equal results go after earlier ones", GameState::Running, 2, {1500, 5, 50}, {1500, 5, 50},
                  {{"A", 2000, 5, 50}, {"B", 1000, 5, 50}}, {1, 2}, {"A", "P1", "P2", "B"}},
        CheckCase{"full table, second leads between sixth and seventh", GameState::Running, 2, {1200, 5, 50}, {1500, 5, 50},
                  FullTable(), {2}, {"E1", "E2", "E3", "E4", "E5", "E6", "P2"}},
        CheckCase{"full table, first leads between sixth and seventh", GameState::Running, 2, {1500, 5, 50}, {1200, 5, 50},
                  FullTable(), {1}, {"E1", "E2", "E3", "E4", "E5", "E6", "P1"}},
        CheckCase{"full table, second leads above the sixth", GameState::Running, 2, {1200, 5, 50}, {2500, 5, 50}, FullTable(),
                  {1, 2}, {"E1", "E2", "E3", "E4", "E5", "P2", "E6"}},
        CheckCase{"six entries, second ranks below the first", GameState::Running, 2, {500, 5, 50}, {400, 5, 50}, SixEntries(),
                  {1}, {"E1", "E2", "E3", "E4", "E5", "E6", "P1"}},
        CheckCase{"six entries, second pushes the first out", GameState::Running, 2, {500, 5, 50}, {600, 5, 50}, SixEntries(),
                  {1, 2}, {"E1", "E2", "E3", "E4", "E5", "E6", "P2"}}));

TEST(AddHighScore, StoresTheResultOfTheAskedPlayer) {
    Session session;
    MemoryStore store;
    IOFunctions io(store);
    session.players.PlayerCount = 2;
    SetResult(session, 1, 100, 2, 10);
    SetResult(session, 2, 1234567, 31, 456);
    SetTable(session, {{"A", 2000000, 5, 50}});
    // Selects whose score, level and lines AddHighScore copies into the new entry; here player 2's
    // result is placed below A's higher score.
    session.highScores.HighScorePlayer = 2;

    AddHighScore(session, io, QStringLiteral("Zoë"), QStringLiteral("Well played"));

    EXPECT_EQ(Table(session), (std::vector<Entry>{{"A", 2000000, 5, 50, ""}, {"Zoë", 1234567, 31, 456, "Well played"}}));
    // Only one-player games remember the name for next time.
    EXPECT_FALSE(store.values.contains({"Defaults", "High Score Name"}));
}

struct NameCase {
    QString typed;
    std::string entered;
};

TEST(AddHighScore, NamesAreTidiedAndNeverEmpty) {
    // The typed name is trimmed, cut to 24 characters, then trimmed again. The sentence becomes "A
    // name much longer than " at 24 characters and loses its trailing space, leaving 23. An empty
    // or blank name becomes "(Anonymous)".
    const std::vector<NameCase> cases{
        {QString(), "(Anonymous)"},
        {QStringLiteral("    "), "(Anonymous)"},
        {QStringLiteral("  Ann  "), "Ann"},
        {QString(30, QLatin1Char('x')), std::string(24, 'x')},
        {QStringLiteral("A name much longer than twenty-four"), "A name much longer than"},
    };
    for (const NameCase& c : cases) {
        Session session;
        MemoryStore store;
        IOFunctions io(store);
        SetResult(session, 1, 10, 1, 1);
        session.highScores.HighScorePlayer = 1;
        // The 100-character quote is cut to 80. In a one-player game the tidied name is also
        // stored under Defaults for next time.
        AddHighScore(session, io, c.typed, QString(100, QLatin1Char('q')));
        ASSERT_EQ(session.highScores.HighScoreCount(), 1);
        EXPECT_EQ(session.highScores.Entry(1).name, c.entered) << c.typed.toStdString();
        EXPECT_EQ(session.highScores.Entry(1).quote, std::string(80, 'q'));
        EXPECT_EQ(store.values.value({"Defaults", "High Score Name"}).toStdString(), c.entered);
    }
}

// Records every operation on the store, in sequence.
class RecordingStore final : public SettingsStore {
public:
    // Reads go straight to memory without being logged, so ops records only writes, deletions and
    // batch markers.
    std::optional<QString> Get(const QString& section, const QString& key) override {
        return memory.Get(section, key);
    }
    bool Save(const QString& section, const QString& key, const QString& value) override {
        ops.push_back("save " + (section + "/" + key + "=" + value).toStdString());
        return memory.Save(section, key, value);
    }
    bool DeleteKey(const QString& section, const QString& key) override {
        ops.push_back("delete " + (section + "/" + key).toStdString());
        return memory.DeleteKey(section, key);
    }
    bool DeleteSection(const QString& section) override {
        ops.push_back("delete " + section.toStdString());
        return memory.DeleteSection(section);
    }
    // Batch markers are only recorded; EndBatch always reports success, so this store never fails
    // a save.
    void BeginBatch() override { ops.push_back("begin"); }
    bool EndBatch() override {
        ops.push_back("end");
        return true;
    }

    MemoryStore memory;
    std::vector<std::string> ops;
};

TEST(SaveHighScores, RewritesTheWholeSectionInOneBatch) {
    Session session;
    RecordingStore store;
    IOFunctions io(store);
    store.memory.values[{"High Scores", "Name 3"}] = "stale";
    SetTable(session, {{"Ann", 900, 4, 30, "Hi"}, {"Bob", 80, 2, 7}});

    // The table is rewritten as a whole inside one batch. The section is deleted first, which
    // clears the stale Name 3 left from a larger table. Count comes next, then five scrambled keys
    // per entry in the order Name, Quote, Score, Level, Lines. Bob's empty quote is saved as an
    // empty value.
    SaveHighScores(session, io);

    const auto scrambled = [](const char* text) { return ScrambleText(QString::fromUtf8(text)).toStdString(); };
    const std::vector<std::string> expected{
        "begin",
        "delete High Scores",
        "save High Scores/Count=2",
        "save High Scores/Name 1=" + scrambled("Ann"),
        "save High Scores/Quote 1=" + scrambled("Hi"),
        "save High Scores/Score 1=" + scrambled("900"),
        "save High Scores/Level 1=" + scrambled("4"),
        "save High Scores/Lines 1=" + scrambled("30"),
        "save High Scores/Name 2=" + scrambled("Bob"),
        "save High Scores/Quote 2=",
        "save High Scores/Score 2=" + scrambled("80"),
        "save High Scores/Level 2=" + scrambled("2"),
        "save High Scores/Lines 2=" + scrambled("7"),
        "end",
    };
    EXPECT_EQ(store.ops, expected);
    EXPECT_FALSE(store.memory.values.contains({"High Scores", "Name 3"}));
}

TEST(ClearHighScores, EmptiesTableAndStore) {
    Session session;
    MemoryStore store;
    IOFunctions io(store);
    SetTable(session, FullTable());
    SaveHighScores(session, io);
    store.values[{"Defaults", "High Score Name"}] = "Ann";

    // Clearing drops the whole High Scores section from the store and empties the table in memory.
    // The remembered default name under Defaults is left in place.
    ClearHighScores(session, io);

    EXPECT_EQ(session.highScores.HighScoreCount(), 0);
    EXPECT_EQ(store.values.keys(), (QList<QPair<QString, QString>>{{"Defaults", "High Score Name"}}));
}

}  // namespace
}  // namespace quarrion::test
