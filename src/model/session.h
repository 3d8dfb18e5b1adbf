// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game's module-wide values, owned by one Session. Each player's values
// are one PlayerState, reached as Player(1) and Player(2).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/game_data.h"
#include "model/random_source.h"

namespace quarrion {

// The player beside playerNum (1 <-> 2).
constexpr int OtherPlayer(int playerNum) { return 3 - playerNum; }

// The sign of a PlayerLevel tells the kind of game: 1..30 a level game (31
// and 32 the extra levels), 0 practise, below 0 the demo.
constexpr bool IsLevelGame(int level) { return level > 0; }
constexpr bool IsPractise(int level) { return level == 0; }
constexpr bool IsDemo(int level) { return level < 0; }
// Levels 1..30 follow each other in play; 31 and 32 are the extra levels,
// which only the change-level cheat reaches.
constexpr int LastLevelOfPlay = 30;
constexpr int LastLevel = 32;
constexpr int LinesPerLevel = 15;
// The level a new game of the same kind starts on: 1, 0 or -1.
constexpr int FirstLevelOfMode(int level) { return level > 0 ? 1 : level < 0 ? -1 : 0; }

enum class GameState {
    Title,    // no game since the program started
    Running,
    Paused,
    Ended,    // every player's game is over; the final boards stay shown
};

// A game is in progress while it runs or is paused.
constexpr bool GameInProgress(GameState state) { return state == GameState::Running || state == GameState::Paused; }

// Intelligence: how the generator bends the choice of the next piece, from
// pieces that fit the stack to pieces that do not. The stored number.
namespace intelligence {
constexpr int VeryKind = -2;
constexpr int Kind = -1;
constexpr int None = 0;
constexpr int Cruel = 1;
constexpr int VeryCruel = 2;
}  // namespace intelligence

// GameSpeed, the stored number.
namespace speed {
constexpr int Slow = 0;
constexpr int Average = 1;
constexpr int Fast = 2;
constexpr int VeryFast = 3;
}  // namespace speed

// A piece falls one row every TicksPerFall ticks: 12, 8, 4 or 1.
constexpr int TicksPerFall(int gameSpeed) { return gameSpeed >= speed::VeryFast ? 1 : 12 - 4 * gameSpeed; }

// A player's DropMode: the piece falls at the game's speed (NormalFall),
// drops DropRowsPerTick rows a tick for the next QuickDropTicks ticks
// (counting down to NormalFall), or drops to the floor (ToFloor) until it
// lands.
namespace drop {
constexpr int NormalFall = 0;
constexpr int QuickDropTicks = 3;
constexpr int ToFloor = -1;
constexpr int DropRowsPerTick = 3;
}  // namespace drop

// The decoration a level's style puts on top of its blocks.
namespace decoration {
constexpr int None = 0;
constexpr int Snow = 1;
constexpr int Grass = 2;
}  // namespace decoration

// The controls of each player, in the order of their names. Hold acts only
// with the Hold Piece option on, and has no key until the player gives it one.
enum Control : int { MoveLeft = 0, MoveRight, RotateLeft, RotateRight, QuickDrop, DropToFloor, Hold };
constexpr int ControlCount = 7;

// The looks a practise game or a demo can take.
constexpr int BackgroundCount = 14;
constexpr int BlockStyleCount = 6;

// The options of the game. Their defaults, and where and how each is
// stored, are rows of the option table (model/option_table.h): a new
// Options holds the defaults.
struct Options {
    Options();

    int BoardCols;
    int BoardRows;
    bool SoundOn;
    bool UpsideDown;
    bool ExtendedBlockSet;
    int Intelligence;  // intelligence::
    int GameSpeed;     // speed::
    int PractiseBackground;
    int PractiseBlockStyle;
    bool GamepadsEnabled;  // read at startup; pads are opened only when set
    bool KeepGameRecords;  // each game's record is kept in the data folder
    bool LandingShadow;    // where the piece would land is shown faintly
    bool HoldPiece;        // a player may put the piece aside and take it back later
    bool BlockSymbols;     // each block colour also carries a symbol of its own
    int RepeatDelay;       // the game's own key repeat, in ms; 0 the desktop's
    int RepeatInterval;
    bool NoClipping = false;  // cheat, never stored
};

constexpr int MaxPlayerNameLength = 24;

// What the two players share: how many play, which well stands where, and
// the boss key.
struct Players {
    int PlayerCount = 1;
    int LeftPlayer = 1;
    int RightPlayer = 2;
    int BossKey = 0;  // key code, 0 none
    // In a network game, the player whose well mirrors the other machine's
    // game (0: every well is played here). The rules here never move it.
    int RemotePlayer = 0;
    // The other machine's player has left before its game was over: its
    // well stays as it was and counts as done.
    bool RemoteLeft = false;
    // The other machine hosts the game (tells two players of one name apart).
    bool RemoteHosts = false;
};

// One player: the game's values for that player, the look of their well
// (set by each level and by the look menus) and their board.
struct PlayerState {
    int32_t PlayerScore = 0;
    int32_t PlayerLines = 0;
    int PlayerLevel = 0;  // 1..30 levels, 31/32 extra, 0 practise, -1 demo
    std::string PlayerName;  // UTF-8
    int DropMode = drop::NormalFall;
    std::array<int, ControlCount> KeyBindings{};  // key codes by Control, 0 none
    int HeldPiece = 0;      // the piece table's number of the piece put aside, 0 none
    bool HoldUsed = false;  // the piece in play was held or came from the hold

    int PlayerBackground = 0;
    int PlayerBlockStyle = 0;
    int PlayerTopDecoration = decoration::None;
    bool PlayerAltBlend = false;

    GameData PlayerBoard;
};

constexpr int MaxHighScores = 7;

struct HighScoreEntry {
    std::string name;   // UTF-8, at most 24 characters
    std::string quote;  // UTF-8, at most 80 characters, may be empty
    int32_t score = 0;
    int32_t lines = 0;
    int level = 1;
    bool operator==(const HighScoreEntry&) const = default;
};

// The high score table, best first, at most MaxHighScores entries. Entries
// are numbered from 1, like the store's keys.
struct HighScoreTable {
    std::vector<HighScoreEntry> entries;
    int HighScorePlayer = 0;  // whose entry the new high score dialog is taking

    int HighScoreCount() const { return static_cast<int>(entries.size()); }
    const HighScoreEntry& Entry(int i) const { return entries.at(static_cast<std::size_t>(i - 1)); }
};

class Session {
public:
    // A session takes its random numbers from a generator seeded with
    // `seed` until told otherwise.
    explicit Session(uint64_t seed = 1);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Options options;
    Players players;
    HighScoreTable highScores;

    // Player 1 or 2; anything else throws std::out_of_range.
    PlayerState& Player(int playerNum) { return players_.at(Slot(playerNum)); }
    const PlayerState& Player(int playerNum) const { return players_.at(Slot(playerNum)); }

    ::quarrion::GameState GameState = GameState::Title;
    int32_t PlaySeconds = 0;
    int64_t RunStartTime = 0;  // milliseconds, from the monotonic clock
    bool StartupComplete = false;

    RandomSource& random() { return *random_; }
    const RandomSource& random() const { return *random_; }

    // Told of every next piece a player's board chooses (for the game
    // records' statistics); nothing when empty.
    std::function<void(int playerNum, const PieceChoice& choice)> onPieceChosen;
    // Called by a player's board when it has chosen its next piece.
    void NotePieceChosen(const GameData& board, const PieceChoice& choice);
    // Not owned; it must outlive its use by this session.
    void setRandom(RandomSource* random) { random_ = random ? random : ownRandom_.get(); }

private:
    static std::size_t Slot(int playerNum) { return static_cast<std::size_t>(playerNum - 1); }

    std::array<PlayerState, 2> players_;
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource* random_;
};

// The player's game is over, or it is the mirrored well of a player who has
// left: nothing more to wait for.
bool PlayerDone(const Session& session, int playerNum);

}  // namespace quarrion
