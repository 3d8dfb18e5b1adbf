// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The messages two machines exchange in a network game, as bytes and back.
// Each side sends, in this order: a greeting (program and protocol version,
// the player's name and, from the host, the options of the game), then for
// every game its start (from the host), the beginning of its own game (the
// record of the game so far, without events), its progress (the events
// with their ticks, as the game records keep them, and how many ticks have
// run), its result; at the end a goodbye. A heartbeat may come at any time
// after the greeting. Reading refuses anything damaged, too large, of
// another protocol or out of order with a message that says why.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "records/game_record.h"

namespace quarrion::net {

// Bumped whenever a message changes: the other side must speak the same.
// 2: a goodbye may decline a game, and may come before the greeting; texts
// are held to what a player may type.
constexpr int ProtocolVersion = 2;
constexpr uint16_t DefaultPort = 47474;
// No message is larger; a game sends far smaller ones.
constexpr std::size_t MaxMessageBytes = 64 * 1024;
constexpr std::size_t MaxEventsPerMessage = 4096;
// A name is held to what a player may type here: 24 characters (UTF-16
// units, as the name box counts them), each at most four bytes of UTF-8.
constexpr std::size_t MaxNameChars = 24;
constexpr std::size_t MaxNameBytes = MaxNameChars * 4;
constexpr std::size_t MaxReasonBytes = 256;
// A player presses a few keys between two ticks at the most; a side that
// sends more events for one tick is not a player at a keyboard.
constexpr std::size_t MaxEventsPerTick = 16;
constexpr uint32_t MaxGames = 1'000'000;
constexpr uint32_t MaxCountdownMs = 10'000;
// A side sends its progress at least this often, in ticks: the other side
// never has more than this to play at once.
constexpr uint32_t MaxTicksPerProgress = 10'000;

struct Hello {
    int protocolVersion = ProtocolVersion;
    std::string programVersion;
    std::string name;  // UTF-8
    bool host = false;
    uint32_t games = 0;  // from the host: how many games it offers, 0 as many as wanted
    // From the host: the options of its games, as a game record keeps them.
    std::vector<std::pair<std::string, int>> options;
    bool operator==(const Hello&) const = default;
};

// From the host: game `game` starts when the countdown ends.
struct Start {
    uint32_t game = 0;
    uint32_t countdownMs = 0;
    bool operator==(const Start&) const = default;
};

// A side's own game begins: its record so far, without events or result.
struct Begin {
    uint32_t game = 0;
    GameRecord record;
    bool operator==(const Begin&) const = default;
};

// The events since the last progress, and the ticks run now: every event
// of the ticks before `ticks` has been sent (one at `ticks` may follow).
struct Progress {
    uint32_t game = 0;
    uint32_t ticksBefore = 0;
    uint32_t ticks = 0;
    int64_t sentMs = 0;  // the sender's monotonic clock, for measuring the lag
    std::vector<GameEvent> events;
    bool operator==(const Progress&) const = default;
};

struct Heartbeat {
    int64_t sentMs = 0;
    bool operator==(const Heartbeat&) const = default;
};

// A side's own game has ended: what it came to.
struct Result {
    uint32_t game = 0;
    uint32_t ticks = 0;
    int32_t score = 0;
    int32_t lines = 0;
    int level = 0;
    uint64_t boardHash = 0;
    bool gameOver = false;
    bool operator==(const Result&) const = default;
};

// Done: the games are played; Quit: the player left; Fault: what came from
// the other side could not be taken; Declined: the joining player did not
// want the game offered.
enum class GoodbyeReason : uint8_t { Done = 0, Quit = 1, Fault = 2, Declined = 3 };
struct Goodbye {
    GoodbyeReason reason = GoodbyeReason::Done;
    std::string text;  // why, for a fault
    bool operator==(const Goodbye&) const = default;
};

using Message = std::variant<Hello, Start, Begin, Progress, Heartbeat, Result, Goodbye>;

// What was wrong with what the other side sent, as a kind (for the words
// the player reads) and a detail in English (for the log).
enum class Refusal : uint8_t {
    None,
    Damaged,        // bytes that are no message: cut short, too large, out of range
    NotQuarrion,    // a greeting of another program
    OtherProtocol,  // a greeting of another protocol version
    BadText,        // a text that cannot be shown: not UTF-8, control or direction characters, too long
    OutOfOrder,     // a message out of its place
    TooMuch,        // more than a player could do, or a flood
    Forged,         // a game not played as agreed
};
struct Problem {
    Refusal kind = Refusal::None;
    std::string detail;
    // With OtherProtocol: the other side's protocol and program version.
    uint64_t otherProtocol = 0;
    std::string otherProgram;
    explicit operator bool() const { return kind != Refusal::None; }
};

std::string Encode(const Message& message);
struct Decoded {
    std::optional<Message> message;
    std::string error;  // when there is no message: the problem's detail
    Problem problem;
};

// A text from the other side that may be shown: valid UTF-8 of at most
// maxUnits UTF-16 units, without C0 or C1 control characters and without
// the characters that override or isolate the direction of text. Empty
// when it may be, else what is wrong with it.
std::string UnshowableText(const std::string& text, std::size_t maxUnits);
// One message from its bytes; never more than MaxMessageBytes are read.
Decoded Decode(const std::string& bytes);

// What the other side has sent so far, to refuse what comes out of order:
// each message is checked against the ones before it.
class PeerOrder {
public:
    // fromHost: the other side is the host (it sends the starts).
    explicit PeerOrder(bool fromHost) : fromHost_(fromHost) {}
    // Nothing when the message may come now, else why not.
    Problem Accept(const Message& message);
    bool Greeted() const { return greeted_; }
    bool InGame() const { return inGame_; }
    uint32_t Game() const { return game_; }
    uint32_t Ticks() const { return ticks_; }

private:
    bool fromHost_;
    bool greeted_ = false;
    bool started_ = false;  // a start has come for game_ + 1 (from a host)
    bool inGame_ = false;   // between a begin and its result
    bool gone_ = false;     // said goodbye
    uint32_t game_ = 0;     // the last game begun
    uint32_t ticks_ = 0;
    uint32_t games_ = 0;
    // The last tick events came for, and how many came for it.
    uint32_t eventTick_ = 0;
    std::size_t eventsAtTick_ = 0;
};

// The message's kind in words ("a greeting", "progress", ...).
std::string KindName(const Message& message);

}  // namespace quarrion::net
