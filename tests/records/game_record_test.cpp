// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "records/game_record.h"
#include "records/record_folder.h"

namespace quarrion {
namespace {

// A record with a field of every kind and an event of every kind.
GameRecord Sample() {
    // Each field set here gets a value unlike its default, so one dropped by the encoder or
    // decoder shows up in the comparison.
    GameRecord r;
    r.programVersion = "1.0.0";
    r.startedMs = 1'797'000'000'123;
    r.startLevel = 1;
    r.playerCount = 2;
    r.leftPlayer = 2;
    r.bossKey = 66;
    r.players[0].name = "Zoë";
    r.players[0].keys = {37, 39, 38, 0, 40, 0};
    // A 240-byte board: 200 zero bytes, four set ones, then 36 zero bytes, so embedded zeros must
    // survive.
    r.players[0].boardBefore = std::string(200, '\0') + "\1\1\2\375" + std::string(36, '\0');
    r.players[1].name = std::string(24, 'W');
    r.options = {{"Settings/Columns", 12}, {"Settings/Intelligence", -2}};
    r.noClipping = true;
    r.random = {0xFEDCBA9876543210ull, 123456789};
    r.tickCounter = 7;
    r.pieceFixedThisTick = true;
    r.typedKeys = "WHULL";
    r.events = {
        {0, EventKind::Key, 0, 37, {}, {}},
        {0, EventKind::Answer, 0, 0, "12", {}},
        {300, EventKind::Control, 2, 5, {}, {}},
        {300, EventKind::Pause, 0, 0, {}, {}},
        {300, EventKind::Resume, 0, 0, {}, {}},
        {70000, EventKind::Option, 0, 3, "Settings/Speed", {}},
        {70001, EventKind::KeyBindings, 0, 0, {}, {65, 68, 87, 0, 83, 32, 90, 67, 83, 0, 88, 0, 0}},
        {70002, EventKind::FallWaits, 0, 1, {}, {}},
    };
    r.ticks = 90000;
    r.durationMs = 3'600'000;
    r.ending = GameEnding::Abandoned;
    r.enteredHighScores = true;
    r.players[0].score = 1234;
    r.players[0].lines = 33;
    r.players[0].level = 3;
    r.players[0].boardHash = 0x0123456789ABCDEFull;
    r.players[0].gameOver = true;
    r.players[0].stats.piecesByShape[1] = 5;
    r.players[0].stats.clearsBySize[4] = 2;
    r.players[0].stats.longestWithoutBar = 17;
    r.players[1].score = -1;  // read back as written, whatever it is
    return r;
}

TEST(GameRecordFormat, EveryFieldAndEventReadsBack) {
    const GameRecord r = Sample();
    // Encoding and then decoding must give back a record equal field by field.
    const std::string bytes = EncodeRecord(r);
    const DecodedRecord read = DecodeRecord(bytes);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, r);
    // The whole encoding, with the 240-byte board in it, must stay under 400 bytes.
    EXPECT_LT(bytes.size(), 400u) << "a record is small";
}

// Anything damaged is refused with a reason, never read wrongly, never a
// crash or a hang.
TEST(GameRecordFormat, DamagedRecordsAreRefusedWithTheirReason) {
    const std::string good = EncodeRecord(Sample());
    // Every proper prefix, from empty to one byte short, must be refused with a non-empty reason.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const DecodedRecord cut = DecodeRecord(good.substr(0, n));
        EXPECT_FALSE(cut.record) << "cut at " << n;
        EXPECT_FALSE(cut.error.empty()) << "cut at " << n;
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"another file", "PNG\r\n...", "not a game record"},
        {"a later format", std::string("QREC\x02", 5) + good.substr(5), "format 2"},
        {"something after the end", good + "x", "follows the end"},
        {"a player count of three", [&] {
             // The sample has two players; encoded with one, a single byte changes, and that
             // locates the player count.
             std::string b = good;
             GameRecord r = Sample();
             r.playerCount = 1;
             std::string one = EncodeRecord(r);
             // The one byte that differs is the player count: make it 3.
             for (std::size_t i = 0; i < b.size(); ++i)
                 if (b[i] != one[i]) {
                     // Zigzag stores a non-negative n as 2n, so 3 is written as 6.
                     b[i] = 6;  // zigzag 3
                     break;
                 }
             return b;
         }(),
         "player count"},
        {"an endless number", std::string("QREC\x01", 5) + std::string(20, '\xFF'), "too large"},
        {"a huge event count", [&] {
             // With no events the count after the typed letters is one byte. The length byte 5 and
             // the letters locate it, and four bytes of a very large count replace it. The decoder
             // must refuse that instead of reserving room for it.
             GameRecord r = Sample();
             r.events.clear();
             std::string b = EncodeRecord(r);
             const std::size_t at = b.find(std::string("\x05WHULL", 6)) + 6;
             b.replace(at, 1, "\xFF\xFF\xFF\x7F");
             return b;
         }(),
         "events"},
        {"too large a file", std::string(MaxRecordBytes + 1, 'Q'), "larger than"},
    };
    // Each case must fail, and its error must contain the expected words.
    for (const Case& c : cases) {
        const DecodedRecord read = DecodeRecord(c.bytes);
        EXPECT_FALSE(read.record) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(GameRecordFormat, AnUnknownEventKindIsRefused) {
    GameRecord r = Sample();
    // One Pause event at tick 5, so after the letters come count 1, tick 5 and the kind byte 3.
    r.events = {{5, EventKind::Pause, 0, 0, {}, {}}};
    std::string b = EncodeRecord(r);
    // After the typed letters: the event count, the event's tick, its kind.
    const std::size_t letters = b.find("WHULL");
    ASSERT_NE(letters, std::string::npos);
    ASSERT_EQ(b.substr(letters + 5, 3), std::string("\x01\x05\x03", 3));
    // 99 replaces the kind byte and matches no EventKind.
    b[letters + 7] = 99;
    EXPECT_NE(DecodeRecord(b).error.find("unknown kind"), std::string::npos);
}

// A one-player sample with the start time, score and high-score flag the folder tests vary.
GameRecord Game(int64_t started, int32_t score, bool entered) {
    GameRecord r = Sample();
    r.startedMs = started;
    r.playerCount = 1;
    r.players[0].score = score;
    r.enteredHighScores = entered;
    return r;
}

// f0 to f5 start at 1000 down to 995, so f0 is the newest. fi scores 100*i, and f0, f2 and f4
// entered the table.
TEST(RecordFolderRules, KeepsTheNewestAndEveryGameOfTheTable) {
    std::vector<RecordFile> files;
    for (int i = 0; i < 6; ++i) {
        files.push_back({"f" + std::to_string(i), Game(1000 - i, 100 * i, i % 2 == 0), {}});
    }
    files.push_back({"broken", std::nullopt, "the record ends too soon"});
    // Table rows are matched by their first value, the score.
    const std::vector<TableResult> table{{400, 33, 3}, {100, 33, 3}};
    // The newest 2 stay; of the others, the two games of the table stay
    // (f4 entered it; f1 has a table score but never entered it), and so
    // does the file that cannot be read.
    EXPECT_EQ(RecordsToRemove(files, table, 2), (std::vector<std::string>{"f2", "f3", "f5"}));
    EXPECT_TRUE(RecordsToRemove(files, table, 100).empty());
}

// Whatever kept a file from being read, the file may hold a game of the
// table, or be readable the next time: it is never removed, with any table,
// however old.
TEST(RecordFolderRules, AFileThatCannotBeReadIsNeverRemoved) {
    // Decode errors and system errors alike must keep the file.
    const char* reasons[] = {
        "the record is of format 2, this program reads format 1",
        "the record ends too soon",
        "this is not a game record",
        "the file is larger than any game makes",
        "Too many open files",
        "Too many open files in system",
        "Interrupted system call",
        "Resource temporarily unavailable",
        "Input/output error",
        "it is a symbolic link",
    };
    // An empty table, one row and two rows. None of their scores belongs to these games, which
    // never entered the table anyway.
    const std::vector<std::vector<TableResult>> tables{{}, {{5, 33, 3}}, {{999, 1, 1}, {5, 33, 3}}};
    for (const char* reason : reasons) {
        for (const std::vector<TableResult>& table : tables) {
            const std::vector<RecordFile> files{{"new", Game(3000, 1, false), {}},
                                                {"old", Game(2000, 2, false), {}},
                                                {"unreadable", std::nullopt, reason},
                                                {"oldest", Game(1000, 3, false), {}}};
            // A limit of 1 keeps only the newest, and 0 removes every readable file. The
            // unreadable one stays in both cases.
            EXPECT_EQ(RecordsToRemove(files, table, 1), (std::vector<std::string>{"old", "oldest"}))
                << reason << ", a table of " << table.size();
            EXPECT_EQ(RecordsToRemove(files, table, 0), (std::vector<std::string>{"new", "old", "oldest"}))
                << reason << ", a table of " << table.size();
        }
    }
}

TEST(RecordFolder, WritesInTheBackgroundListsNewestFirstAndSkipsDamagedFiles) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath("games").toStdString();
    {
        RecordFolder records(folder);
        // Four games a minute apart with scores 0 to 3. Keep writes in the background, and Flush
        // waits for those writes, so LastError is checked only after it.
        for (int i = 0; i < 4; ++i) records.Keep(Game(1'797'000'000'000 + i * 60000, i, false), {});
        records.Flush();
        EXPECT_EQ(records.LastError(), "");
        // This name sorts after every real record, so it lists first, and its content cannot
        // decode.
        std::ofstream(folder + "/99990101-000000-000-1-1.qrec") << "QREC damaged";
        // A folder with the record suffix is not listed: 4 games plus the damaged file make 5.
        std::filesystem::create_directory(folder + "/a-folder.qrec");
        const std::vector<RecordFile> listed = records.List();
        ASSERT_EQ(listed.size(), 5u);
        EXPECT_FALSE(listed[0].record) << "the damaged one is listed, newest by its name";
        EXPECT_FALSE(listed[0].error.empty());
        for (int i = 1; i <= 4; ++i) {
            ASSERT_TRUE(listed[static_cast<std::size_t>(i)].record) << listed[static_cast<std::size_t>(i)].error;
            // Newest first: positions 1 to 4 hold the scores 3 down to 0.
            EXPECT_EQ(listed[static_cast<std::size_t>(i)].record->players[0].score, 4 - i);
        }
        records.Keep(Game(1'797'000'900'000, 9, false), {});
    }  // the write asked for last is finished before the folder goes
    // The four games, the damaged file and the game kept just before the block ended.
    EXPECT_EQ(RecordFolder(folder).List().size(), 6u);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << "no half-written file left";
    }
}

TEST(RecordFolder, RemovesTheOldestBeyondTheLimit) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath("games").toStdString();
    RecordFolder records(folder);
    const std::vector<TableResult> table{{5, 33, 3}};
    // KeptGames + 10 games a second apart, with score i; only the game of score 5 entered the
    // table and matches its row.
    for (int i = 0; i < int(RecordFolder::KeptGames) + 10; ++i) {
        records.Keep(Game(1'797'000'000'000 + i * 1000, i, i == 5), table);
    }
    records.Flush();
    const std::vector<RecordFile> listed = records.List();
    // The newest KeptGames stay, plus the old game of the table, which is the oldest and so lists
    // last.
    ASSERT_EQ(listed.size(), RecordFolder::KeptGames + 1);
    EXPECT_EQ(listed.back().record->players[0].score, 5) << "the game of the table stays";
    // The newest is the last game written, with score KeptGames + 9.
    EXPECT_EQ(listed.front().record->players[0].score, int(RecordFolder::KeptGames) + 9);
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// trunc drops the old content, so shorter data leaves no tail of the old bytes behind.
void Overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The game behind a high score's Watch button stays when its file can no
// longer be read, and so does any other file that cannot be read, while the
// readable games beyond the limit go as before.
TEST(RecordFolder, KeepsTheFilesThatCannotBeReadWhenTheFolderIsCleanedUp) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath("games").toStdString();
    RecordFolder records(folder);
    const std::vector<TableResult> table{{5, 33, 3}, {6, 33, 3}, {7, 33, 3}};
    // Four games with scores 4 to 7; those of 5, 6 and 7 entered the table and match its rows.
    for (int i = 0; i < 4; ++i) records.Keep(Game(1'797'000'000'000 + i * 1000, 4 + i, i > 0), table);
    records.Flush();
    std::vector<RecordFile> listed = records.List();
    ASSERT_EQ(listed.size(), 4u);
    // Newest first: the games of 7, 6 and 5 points stand in the table.
    const std::string later = listed[0].path, flipped = listed[1].path, cut = listed[2].path;
    const std::string other = listed[3].path;
    std::string bytes = Bytes(later);
    bytes[4] = 2;  // the format number
    Overwrite(later, bytes);
    bytes = Bytes(flipped);
    // One bit of the last byte is flipped.
    bytes[bytes.size() - 1] ^= 0x10;
    Overwrite(flipped, bytes);
    bytes = Bytes(cut);
    // Half of the file is cut off.
    Overwrite(cut, bytes.substr(0, bytes.size() / 2));
    // Only the leading bytes of a record are left.
    Overwrite(other, "QREC");
    // All four must now fail to decode, so none counts as a readable game.
    for (const RecordFile& file : records.List()) ASSERT_FALSE(file.record) << file.path;

    // KeptGames + 10 newer games outside the table push the readable games over the limit.
    for (int i = 0; i < int(RecordFolder::KeptGames) + 10; ++i) {
        records.Keep(Game(1'797'000'100'000 + i * 1000, 100 + i, false), table);
    }
    records.Flush();
    EXPECT_EQ(records.LastError(), "");
    listed = records.List();
    // What is left is the newest KeptGames plus the four unreadable files, the games of the table
    // among them.
    ASSERT_EQ(listed.size(), RecordFolder::KeptGames + 4);
    for (const std::string& path : {later, flipped, cut, other}) {
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    EXPECT_TRUE(listed[RecordFolder::KeptGames - 1].record);
    // The new scores run from 100 to KeptGames + 109. The oldest game kept as one of the newest
    // has 110, listed just before the older unreadable files.
    EXPECT_EQ(listed[RecordFolder::KeptGames - 1].record->players[0].score, 110) << "the newest games stay";
}

// A link is never followed, and the reason says it is one.
TEST(RecordFolder, ALinkIsRefusedAsALink) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath("games").toStdString();
    RecordFolder records(folder);
    records.Keep(Game(1'797'000'000'000, 1, false), {});
    records.Flush();
    ASSERT_EQ(records.List().size(), 1u);
    const std::string record = records.List()[0].path;
    const auto at = [&](const char* name) { return dir.filePath(name).toStdString(); };
    // Links to a record, to nothing and to a folder, a link to itself, and a folder link that
    // loops.
    std::filesystem::create_symlink(record, at("to-a-record.qrec"));
    std::filesystem::create_symlink(at("missing.qrec"), at("dangling.qrec"));
    std::filesystem::create_directory_symlink(folder, at("to-a-folder.qrec"));
    std::filesystem::create_symlink(at("self.qrec"), at("self.qrec"));
    std::filesystem::create_directory_symlink(at("loop"), at("loop"));
    struct Case {
        std::string path;
        std::string error;
    } cases[] = {
        {at("to-a-record.qrec"), "it is a symbolic link"},
        {at("dangling.qrec"), "it is a symbolic link"},
        {at("to-a-folder.qrec"), "it is a symbolic link"},
        {at("self.qrec"), "it is a symbolic link"},
        {at("loop") + "/x.qrec", std::strerror(ELOOP)},  // not itself a link
        {at("missing.qrec"), std::strerror(ENOENT)},
        {record, ""},
    };
    for (const Case& c : cases) {
        // Read judges the path itself, so each link is refused by its kind whatever it points at.
        // loop/x.qrec is a plain name behind a looping folder link, so its error is the system's
        // ELOOP text.
        const RecordFile file = RecordFolder::Read(c.path);
        EXPECT_EQ(file.error, c.error) << c.path;
        // A record is present exactly when the error is empty.
        EXPECT_EQ(file.record.has_value(), c.error.empty()) << c.path;
    }
}

// What a write cut short leaves goes when asked for, in the background; a
// file of any other name, a folder, a link and what it points at stay.
TEST(RecordFolder, RemovesTheLeftoversOfCutShortWritesAndNothingElse) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath("games").toStdString();
    std::filesystem::create_directories(folder);
    // Leftovers are fields of digits joined by dashes and ending in .qrec.part; a nine-digit first
    // field still counts.
    const std::vector<std::string> leftovers{"20260314-092653-589-4242-0.qrec.part",
                                             "19700101-000000-000-1-17.qrec.part",
                                             "120260314-092653-589-4242-3.qrec.part"};
    // Each name differs in one way: a field too short or too long, a non-digit, a missing or extra
    // field, another case or suffix, or the settings store's temporary name.
    const std::vector<std::string> kept{
        "20260314-092653-589-4242-1.qrec",      "20260314-092653-589-4242-1.qrec.part.bak",
        "20260314-092653-589-4242.qrec.part",   "20260314-092653-589-4242-1-2.qrec.part",
        "2026031-092653-589-4242-1.qrec.part",  "20260314-09265-589-4242-1.qrec.part",
        "20260314-092653-5890-4242-1.qrec.part", "20260314-092653-589-42x2-1.qrec.part",
        "20260314-092653-589--1.qrec.part",     "notes.qrec.part",
        ".qrec.part",                            "20260314-092653-589-4242-1.qrec.partial",
        "20260314-092653-589-4242-1.QREC.part", "20260314-092653-589-4242-1.part",
        "Quarrion.ini.quarrion-write-Ab12Cd",
    };
    for (const std::string& name : leftovers) Overwrite(folder + "/" + name, "QREC\x01 half");
    for (const std::string& name : kept) Overwrite(folder + "/" + name, "mine");
    // A folder and a link with leftover names, and the link's target outside the folder, must all
    // survive.
    std::filesystem::create_directories(folder + "/20260314-092653-589-4242-5.qrec.part/inside");
    const std::string target = dir.filePath("target").toStdString();
    Overwrite(target, "keep");
    std::filesystem::create_symlink(target, folder + "/20260314-092653-589-4242-6.qrec.part");

    {
        RecordFolder records(folder);
        records.Flush();
        // Opening the folder and flushing it remove nothing on their own.
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + leftovers[0])) << "only when asked for";
        // The removal runs in the background and is finished by the time the folder object is
        // destroyed.
        records.RemoveLeftovers();
        records.Keep(Game(1'797'000'000'000, 1, false), {});
        records.Flush();
        EXPECT_EQ(records.LastError(), "");
        // 20260314-092653-589-4242-1.qrec holds "mine" and is listed as an unreadable record
        // beside the new game.
        ASSERT_EQ(records.List().size(), 2u) << "the new game and the one of the same name pattern";
    }
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(Bytes(folder + "/" + name), "mine") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/20260314-092653-589-4242-5.qrec.part/inside"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/20260314-092653-589-4242-6.qrec.part"));
    EXPECT_EQ(Bytes(target), "keep");
    EXPECT_TRUE(RecordFolder::RemoveLeftoversIn(folder).empty()) << "nothing left to remove";

    Overwrite(folder + "/" + leftovers[0], "QREC");
    // RemoveLeftoversIn returns the paths it removed, here the one leftover written again.
    EXPECT_EQ(RecordFolder::RemoveLeftoversIn(folder), std::vector<std::string>{folder + "/" + leftovers[0]});
    // A missing folder gives an empty list, not a failure.
    EXPECT_TRUE(RecordFolder::RemoveLeftoversIn(dir.filePath("missing").toStdString()).empty());
}

TEST(RecordFolder, AnotherUsersFileNamedLikeALeftoverStays) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    QTemporaryDir dir;
    const std::string name = dir.filePath("20260314-092653-589-4242-0.qrec.part").toStdString();
    Overwrite(name, "theirs");
    // The file now belongs to another uid, so it must stay even though its name matches.
    ASSERT_EQ(::chown(name.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(RecordFolder::RemoveLeftoversIn(dir.path().toStdString()).empty());
    EXPECT_EQ(Bytes(name), "theirs");
}

// A write cut short leaves a file of exactly the name the leftovers are
// looked for by.
TEST(RecordFolder, AWriteThatFailsLeavesAPartFileOfTheLeftoverName) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath("games").toStdString();
    RecordFolder records(folder);
    records.Keep(Game(1'797'000'000'000, 1, false), {});
    records.Flush();
    const std::vector<RecordFile> listed = records.List();
    ASSERT_EQ(listed.size(), 1u);
    // What the write of that game would have left, had it been cut short.
    const std::string part = listed[0].path + ".part";
    std::filesystem::rename(listed[0].path, part);
    EXPECT_EQ(RecordFolder::RemoveLeftoversIn(folder), std::vector<std::string>{part});
}

}  // namespace
}  // namespace quarrion

namespace quarrion {
namespace {

// Events alone, as a game sends them while it is played: the same bytes as
// in the record, the ticks counted on from where the last ones stopped.
TEST(GameRecordEvents, EventsAloneReadBackFromTheTickBefore) {
    const std::vector<GameEvent> events = Sample().events;
    // The events are shifted by the tick the last batch ended on, encoded relative to it, and
    // decoded with the same tick and a cap of 100. They must come back equal.
    for (uint32_t before : {0u, 1u, 300u}) {
        std::vector<GameEvent> later = events;
        for (GameEvent& e : later) e.tick += before;
        const DecodedEvents read = DecodeEvents(EncodeEvents(later, before), before, 100);
        ASSERT_TRUE(read.events) << read.error;
        EXPECT_EQ(*read.events, later);
    }
    const std::string bytes = EncodeEvents(events, 0);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t max;
        const char* error;
    } cases[] = {
        {"more than allowed", bytes, events.size() - 1, "too many events"},
        {"cut short", bytes.substr(0, bytes.size() - 1), 100, "ends too soon"},
        {"something after them", bytes + "x", 100, "follows the events"},
        {"nothing at all", "", 100, "ends too soon"},
    };
    // Going over the cap, a missing last byte, a trailing byte and empty input each fail with
    // their own message.
    for (const Case& c : cases) {
        const DecodedEvents read = DecodeEvents(c.bytes, 0, c.max);
        EXPECT_FALSE(read.events) << c.what;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
    }
    // No events with a cap of 0 still decode, so even an empty batch encodes to at least one byte,
    // which "nothing at all" lacks.
    EXPECT_TRUE(DecodeEvents(EncodeEvents({}, 7), 7, 0).events);
}

}  // namespace
}  // namespace quarrion
