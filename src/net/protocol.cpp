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
// Written right after the greeting's kind byte. ReadHello skips these bytes before it reads
// anything else, so a greeting from another program fails as NotQuarrion.
constexpr char Magic[4] = {'Q', 'N', 'E', 'T'};
// Bounds on what a greeting may carry: the number of options, and the length of an option's name
// and of the program version. ShownText reads these lengths as UTF-16 units and allows four bytes
// per unit.
constexpr std::size_t MaxOptions = 256;
constexpr std::size_t MaxOptionKey = 64;
constexpr std::size_t MaxVersionBytes = 32;

using Writer = ByteWriter;

// The shared forms, with the message's own texts: bounded, and checked to
// be shown to the player as they are. Each failure keeps its kind.
class Reader : public ByteReader {
public:
    explicit Reader(const std::string& in) : ByteReader(in, "message", false) {}

    // Only the first failure sets the kind. Once the reader has failed, a later FailAs leaves
    // kind_ alone, so the kind reported is that of the earliest failure.
    void FailAs(Refusal kind, const std::string& why) {
        if (ok()) kind_ = kind;
        Fail(why);
    }
    // A failure through plain Fail leaves kind_ at its default, so it reports Damaged.
    Refusal kind() const { return ok() ? Refusal::None : kind_; }

    // The length prefix is checked against maxBytes before any bytes are taken. An oversized
    // length is refused as BadText rather than read.
    std::string Text(std::size_t maxBytes, const char* what) {
        const uint64_t n = Unsigned();
        if (ok() && n > maxBytes) {
            FailAs(Refusal::BadText, std::string(what) + " is too long");
            return {};
        }
        return Bytes(n);
    }
    // A text shown to the player: see UnshowableText.
    std::string ShownText(std::size_t maxUnits, const char* what) {
        // Bytes are bounded first, at four per unit, and the unit count is checked afterwards by
        // UnshowableText. With maxUnits 24, up to 96 bytes may be read, but they must come to at
        // most 24 units.
        std::string s = Text(maxUnits * 4, what);
        if (!ok()) return {};
        if (const std::string wrong = UnshowableText(s, maxUnits); !wrong.empty()) {
            FailAs(Refusal::BadText, std::string(what) + " " + wrong);
            return {};
        }
        return s;
    }
    // Takes everything left in the message. Begin and Progress end with a record or with events,
    // so reading these leaves the reader at its end.
    std::string Rest() { return Bytes(Left()); }

private:
    Refusal kind_ = Refusal::Damaged;
};

// Ranges handed to Whole and Count. UInt32Max >> 1, which is 2147483647, is the ceiling for every
// tick count.
constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t UInt32Max = std::numeric_limits<uint32_t>::max();

// The field order must match ReadHello exactly: kind, magic, protocol version, program version,
// name, host flag, games, the option count, and then each key with its value.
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
    // A copy has its events cleared, because Decode refuses a Begin whose record already holds
    // events or ticks.
    GameRecord header = m.record;
    header.events.clear();
    w.Bytes(EncodeRecord(header));
}
void Write(Writer& w, const Progress& m) {
    w.Byte(static_cast<uint8_t>(Kind::Progress));
    w.Unsigned(m.game);
    w.Unsigned(m.ticksBefore);
    // Ticks go out as a count run since ticksBefore rather than as a total. With ticksBefore 120
    // and ticks 150, the message carries 120 and then 30, and Decode adds them back to 150.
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
    // The reason travels as one raw byte. Decode refuses any byte above Declined.
    w.Byte(static_cast<uint8_t>(m.reason));
    w.Text(m.text);
}

// otherProtocol and otherProgram are filled only when the protocol version differs. Decode copies
// them into the Problem so the player can be told what the other side runs.
Hello ReadHello(Reader& r, uint64_t& otherProtocol, std::string& otherProgram) {
    Hello m;
    if (!r.Skip(Magic, sizeof Magic)) {
        r.FailAs(Refusal::NotQuarrion, "this is not a Quarrion network game");
        return m;
    }
    const uint64_t version = r.Unsigned();
    if (!r.ok()) return m;
    if (version != static_cast<uint64_t>(ProtocolVersion)) {
        // The program's version follows in every protocol; name it if it reads.
        // Read on a copy: a version text that cannot be shown is left out,
        // and the version stays the reason.
        Reader probe = r;
        std::string program = probe.ShownText(MaxVersionBytes, "the program version");
        if (!probe.ok()) program.clear();
        otherProtocol = version;
        otherProgram = program;
        std::string error = "the other side speaks network protocol " + std::to_string(version);
        if (!program.empty()) error = "the other side runs Quarrion " + program + ", which speaks network protocol " + std::to_string(version);
        // With version 3 and a program text that cannot be shown, the reason reads "the other side
        // speaks network protocol 3; this program speaks protocol 2".
        r.FailAs(Refusal::OtherProtocol, error + "; this program speaks protocol " + std::to_string(ProtocolVersion));
        return m;
    }
    m.protocolVersion = static_cast<int>(version);
    m.programVersion = r.ShownText(MaxVersionBytes, "the program version");
    m.name = r.ShownText(MaxNameChars, "the player's name");
    m.host = r.Flag();
    m.games = static_cast<uint32_t>(r.Count(MaxGames, "games"));
    const uint64_t options = r.Count(MaxOptions, "options");
    // The loop stops at the first failure. Whatever it has appended by then is dropped, because
    // Decode returns no message once the reader has failed.
    for (uint64_t i = 0; i < options && r.ok(); ++i) {
        std::string key = r.ShownText(MaxOptionKey, "an option's name");
        const int value = static_cast<int>(r.Whole(Int32Min, Int32Max, "an option"));
        m.options.emplace_back(std::move(key), value);
    }
    return m;
}

// The code points of UTF-8 text, with the UTF-16 units they take; false at
// the first byte that is not well-formed UTF-8 (overlong forms, surrogates
// and values beyond U+10FFFF included).
template <typename Visit>
bool EachCodePoint(const std::string& text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // extra is the number of continuation bytes the lead byte announces, and least is the
        // smallest code point that needs that length. For C0 80, cp decodes to 0, which is below
        // least 0x80, so it is refused as overlong.
        int extra = 0;
        uint32_t cp = 0;
        uint32_t least = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Refuses a sequence cut short by the end of the text. A two-byte lead as the last byte
        // gives i + 1 == size.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Refuses overlong forms, values past U+10FFFF and the UTF-16 surrogate range.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        visit(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// The texts of a game's record that may reach the player or the log: its
// program version, its players' names and its options' names.
std::string UnshowableRecordText(const GameRecord& record) {
    // Checks the texts in order and returns the first problem found, prefixed with which text it
    // was.
    if (const std::string wrong = UnshowableText(record.programVersion, MaxVersionBytes); !wrong.empty()) {
        return "the program version " + wrong;
    }
    for (const PlayerRecord& player : record.players) {
        if (const std::string wrong = UnshowableText(player.name, MaxNameChars); !wrong.empty()) {
            return "a player's name " + wrong;
        }
    }
    for (const auto& option : record.options) {
        if (const std::string wrong = UnshowableText(option.first, MaxOptionKey); !wrong.empty()) {
            return "an option's name " + wrong;
        }
    }
    return {};
}

}  // namespace

// Units are counted over the whole text, even after a bad character. The report follows a fixed
// order: not UTF-8 first, then the first bad character, then the length. With a limit of 24,
// thirteen code points above U+FFFF make 26 units and are too long.
std::string UnshowableText(const std::string& text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::string wrong;
    const bool wellFormed = EachCodePoint(text, [&](uint32_t cp) {
        units += cp >= 0x10000 ? 2 : 1;
        if (!wrong.empty()) return;
        // C0 controls, DEL and the C1 range 0x7F..0x9F.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) wrong = "holds a control character";
        // The directional embeddings and overrides U+202A..U+202E and the isolates U+2066..U+2069.
        if ((cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) {
            wrong = "holds a character that changes the direction of text";
        }
    });
    if (!wellFormed) return "is not UTF-8";
    if (!wrong.empty()) return wrong;
    if (units > maxUnits) return "is too long";
    return {};
}

std::string Encode(const Message& message) {
    Writer w;
    // The visit picks the Write overload that matches the type the variant holds.
    std::visit([&w](const auto& m) { Write(w, m); }, message);
    return w.Take();
}

// Both checks run before anything is read. An empty input is refused here, so the kind byte is
// always present. A kind byte of unknown value falls to the default branch.
Decoded Decode(const std::string& bytes) {
    const auto refuse = [](Refusal kind, std::string why) {
        Decoded d{std::nullopt, why, {}};
        d.problem.kind = kind;
        d.problem.detail = std::move(why);
        return d;
    };
    if (bytes.size() > MaxMessageBytes) return refuse(Refusal::TooMuch, "a message is larger than any game sends");
    if (bytes.empty()) return refuse(Refusal::Damaged, "an empty message");
    Reader r(bytes);
    uint64_t otherProtocol = 0;
    std::string otherProgram;
    const auto kind = static_cast<Kind>(r.Byte());
    std::optional<Message> message;
    switch (kind) {
    case Kind::Hello: message = ReadHello(r, otherProtocol, otherProgram); break;
    case Kind::Start: {
        Start m;
        m.game = static_cast<uint32_t>(r.Count(MaxGames, "games"));
        m.countdownMs = static_cast<uint32_t>(r.Count(MaxCountdownMs, "milliseconds of countdown"));
        // Games are numbered from 1, because PeerOrder expects game_ + 1 and game_ starts at 0.
        if (r.ok() && m.game == 0) r.Fail("a game numbered 0");
        message = m;
        break;
    }
    case Kind::Begin: {
        Begin m;
        m.game = static_cast<uint32_t>(r.Count(MaxGames, "games"));
        if (r.ok() && m.game == 0) r.Fail("a game numbered 0");
        if (!r.ok()) break;
        // The record is the rest of the message. An unreadable record or one that holds events is
        // Damaged, and an unshowable text is BadText.
        DecodedRecord record = DecodeRecord(r.Rest());
        if (!record.record) {
            r.Fail("the beginning of a game does not read: " + record.error);
        } else if (!record.record->events.empty() || record.record->ticks != 0) {
            r.Fail("the beginning of a game holds events already");
        } else if (const std::string wrong = UnshowableRecordText(*record.record); !wrong.empty()) {
            r.FailAs(Refusal::BadText, "the beginning of a game: " + wrong);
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
        // The sum is taken in 64 bits, so it cannot wrap. With ticksBefore 2147483000 and 1000
        // ticks run, the total exceeds 2147483647 and is refused.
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
        // An event at tick `ticks` itself is allowed; only one past it is refused.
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
        // Level -1 is accepted, up to LastLevel.
        m.level = static_cast<int>(r.Whole(-1, LastLevel, "a level"));
        m.boardHash = r.Unsigned();
        m.gameOver = r.Flag();
        message = m;
        break;
    }
    case Kind::Goodbye: {
        Goodbye m;
        const uint8_t reason = r.Byte();
        if (r.ok() && reason > static_cast<uint8_t>(GoodbyeReason::Declined)) r.Fail("a goodbye of an unknown kind");
        m.reason = static_cast<GoodbyeReason>(reason);
        m.text = r.ShownText(MaxReasonBytes, "the reason of a goodbye");
        message = std::move(m);
        break;
    }
    default: r.Fail("a message of an unknown kind"); break;
    }
    // Every branch must consume the whole message; trailing bytes make it Damaged.
    if (r.ok() && !r.AtEnd()) r.Fail("something follows the end of a message");
    if (!r.ok() || !message) {
        // The detail goes into both error and problem.detail. otherProtocol and otherProgram stay
        // 0 and empty unless a greeting of another protocol set them.
        Decoded d = refuse(r.kind() == Refusal::None ? Refusal::Damaged : r.kind(),
                           r.ok() ? "a message of an unknown kind" : r.error());
        d.problem.otherProtocol = otherProtocol;
        d.problem.otherProgram = otherProgram;
        return d;
    }
    return {std::move(message), {}, {}};
}

std::string KindName(const Message& message) {
    // The order must follow Message's alternatives, because the variant's index selects the name.
    static const char* const names[] = {"a greeting", "a start", "the beginning of a game", "progress",
                                        "a heartbeat", "a result", "a goodbye"};
    return names[message.index()];
}

// A goodbye ends everything. A greeting must come once, from the expected role. Starts come only
// from a host, numbered in turn and within games_. A host's begin needs its start. Progress
// continues from the last tick, and a result must match the ticks reached.
Problem PeerOrder::Accept(const Message& message) {
    auto refuse = [&message](const std::string& why) {
        return Problem{Refusal::OutOfOrder, KindName(message) + " came " + why, 0, {}};
    };
    auto wrong = [](const std::string& why) { return Problem{Refusal::OutOfOrder, why, 0, {}}; };
    // After a goodbye every message is refused, another goodbye included.
    if (gone_) return refuse("after the goodbye");
    if (const auto* hello = std::get_if<Hello>(&message)) {
        if (greeted_) return refuse("twice");
        // A joining side expects a host. A greeting with host false is refused as "the other side
        // does not host a game".
        if (hello->host != fromHost_) {
            return wrong(fromHost_ ? "the other side does not host a game" : "the other side hosts a game of its own");
        }
        greeted_ = true;
        games_ = hello->games;
        return {};
    }
    // A side may leave, or decline the game offered, before it greets.
    if (std::holds_alternative<Goodbye>(message)) {
        gone_ = true;
        return {};
    }
    if (!greeted_) return refuse("before the greeting");
    if (std::holds_alternative<Heartbeat>(message)) return {};
    if (const auto* start = std::get_if<Start>(&message)) {
        if (!fromHost_) return refuse("from the side that joined");
        if (inGame_ || started_) return refuse("during a game");
        if (start->game != game_ + 1) return refuse("for game " + std::to_string(start->game) + " after game " + std::to_string(game_));
        // games_ 0 sets no limit. With games_ 5, a start for game 6 is refused.
        if (games_ != 0 && start->game > games_) return refuse("for a game beyond those offered");
        started_ = true;
        return {};
    }
    if (const auto* begin = std::get_if<Begin>(&message)) {
        if (inGame_) return refuse("during a game");
        // A side that joined may begin without a start. Clearing started_ makes a host send a
        // fresh start for its next game, and the per-game counters begin again at zero.
        if (fromHost_ && !started_) return refuse("before its start");
        if (begin->game != game_ + 1) return refuse("for game " + std::to_string(begin->game) + " after game " + std::to_string(game_));
        inGame_ = true;
        started_ = false;
        game_ = begin->game;
        ticks_ = 0;
        eventTick_ = 0;
        eventsAtTick_ = 0;
        return {};
    }
    if (const auto* progress = std::get_if<Progress>(&message)) {
        if (!inGame_) return refuse("outside a game");
        if (progress->game != game_) return refuse("for game " + std::to_string(progress->game) + " during game " + std::to_string(game_));
        // Progress must pick up exactly where the last one ended. After progress to tick 120, the
        // next must have ticksBefore 120.
        if (progress->ticksBefore != ticks_) {
            return refuse("from tick " + std::to_string(progress->ticksBefore) + " after tick " + std::to_string(ticks_));
        }
        // Counted across messages: a side cannot spread a burst over many.
        for (const GameEvent& e : progress->events) {
            // eventTick_ and eventsAtTick_ persist between messages. Ten events for tick 50 in one
            // message and seven more for tick 50 in the next make 17, which is refused as TooMuch.
            if (e.tick != eventTick_) {
                eventTick_ = e.tick;
                eventsAtTick_ = 0;
            }
            if (++eventsAtTick_ > MaxEventsPerTick) {
                return Problem{Refusal::TooMuch,
                               "more than " + std::to_string(MaxEventsPerTick) + " events for tick " +
                                   std::to_string(e.tick),
                               0, {}};
            }
        }
        // ticks_ advances only after every event has passed the check.
        ticks_ = progress->ticks;
        return {};
    }
    if (const auto* result = std::get_if<Result>(&message)) {
        if (!inGame_) return refuse("outside a game");
        if (result->game != game_) return refuse("for game " + std::to_string(result->game) + " during game " + std::to_string(game_));
        // The result must come at exactly the tick that progress reached.
        if (result->ticks != ticks_) {
            return refuse("at tick " + std::to_string(result->ticks) + " after progress to tick " + std::to_string(ticks_));
        }
        // After this, only a begin for the next game, or from a host a start for it, is accepted.
        inGame_ = false;
        return {};
    }
    // Reached by any message kind not handled above.
    return refuse("unexpectedly");
}

}  // namespace quarrion::net
