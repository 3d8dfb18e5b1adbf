// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <functional>

#include "net/link.h"
#include "net/protocol.h"

namespace quarrion::net {
namespace {

// A valid game header used by several tests below: the beginning tests change one field of it at a
// time, and the order tests feed it as the record of each Begin.
GameRecord Header() {
    GameRecord r;
    r.programVersion = "1.0.0";
    r.startLevel = 1;
    r.players[0].name = "Ann";
    r.players[0].keys = {37, 39, 38, 69, 40, 32};
    // A board of 200 zero bytes carries NUL bytes that must survive the round trip unchanged,
    // unlike the name texts, which are checked.
    r.players[0].boardBefore = std::string(200, '\0');
    r.options = {{"Settings/Columns", 10}, {"Settings/Speed", 3}};
    r.random = {42, 7};
    return r;
}

// One or more values of every message alternative, with edge values: a non-ASCII name, an empty
// name, a negative option value, a time of -1 and a 64-bit number with its top bit set.
std::vector<Message> EveryKind() {
    return {
        Hello{ProtocolVersion, "1.0.0", "Zoë", true, 100, {{"Settings/Columns", 12}, {"Settings/Intelligence", -2}}},
        Hello{ProtocolVersion, "1.0.0", "", false, 0, {}},
        Start{3, 3000},
        Begin{3, Header()},
        Progress{3, 120, 125, 987654321, {{120, EventKind::Key, 0, 37, {}, {}}, {125, EventKind::Pause, 0, 0, {}, {}}}},
        Progress{3, 125, 4000, -1, {}},
        Heartbeat{123456789},
        Result{3, 4000, 1234, 33, 4, 0xFEDCBA9876543210ull, true},
        Goodbye{GoodbyeReason::Fault, "a message of an unknown kind"},
    };
}

TEST(ProtocolTest, EveryMessageReadsBackAsWritten) {
    for (const Message& m : EveryKind()) {
        SCOPED_TRACE(KindName(m));
        // Decoding what Encode wrote must give a message equal to the original and no error text
        // at all.
        const Decoded d = Decode(Encode(m));
        ASSERT_TRUE(d.message) << d.error;
        EXPECT_TRUE(d.error.empty());
        EXPECT_EQ(*d.message, m);
    }
}

// Every strict prefix of an encoding, from the empty string up to one byte short, must be refused
// with a reason, so no message reads as complete before its last byte.
TEST(ProtocolTest, EveryTruncatedMessageIsRefused) {
    for (const Message& m : EveryKind()) {
        const std::string bytes = Encode(m);
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            const Decoded d = Decode(bytes.substr(0, n));
            EXPECT_FALSE(d.message) << KindName(m) << " cut to " << n << " bytes";
            EXPECT_FALSE(d.error.empty());
        }
    }
}

// Bytes for a message written by hand: its kind, then its fields.
std::string Bytes(std::initializer_list<int> values) {
    // Each value is cut to a char, so 0x80 and above still yield that byte even where char is
    // signed.
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

std::string HelloOfVersion(int version) {
    // A greeting whose protocol byte is chosen by the caller, followed by a program version of
    // 9.9.9; the refusal text quotes that version, so the decoder still reads it after a protocol
    // it does not speak.
    std::string s = Bytes({1, 'Q', 'N', 'E', 'T', version});
    s += Bytes({5}) + "9.9.9";
    return s + Bytes({0, 0, 0, 0});
}

// Each case is checked only for a part of the reason, so the wording around it may change without
// breaking the test.
TEST(ProtocolTest, BadMessagesAreRefusedWithTheirReason) {
    const std::string hello = Encode(Hello{ProtocolVersion, "1.0.0", "Bob", false, 0, {}});
    const std::string progress = Encode(Progress{1, 0, 10, 0, {{3, EventKind::Key, 0, 37, {}, {}}}});
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;  // a part of the reason
    };
    const std::vector<Case> cases = {
        {"nothing", "", "empty"},
        {"an unknown kind", Bytes({99, 0}), "unknown kind"},
        {"kind zero", Bytes({0}), "unknown kind"},
        {"too large", std::string(MaxMessageBytes + 1, '\4'), "larger than any"},
        {"another program", Bytes({1, 'H', 'T', 'T', 'P', 1}), "not a Quarrion network game"},
        {"another protocol", HelloOfVersion(ProtocolVersion + 1),
         "runs Quarrion 9.9.9, which speaks network protocol 3; this program speaks protocol 2"},
        {"protocol zero", HelloOfVersion(0), "speaks network protocol 0"},
        {"trailing bytes", hello + "x", "follows the end"},
        {"a name too long", Encode(Hello{ProtocolVersion, "1.0.0", std::string(MaxNameBytes + 1, 'n'), false, 0, {}}),
         "name is too long"},
        {"a name with a control character", Encode(Hello{ProtocolVersion, "1.0.0", "Bo\nb", false, 0, {}}),
         "control character"},
        {"too many games", Encode(Hello{ProtocolVersion, "1.0.0", "B", true, MaxGames + 1, {}}), "too many games"},
        {"a start of game 0", Encode(Start{0, 0}), "numbered 0"},
        {"a countdown too long", Encode(Start{1, MaxCountdownMs + 1}), "too many milliseconds"},
        {"a beginning that is no record", Bytes({3, 1, 'x'}), "does not read"},
        {"a beginning with events", [] {
             // The bytes are put together around EncodeRecord, so the record's claim of 5 ticks
             // reaches the decoder as written; a beginning must hold only its header.
             Begin b{1, Header()};
             b.record.ticks = 5;
             std::string s = Bytes({3, 1});
             return s + EncodeRecord(b.record);
         }(), "holds events"},
        {"too many ticks at once", Encode(Progress{1, 0, MaxTicksPerProgress + 1, 0, {}}), "too many ticks in one"},
        {"an event after the ticks", Encode(Progress{1, 0, 2, 0, {{3, EventKind::Key, 0, 37, {}, {}}}}), "after the ticks"},
        {"an event of an unknown kind", progress.substr(0, progress.size() - 2) + Bytes({9, 0}), "unknown kind"},
        {"a key code out of range", progress.substr(0, progress.size() - 2) + Bytes({1, 0x80, 0x04}), "key code"},
        {"too many events", Bytes({4, 1, 0, 0, 0, 0x81, 0x20}), "too many events"},
        {"a level out of range", Encode(Result{1, 0, 0, 0, 99, 0, false}), "level is out of range"},
        {"a flag that is neither", Encode(Result{1, 0, 0, 0, 1, 0, false}).substr(0, 7) + Bytes({2}), "neither"},
        {"a goodbye of another kind", Bytes({7, 4, 0}), "unknown kind"},
        {"a number too long", Bytes({6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "too large"},
    };
    for (const Case& c : cases) {
        const Decoded d = Decode(c.bytes);
        EXPECT_FALSE(d.message) << c.what;
        EXPECT_NE(d.error.find(c.error), std::string::npos) << c.what << ": " << d.error;
        // Besides its text, every refusal carries a Problem that tests true.
        EXPECT_TRUE(d.problem) << c.what;
    }
}

// A name or reason from the other side is shown as it is, so it must be text
// a player could have typed: the cases are of names, each in a greeting.
TEST(ProtocolTest, TextsFromTheOtherSideAreCheckedOnArrival) {
    struct Case {
        const char* what;
        std::string name;
        const char* error;  // empty: taken as it is
    };
    // An empty error marks a name that must be taken unchanged; any other text is a part of the
    // reason for a BadText refusal.
    const std::vector<Case> cases = {
        {"markup, shown as it is", "<img src=\"/dev/zero\">", ""},
        {"accents and a letter beyond the first plane", "Zo\xC3\xAB \xF0\x9F\x98\x80", ""},
        {"24 characters", std::string(24, 'n'), ""},
        {"25 characters", std::string(25, 'n'), "too long"},
        {"12 letters of two UTF-16 units each", [] {
             // Each of these four-byte letters counts as two UTF-16 units: 12 of them make 24
             // units and pass, 13 make 26 and are refused, the same as 24 and 25 ASCII letters.
             std::string s;
             for (int i = 0; i < 12; ++i) s += "\xF0\x9F\x98\x80";
             return s;
         }(), ""},
        {"13 letters of two UTF-16 units each", [] {
             std::string s;
             for (int i = 0; i < 13; ++i) s += "\xF0\x9F\x98\x80";
             return s;
         }(), "too long"},
        {"a lone continuation byte", "Bo\x80" "b", "not UTF-8"},
        {"a cut sequence at the end", "Bob\xC3", "not UTF-8"},
        {"an overlong slash", "\xC0\xAF", "not UTF-8"},
        {"a surrogate", "\xED\xA0\x80", "not UTF-8"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "not UTF-8"},
        {"a C0 control", std::string("Bo\x1B[31mb"), "control character"},
        {"delete", "Bo\x7F" "b", "control character"},
        {"a C1 control", "Bo\xC2\x85" "b", "control character"},
        {"a right-to-left override", "Bob\xE2\x80\xAE" "evil", "direction"},
        {"a left-to-right embedding", "\xE2\x80\xAA" "Bob", "direction"},
        {"a first strong isolate", "Bob\xE2\x81\xA8", "direction"},
        {"a pop directional isolate", "Bob\xE2\x81\xA9", "direction"},
    };
    for (const Case& c : cases) {
        const Decoded d = Decode(Encode(Hello{ProtocolVersion, "1.0.0", c.name, false, 0, {}}));
        // The cases never hold a null error, so building a string from it is always possible.
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(d.message) << c.what << ": " << d.error;
            EXPECT_EQ(std::get<Hello>(*d.message).name, c.name) << c.what;
        } else {
            EXPECT_FALSE(d.message) << c.what;
            EXPECT_EQ(d.problem.kind, Refusal::BadText) << c.what;
            EXPECT_NE(d.error.find(c.error), std::string::npos) << c.what << ": " << d.error;
        }
    }
    // The program version and a goodbye's reason are held to the same rules.
    const Decoded version = Decode(Encode(Hello{ProtocolVersion, "1.0\xE2\x80\xAE", "Bob", false, 0, {}}));
    EXPECT_EQ(version.problem.kind, Refusal::BadText);
    const Decoded reason = Decode(Encode(Goodbye{GoodbyeReason::Fault, "bad\xC2\x9B"}));
    EXPECT_EQ(reason.problem.kind, Refusal::BadText);
}

// The record a side begins its game with carries texts of its own: they
// are held to the same rules as the greeting's.
TEST(ProtocolTest, TheTextsOfABeginningAreChecked) {
    // Each case makes one change to a valid header, so the refusal is due to that change alone.
    struct Case {
        const char* what;
        std::function<void(GameRecord&)> change;
    };
    const std::vector<Case> cases = {
        {"an option's name with escapes", [](GameRecord& r) { r.options.emplace_back("X\x1b[31mRED\x07", 1); }},
        {"a player's name turned right to left", [](GameRecord& r) { r.players[1].name = "Bo\xE2\x80\xAE" "b"; }},
        {"a program version not UTF-8", [](GameRecord& r) { r.programVersion = "1.0\xFF"; }},
    };
    for (const Case& c : cases) {
        GameRecord record = Header();
        c.change(record);
        const Decoded d = Decode(Encode(Begin{1, record}));
        EXPECT_FALSE(d.message) << c.what;
        EXPECT_EQ(d.problem.kind, Refusal::BadText) << c.what << ": " << d.error;
    }
    // The unchanged header still decodes, which shows that the refusals above come from the
    // changes.
    EXPECT_TRUE(Decode(Encode(Begin{1, Header()})).message);
}

// Field ranges are checked by Decode itself: a start of game 0 is Damaged, not out of order, while
// order is judged by PeerOrder.
TEST(ProtocolTest, EachRefusalHasItsKind) {
    EXPECT_EQ(Decode(Bytes({1, 'H', 'T', 'T', 'P', 1})).problem.kind, Refusal::NotQuarrion);
    const Decoded other = Decode(HelloOfVersion(ProtocolVersion + 1));
    EXPECT_EQ(other.problem.kind, Refusal::OtherProtocol);
    // The refusal keeps the other side's protocol number and program version, so they can be
    // reported to the player.
    EXPECT_EQ(other.problem.otherProtocol, static_cast<uint64_t>(ProtocolVersion + 1));
    EXPECT_EQ(other.problem.otherProgram, "9.9.9");
    EXPECT_EQ(Decode(std::string(MaxMessageBytes + 1, '\4')).problem.kind, Refusal::TooMuch);
    EXPECT_EQ(Decode(Bytes({99, 0})).problem.kind, Refusal::Damaged);
    EXPECT_EQ(Decode(Encode(Start{0, 0})).problem.kind, Refusal::Damaged);
}

// PeerOrder is built with whether the messages come from the host; Accept returns a Problem that
// tests false when the message is taken.
TEST(ProtocolTest, MessagesOutOfOrderAreRefused) {
    const Hello hostHello{ProtocolVersion, "1.0.0", "Ann", true, 2, {}};
    const Hello joinHello{ProtocolVersion, "1.0.0", "Bob", false, 0, {}};
    const Begin begin1{1, Header()};
    struct Case {
        const char* what;
        bool fromHost;
        std::vector<Message> stream;  // all but the last are taken
        const char* error;            // a part of the reason the last is refused
    };
    const std::vector<Case> cases = {
        {"progress before the greeting", true, {Progress{1, 0, 1, 0, {}}}, "before the greeting"},
        {"a heartbeat before the greeting", false, {Heartbeat{1}}, "before the greeting"},
        {"two greetings", false, {joinHello, joinHello}, "twice"},
        {"a host where one joins", false, {hostHello}, "hosts a game of its own"},
        {"a joiner where a host is", true, {joinHello}, "does not host"},
        {"a start from the joiner", false, {joinHello, Start{1, 0}}, "from the side that joined"},
        {"a beginning before its start", true, {hostHello, begin1}, "before its start"},
        {"a start skipping a game", true, {hostHello, Start{2, 0}}, "for game 2 after game 0"},
        {"a start beyond those offered", true,
         {hostHello, Start{1, 0}, begin1, Result{1, 0, 0, 0, 1, 0, false}, Start{2, 0}, Begin{2, Header()},
          Result{2, 0, 0, 0, 1, 0, false}, Start{3, 0}},
         "beyond those offered"},
        {"a start during a game", true, {hostHello, Start{1, 0}, begin1, Start{2, 0}}, "during a game"},
        {"progress outside a game", false, {joinHello, Progress{1, 0, 1, 0, {}}}, "outside a game"},
        {"progress of another game", false, {joinHello, begin1, Progress{2, 0, 1, 0, {}}}, "for game 2 during game 1"},
        {"progress with a gap", false, {joinHello, begin1, Progress{1, 0, 5, 0, {}}, Progress{1, 6, 7, 0, {}}},
         "from tick 6 after tick 5"},
        {"progress going back", false, {joinHello, begin1, Progress{1, 0, 5, 0, {}}, Progress{1, 4, 7, 0, {}}},
         "from tick 4 after tick 5"},
        {"a result before its ticks", false, {joinHello, begin1, Progress{1, 0, 5, 0, {}}, Result{1, 9, 0, 0, 1, 0, false}},
         "at tick 9 after progress to tick 5"},
        {"a result outside a game", false, {joinHello, Result{1, 0, 0, 0, 1, 0, false}}, "outside a game"},
        {"a beginning twice", false, {joinHello, begin1, begin1}, "during a game"},
        {"anything after the goodbye", false, {joinHello, Goodbye{}, Heartbeat{1}}, "after the goodbye"},
        {"a greeting after declining", false, {Goodbye{GoodbyeReason::Declined, ""}, joinHello}, "after the goodbye"},
    };
    for (const Case& c : cases) {
        PeerOrder order(c.fromHost);
        // Every message but the last must be taken, so a refusal seen at the end comes from the
        // last message and not from an earlier one.
        for (std::size_t i = 0; i + 1 < c.stream.size(); ++i) {
            ASSERT_FALSE(order.Accept(c.stream[i])) << c.what << ": message " << i;
        }
        const Problem error = order.Accept(c.stream.back());
        EXPECT_EQ(error.kind, Refusal::OutOfOrder) << c.what;
        EXPECT_NE(error.detail.find(c.error), std::string::npos) << c.what << ": \"" << error.detail << "\"";
    }
}

// A player presses a few keys between two ticks; more events for one tick
// than that are refused, also when they come spread over many messages.
TEST(ProtocolTest, EventsForOneTickAreLimitedAcrossMessages) {
    const Hello joinHello{ProtocolVersion, "1.0.0", "Bob", false, 0, {}};
    const GameEvent key{7, EventKind::Key, 0, 37, {}, {}};
    PeerOrder order(false);
    ASSERT_FALSE(order.Accept(joinHello));
    ASSERT_FALSE(order.Accept(Begin{1, Header()}));
    // The first progress puts MaxEventsPerTick - 1 events on tick 7; a progress from 7 to 7 adds
    // one more and reaches the limit, and the third pushes tick 7 past it.
    ASSERT_FALSE(order.Accept(Progress{1, 0, 7, 0, std::vector<GameEvent>(MaxEventsPerTick - 1, key)}));
    ASSERT_FALSE(order.Accept(Progress{1, 7, 7, 0, {key}}));
    // The limit holds across messages, so the count for a tick is kept in PeerOrder between calls
    // to Accept.
    const Problem tooMany = order.Accept(Progress{1, 7, 7, 0, {key}});
    EXPECT_EQ(tooMany.kind, Refusal::TooMuch);
    EXPECT_NE(tooMany.detail.find("events for tick 7"), std::string::npos) << tooMany.detail;

    // The next tick counts afresh.
    PeerOrder fresh(false);
    ASSERT_FALSE(fresh.Accept(joinHello));
    ASSERT_FALSE(fresh.Accept(Begin{1, Header()}));
    ASSERT_FALSE(fresh.Accept(Progress{1, 0, 7, 0, std::vector<GameEvent>(MaxEventsPerTick, key)}));
    GameEvent next = key;
    next.tick = 8;
    // A full set of events on tick 7 and then on tick 8 is taken, because the count starts again
    // at each new tick.
    EXPECT_FALSE(fresh.Accept(Progress{1, 7, 8, 0, std::vector<GameEvent>(MaxEventsPerTick, next)}));
}

// A joining player who does not want the game says so before greeting.
TEST(ProtocolTest, AGoodbyeMayComeBeforeTheGreeting) {
    // From the side that joins, a goodbye declining or quitting is taken before any greeting; the
    // order test above refuses a greeting after such a goodbye.
    for (const GoodbyeReason reason : {GoodbyeReason::Declined, GoodbyeReason::Quit}) {
        PeerOrder order(false);
        EXPECT_FALSE(order.Accept(Goodbye{reason, ""}));
    }
}

TEST(ProtocolTest, AWholeGameIsTakenInOrder) {
    PeerOrder order(true);
    // This greeting offers 0 games, yet starts 1 and 2 are taken, unlike the greeting above that
    // offers 2 and has its third start refused.
    const std::vector<Message> stream = {
        Hello{ProtocolVersion, "1.0.0", "Ann", true, 0, {}},
        Heartbeat{5},
        Start{1, 3000},
        Begin{1, Header()},
        Progress{1, 0, 10, 0, {{0, EventKind::Key, 0, 37, {}, {}}, {10, EventKind::Key, 0, 39, {}, {}}}},
        Progress{1, 10, 10, 0, {{10, EventKind::Key, 0, 32, {}, {}}}},
        Heartbeat{6},
        Progress{1, 10, 30, 0, {}},
        Result{1, 30, 10, 0, 1, 99, true},
        Start{2, 0},
        Begin{2, Header()},
        Result{2, 0, 0, 0, 1, 99, false},
        Goodbye{},
    };
    for (const Message& m : stream) EXPECT_FALSE(order.Accept(m)) << KindName(m);
    // Game() reports the last game begun, which is 2, and InGame() turns false once its result has
    // been taken.
    EXPECT_EQ(order.Game(), 2u);
    EXPECT_FALSE(order.InGame());
}

TEST(ProtocolTest, AddressesSplitIntoHostAndPort) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
    };
    // An address without a port gets DefaultPort, IPv6 hosts go in brackets, and ports 0 and 65536
    // are refused, so only 1 to 65535 is taken; an empty host or anything after the port or the
    // bracket is refused.
    const std::vector<Case> cases = {
        {"127.0.0.1:5000", true, "127.0.0.1", 5000}, {"localhost", true, "localhost", DefaultPort},
        {"[::1]:47475", true, "::1", 47475},         {"[::1]", true, "::1", DefaultPort},
        {"host:0", false, "", 0},                    {"host:65536", false, "", 0},
        {"host:", false, "", 0},                     {":5000", false, "", 0},
        {"", false, "", 0},                          {"[::1", false, "", 0},
        {"host:12x", false, "", 0},                  {"[::1]x", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host, error;
        uint16_t port = 0;
        EXPECT_EQ(Link::SplitAddress(c.text, host, port, error), c.ok) << c.text;
        // Host and port are checked only on success; on failure only a non-empty error is
        // required.
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

}  // namespace
}  // namespace quarrion::net

#include "model/option_table.h"
#include "net/offered_options.h"

namespace quarrion::net {
namespace {

// The side that joins plays with the host's well, pieces, Intelligence,
// speed, anti-gravity and play options, and nothing else the host sends.
TEST(OfferedOptionsTest, OnlyTheOptionsOfTheGameAreTakenWithinTheirRanges) {
    Options host;
    host.BoardCols = 15;
    host.BoardRows = 25;
    host.ExtendedBlockSet = true;
    host.Intelligence = -2;
    host.GameSpeed = 0;
    host.UpsideDown = true;
    host.LandingShadow = true;
    host.HoldPiece = true;
    host.SoundOn = false;
    // Nine members differ from their defaults, yet only eight options are offered; SoundOn still
    // reads true after taking them, so sound is not among what is taken.
    const OptionList offered = OfferedOptions(host);
    EXPECT_EQ(offered.size(), 8u);

    Options mine;
    mine.SoundOn = true;
    mine.KeepGameRecords = true;
    mine.RepeatDelay = 250;
    // Members outside the offered set, such as RepeatDelay, keep the values this side had.
    TakeOfferedOptions(mine, offered);
    EXPECT_EQ(mine.BoardCols, 15);
    EXPECT_EQ(mine.BoardRows, 25);
    EXPECT_TRUE(mine.ExtendedBlockSet);
    EXPECT_EQ(mine.Intelligence, -2);
    EXPECT_EQ(mine.GameSpeed, 0);
    EXPECT_TRUE(mine.UpsideDown);
    EXPECT_TRUE(mine.LandingShadow);
    EXPECT_TRUE(mine.HoldPiece);
    EXPECT_TRUE(mine.SoundOn);

    struct Case {
        const char* key;
        int value;
    } hostile[] = {
        {"Settings/Sound", 0},
        {"Settings/Keep Game Records", 0},
        {"Controls/Repeat Delay", 5},
        {"Gamepads/Enabled", 0},
        {"Settings/Columns", 1000},
        {"Settings/Rows", -5},
        {"Settings/Speed", 99},
        {"Nonsense/Key", 1},
    };
    // Each hostile option is taken on its own, so one that is ignored cannot hide the effect of
    // another.
    for (const Case& c : hostile) TakeOfferedOptions(mine, {{c.key, c.value}});
    EXPECT_TRUE(mine.SoundOn);
    EXPECT_TRUE(mine.KeepGameRecords);
    EXPECT_EQ(mine.RepeatDelay, 250);
    // Values out of range are clamped rather than dropped: 1000 columns become MaxBoardCols, -5
    // rows become MinBoardRows and speed 99 becomes speed::VeryFast.
    EXPECT_EQ(mine.BoardCols, MaxBoardCols);
    EXPECT_EQ(mine.BoardRows, MinBoardRows);
    EXPECT_EQ(mine.GameSpeed, speed::VeryFast);
}

}  // namespace
}  // namespace quarrion::net
