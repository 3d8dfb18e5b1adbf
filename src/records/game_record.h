// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A game record: everything that shapes one game (options, players, the
// random source's state, the controller's state at the start), every event
// that changed it with the tick it came in, and the result. Given to a
// replay, it plays the same game again, tick for tick.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/random_source.h"
#include "model/session.h"

namespace quarrion {

// Bumped whenever a change to the rules would play a recorded game
// differently: a record of another rules version is not replayed.
constexpr int RulesVersion = 1;

enum class EventKind : uint8_t {
    Key = 1,       // a key pressed in the game (value: its key code)
    Control,       // one of a player's controls from a pad (player, value: Control)
    Pause,         // the game paused (a menu, the focus lost, F3, a pad unplugged)
    Resume,
    Answer,        // the text typed into the level-skip cheat's box (text)
    Option,        // an option changed during the game (text: "Section/Key", value)
    KeyBindings,   // the key bindings changed during the game (values)
    FallWaits,     // the fall waits, while a menu is open (value 1), or goes on (0)
};

struct GameEvent {
    uint32_t tick = 0;  // the ticks run before it
    EventKind kind = EventKind::Key;
    int player = 0;
    int value = 0;
    std::string text;
    std::vector<int> values;
    bool operator==(const GameEvent&) const = default;
};

// How the game ended.
enum class GameEnding : uint8_t { Over = 0, Abandoned = 1 };

// What one player did, kept with the result (the statistics read it).
struct PlayerRecordStats {
    std::array<int, 16> piecesByShape{};  // pieces that landed, by piece 1..15
    std::array<int, 8> clearsBySize{};    // fixes that removed 1..7 rows
    int longestWithoutBar = 0;            // the most pieces in a row without the straight bar
    int runWithoutBar = 0;                // the pieces since the last straight bar
    int choices = 0;                      // next pieces chosen with Intelligence on
    int choicesChanged = 0;               // of those, where the choice was not the even draw's
    int kinder = 0;                       // ... and the piece fits more places
    int crueller = 0;                     // ... or fewer
    int Pieces() const;
    bool operator==(const PlayerRecordStats&) const = default;
};

struct PlayerRecord {
    std::string name;  // UTF-8
    std::array<int, ControlCount> keys{};
    // The board's cells when the game began: with Intelligence on, the
    // first piece is chosen against the well of the game before.
    std::string boardBefore;
    // The result.
    int32_t score = 0;
    int32_t lines = 0;
    int level = 0;
    uint64_t boardHash = 0;
    bool gameOver = false;
    bool gameComplete = false;
    PlayerRecordStats stats;
    bool operator==(const PlayerRecord&) const = default;
};

struct GameRecord {
    std::string programVersion;
    int rulesVersion = RulesVersion;
    int64_t startedMs = 0;  // the desktop's clock, for the list of games
    int startLevel = 1;     // 1 a level game, 0 practise, -1 the demo
    int playerCount = 1;
    int leftPlayer = 1;
    int bossKey = 0;
    std::array<PlayerRecord, 2> players;
    // Every option of the option table as "Section/Key" and its value, and
    // the no-clipping cheat.
    std::vector<std::pair<std::string, int>> options;
    bool noClipping = false;
    RandomState random;
    // The controller's values that reach from one game into the next.
    int tickCounter = 0;
    bool pieceFixedThisTick = false;
    std::string typedKeys;

    std::vector<GameEvent> events;

    // The result.
    uint32_t ticks = 0;
    int64_t durationMs = 0;
    GameEnding ending = GameEnding::Over;
    bool enteredHighScores = false;

    bool operator==(const GameRecord&) const = default;
};

// The board's cells as one number, to compare the end of two plays.
uint64_t BoardHash(const std::string& cells);

// The record as bytes, and back. Reading refuses anything damaged,
// truncated, too large or of a format it does not know, with the reason.
std::string EncodeRecord(const GameRecord& record);
struct DecodedRecord {
    std::optional<GameRecord> record;
    std::string error;  // when there is no record
};
DecodedRecord DecodeRecord(const std::string& bytes);

// Events alone, written as a record writes them, the first tick counted from
// tickBefore: a game sent as it is played. Reading refuses anything damaged,
// more than maxEvents events, or events before tickBefore.
std::string EncodeEvents(const std::vector<GameEvent>& events, uint32_t tickBefore);
struct DecodedEvents {
    std::optional<std::vector<GameEvent>> events;
    std::string error;  // when there are none
};
DecodedEvents DecodeEvents(const std::string& bytes, uint32_t tickBefore, std::size_t maxEvents);

// The largest record file read: a day of play makes far less.
constexpr std::size_t MaxRecordBytes = 4u << 20;

}  // namespace quarrion
