// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "net/protocol.h"

#include <limits>

#include "records/byte_codec.h"

namespace quarrion::net {

namespace {

// A message: its kind in one byte, then its fields in a fixed order, in the
// byte forms the game records use (records/byte_codec.h). A greeting opens
// with "QNET" and the protocol version, so that anything else, or another
// version, is told apart before the rest is read.
enum class Kind : uint8_t { Hello = 1, Start, Begin, Progress, Heartbeat, Result, Goodbye };
constexpr char Magic[4] = {'Q', 'N', 'E', 'T'};
constexpr std::size_t MaxOptions = 256;
constexpr std::size_t MaxOptionKey = 64;
constexpr std::size_t MaxVersionBytes = 32;

using Writer = ByteWriter;

// The shared forms, with the message's own texts: bounded, and shown to the
// player without control characters.
class Reader : public ByteReader {
public:
    explicit Reader(const std::string& in) : ByteReader(in, "message", false) {}

    std::string Text(std::size_t max, const char* what) {
        const uint64_t n = Unsigned();
        if (ok() && n > max) {
            Fail(std::string(what) + " is too long");
            return {};
        }
        return Bytes(n);
    }
    // A text shown to the player: no control characters.
    std::string ShownText(std::size_t max, const char* what) {
        std::string s = Text(max, what);
        for (char c : s) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                Fail(std::string(what) + " holds a control character");
                return {};
            }
        }
        return s;
    }
    std::string Rest() { return Bytes(Left()); }
};

constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t UInt32Max = std::numeric_limits<uint32_t>::max();

void Write(Writer& w, const Hello& m) {
    w.Byte(static_cast<uint8_t>(Kind::Hello));
    w.Bytes(std::string(Magic, sizeof Magic));
    w.Unsigned(static_cast<uint64_t>(m.protocolVersion));
    w.Text(m.programVersion);
    w.Text(m.name);
    w.Flag(m.host);
    w.Unsigned(m.games);
    w.Unsigned(m.options.size());
    for (const auto& [key, value] : m.options) {
        w.Text(key);
        w.Signed(value);
    }
}
void Write(Writer& w, const Start& m) {
    w.Byte(static_cast<uint8_t>(Kind::Start));
    w.Unsigned(m.game);
    w.Unsigned(m.countdownMs);
}
void Write(Writer& w, const Begin& m) {
    w.Byte(static_cast<uint8_t>(Kind::Begin));
    w.Unsigned(m.game);
    GameRecord header = m.record;
    header.events.clear();
    w.Bytes(EncodeRecord(header));
}
void Write(Writer& w, const Progress& m) {
    w.Byte(static_cast<uint8_t>(Kind::Progress));
    w.Unsigned(m.game);
    w.Unsigned(m.ticksBefore);
    w.Unsigned(m.ticks - m.ticksBefore);
    w.Signed(m.sentMs);
    w.Bytes(EncodeEvents(m.events, m.ticksBefore));
}
void Write(Writer& w, const Heartbeat& m) {
    w.Byte(static_cast<uint8_t>(Kind::Heartbeat));
    w.Signed(m.sentMs);
}
void Write(Writer& w, const Result& m) {
    w.Byte(static_cast<uint8_t>(Kind::Result));
    w.Unsigned(m.game);
    w.Unsigned(m.ticks);
    w.Signed(m.score);
    w.Signed(m.lines);
    w.Signed(m.level);
    w.Unsigned(m.boardHash);
    w.Flag(m.gameOver);
}
void Write(Writer& w, const Goodbye& m) {
    w.Byte(static_cast<uint8_t>(Kind::Goodbye));
    w.Byte(static_cast<uint8_t>(m.reason));
    w.Text(m.text);
}

Hello ReadHello(Reader& r) {
    Hello m;
    if (!r.Skip(Magic, sizeof Magic)) {
        r.Fail("this is not a Quarrion network game");
        return m;
    }
    const uint64_t version = r.Unsigned();
    if (!r.ok()) return m;
    if (version != static_cast<uint64_t>(ProtocolVersion)) {
        // The program's version follows in every protocol; name it if it reads.
        std::string program = r.Text(MaxVersionBytes, "the program version");
        std::string error = "the other side speaks network protocol " + std::to_string(version);
        if (r.ok() && !program.empty()) error = "the other side runs Quarrion " + program + ", which speaks network protocol " + std::to_string(version);
        r.Fail(error + "; this program speaks protocol " + std::to_string(ProtocolVersion));
        return m;
    }
    m.protocolVersion = static_cast<int>(version);
    m.programVersion = r.ShownText(MaxVersionBytes, "the program version");
    m.name = r.ShownText(MaxNameBytes, "the player's name");
    m.host = r.Flag();
    m.games = static_cast<uint32_t>(r.Count(MaxGames, "games"));
    const uint64_t options = r.Count(MaxOptions, "options");
    for (uint64_t i = 0; i < options && r.ok(); ++i) {
        std::string key = r.ShownText(MaxOptionKey, "an option's name");
        const int value = static_cast<int>(r.Whole(Int32Min, Int32Max, "an option"));
        m.options.emplace_back(std::move(key), value);
    }
    return m;
}

}  // namespace

std::string Encode(const Message& message) {
    Writer w;
    std::visit([&w](const auto& m) { Write(w, m); }, message);
    return w.Take();
}

Decoded Decode(const std::string& bytes) {
    if (bytes.size() > MaxMessageBytes) return {std::nullopt, "a message is larger than any game sends"};
    if (bytes.empty()) return {std::nullopt, "an empty message"};
    Reader r(bytes);
    const auto kind = static_cast<Kind>(r.Byte());
    std::optional<Message> message;
    switch (kind) {
    case Kind::Hello: message = ReadHello(r); break;
    case Kind::Start: {
        Start m;
        m.game = static_cast<uint32_t>(r.Count(MaxGames, "games"));
        m.countdownMs = static_cast<uint32_t>(r.Count(MaxCountdownMs, "milliseconds of countdown"));
        if (r.ok() && m.game == 0) r.Fail("a game numbered 0");
        message = m;
        break;
    }
    case Kind::Begin: {
        Begin m;
        m.game = static_cast<uint32_t>(r.Count(MaxGames, "games"));
        if (r.ok() && m.game == 0) r.Fail("a game numbered 0");
        if (!r.ok()) break;
        DecodedRecord record = DecodeRecord(r.Rest());
        if (!record.record) {
            r.Fail("the beginning of a game does not read: " + record.error);
        } else if (!record.record->events.empty() || record.record->ticks != 0) {
            r.Fail("the beginning of a game holds events already");
        } else {
            m.record = std::move(*record.record);
        }
        message = std::move(m);
        break;
    }
    case Kind::Progress: {
        Progress m;
        m.game = static_cast<uint32_t>(r.Count(MaxGames, "games"));
        m.ticksBefore = static_cast<uint32_t>(r.Count(UInt32Max >> 1, "ticks"));
        const uint64_t ran = r.Count(MaxTicksPerProgress, "ticks in one message");
        if (r.ok() && m.ticksBefore + ran > (UInt32Max >> 1)) r.Fail("too many ticks");
        m.ticks = static_cast<uint32_t>(m.ticksBefore + ran);
        m.sentMs = r.Signed();
        if (!r.ok()) break;
        DecodedEvents events = DecodeEvents(r.Rest(), m.ticksBefore, MaxEventsPerMessage);
        if (!events.events) {
            r.Fail("the events do not read: " + events.error);
            break;
        }
        m.events = std::move(*events.events);
        if (!m.events.empty() && m.events.back().tick > m.ticks) r.Fail("an event comes after the ticks run");
        message = std::move(m);
        break;
    }
    case Kind::Heartbeat: message = Heartbeat{r.Signed()}; break;
    case Kind::Result: {
        Result m;
        m.game = static_cast<uint32_t>(r.Count(MaxGames, "games"));
        m.ticks = static_cast<uint32_t>(r.Count(UInt32Max >> 1, "ticks"));
        m.score = static_cast<int32_t>(r.Whole(Int32Min, Int32Max, "a score"));
        m.lines = static_cast<int32_t>(r.Whole(Int32Min, Int32Max, "a line count"));
        m.level = static_cast<int>(r.Whole(-1, LastLevel, "a level"));
        m.boardHash = r.Unsigned();
        m.gameOver = r.Flag();
        message = m;
        break;
    }
    case Kind::Goodbye: {
        Goodbye m;
        const uint8_t reason = r.Byte();
        if (r.ok() && reason > static_cast<uint8_t>(GoodbyeReason::Fault)) r.Fail("a goodbye of an unknown kind");
        m.reason = static_cast<GoodbyeReason>(reason);
        m.text = r.ShownText(MaxReasonBytes, "the reason of a goodbye");
        message = std::move(m);
        break;
    }
    default: r.Fail("a message of an unknown kind"); break;
    }
    if (r.ok() && !r.AtEnd()) r.Fail("something follows the end of a message");
    if (!r.ok() || !message) return {std::nullopt, r.ok() ? "a message of an unknown kind" : r.error()};
    return {std::move(message), {}};
}

std::string KindName(const Message& message) {
    static const char* const names[] = {"a greeting", "a start", "the beginning of a game", "progress",
                                        "a heartbeat", "a result", "a goodbye"};
    return names[message.index()];
}

std::string PeerOrder::Accept(const Message& message) {
    auto refuse = [&message](const std::string& why) { return KindName(message) + " came " + why; };
    if (gone_) return refuse("after the goodbye");
    if (const auto* hello = std::get_if<Hello>(&message)) {
        if (greeted_) return refuse("twice");
        if (hello->host != fromHost_) {
            return fromHost_ ? "the other side does not host a game" : "the other side hosts a game of its own";
        }
        greeted_ = true;
        games_ = hello->games;
        return {};
    }
    if (!greeted_) return refuse("before the greeting");
    if (std::holds_alternative<Heartbeat>(message)) return {};
    if (const auto* goodbye = std::get_if<Goodbye>(&message)) {
        (void)goodbye;
        gone_ = true;
        return {};
    }
    if (const auto* start = std::get_if<Start>(&message)) {
        if (!fromHost_) return refuse("from the side that joined");
        if (inGame_ || started_) return refuse("during a game");
        if (start->game != game_ + 1) return refuse("for game " + std::to_string(start->game) + " after game " + std::to_string(game_));
        if (games_ != 0 && start->game > games_) return refuse("for a game beyond those offered");
        started_ = true;
        return {};
    }
    if (const auto* begin = std::get_if<Begin>(&message)) {
        if (inGame_) return refuse("during a game");
        if (fromHost_ && !started_) return refuse("before its start");
        if (begin->game != game_ + 1) return refuse("for game " + std::to_string(begin->game) + " after game " + std::to_string(game_));
        inGame_ = true;
        started_ = false;
        game_ = begin->game;
        ticks_ = 0;
        return {};
    }
    if (const auto* progress = std::get_if<Progress>(&message)) {
        if (!inGame_) return refuse("outside a game");
        if (progress->game != game_) return refuse("for game " + std::to_string(progress->game) + " during game " + std::to_string(game_));
        if (progress->ticksBefore != ticks_) {
            return refuse("from tick " + std::to_string(progress->ticksBefore) + " after tick " + std::to_string(ticks_));
        }
        ticks_ = progress->ticks;
        return {};
    }
    if (const auto* result = std::get_if<Result>(&message)) {
        if (!inGame_) return refuse("outside a game");
        if (result->game != game_) return refuse("for game " + std::to_string(result->game) + " during game " + std::to_string(game_));
        if (result->ticks != ticks_) {
            return refuse("at tick " + std::to_string(result->ticks) + " after progress to tick " + std::to_string(ticks_));
        }
        inGame_ = false;
        return {};
    }
    return refuse("unexpectedly");
}

}  // namespace quarrion::net
