// The game's module-wide values, owned by one Session. Per-player arrays are
// indexed 1..2 (slot 0 is unused) so that code reads like PlayerScore[p].
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/game_data.h"
#include "model/random_source.h"

namespace quarrion {

template <typename T>
using PerPlayer = std::array<T, 3>;

// Codes of the six controls of each player, in ControlName order.
enum Control : int { MoveLeft = 0, MoveRight, RotateLeft, RotateRight, QuickDrop, DropToFloor };
constexpr int ControlCount = 6;

struct Options {
    int16_t BoardCols = 12;
    int16_t BoardRows = 20;
    bool SoundOn = true;
    bool UpsideDown = false;
    bool ExtendedBlockSet = false;
    int16_t Intelligence = 1;  // -2 very kind .. 2 very cruel
    int16_t GameSpeed = 1;     // 0 slow .. 3 very fast
    int16_t PractiseBackground = 0;
    int16_t PractiseBlockStyle = 2;
    bool NoClipping = false;  // cheat, never stored
};

struct Players {
    int16_t PlayerCount = 1;
    PerPlayer<int32_t> PlayerScore{};
    PerPlayer<int32_t> PlayerLines{};
    PerPlayer<int16_t> PlayerLevel{};  // 1..30 levels, 31/32 extra, 0 practise, -1 demo
    PerPlayer<std::string> PlayerName{"", "Player 1", "Player 2"};  // UTF-8
    int16_t LeftPlayer = 1;
    int16_t RightPlayer = 2;
    PerPlayer<int16_t> DropMode{};  // 0 normal, 3..1 quick drop, -1 drop to floor
    // KeyBindings[control][player]: virtual-key codes, 0 none.
    std::array<PerPlayer<int16_t>, ControlCount> KeyBindings{};
    int16_t BossKey = 0;
};

// Per-player look, set by each level and by the look menus.
struct Look {
    PerPlayer<int16_t> PlayerBackground{};
    PerPlayer<int16_t> PlayerBlockStyle{};
    PerPlayer<int16_t> PlayerTopDecoration{};  // 0 none, 1 snow, 2 grass
    PerPlayer<bool> PlayerAltBlend{};
};

// Screen layout in window pixels; written only by CalculateLayout.
struct Layout {
    int16_t BlockSize = 0;
    PerPlayer<int32_t> WellLeft{};
    int32_t WellTop = 0;
    int16_t WellWidth = 0;
    int16_t WellHeight = 0;
    PerPlayer<int32_t> PanelLeft{};
    int32_t PanelTop = 0;
    int16_t PanelWidth = 0;
    int32_t CompareLeft = 0;
    int32_t CompareTop = 0;
    int16_t CompareWidth = 0;
};

constexpr int MaxHighScores = 7;

// The high score table; entries are 1-based like the store's keys.
struct HighScoreTable {
    int16_t HighScoreCount = 0;
    std::array<std::string, MaxHighScores + 1> HighScoreName{};
    std::array<std::string, MaxHighScores + 1> HighScoreQuote{};
    std::array<int32_t, MaxHighScores + 1> HighScoreScore{};
    std::array<int32_t, MaxHighScores + 1> HighScoreLines{};
    std::array<int16_t, MaxHighScores + 1> HighScoreLevel{};
    int16_t HighScorePlayer = 0;  // whose entry the new high score dialog is taking
};

// Receives the drawing requests of the game model. The renderer implements
// it; tests replace it with a recorder. The default draws nothing.
class BoardPainter {
public:
    virtual ~BoardPainter() = default;
    virtual void DrawBoardArea(const std::string& boardData, int cols, int x1, int y1, int x2, int y2,
                               int playerNum, bool eraseBackground) = 0;
    virtual void DrawGameOver(int playerNum) = 0;
    virtual void DrawGameComplete(int playerNum) = 0;
    virtual void PreviewPiece(const std::string& pieceData, int width, int height, int playerNum,
                              bool eraseBackground) = 0;
};

class NullPainter final : public BoardPainter {
public:
    void DrawBoardArea(const std::string&, int, int, int, int, int, int, bool) override {}
    void DrawGameOver(int) override {}
    void DrawGameComplete(int) override {}
    void PreviewPiece(const std::string&, int, int, int, bool) override {}
};

class Session {
public:
    // A session draws nothing and takes its random numbers from a generator
    // seeded with `seed` until told otherwise.
    explicit Session(uint64_t seed = 1);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Options options;
    Players players;
    Look look;
    Layout layout;
    HighScoreTable highScores;

    int16_t GameState = 0;  // 0 title, 1 running, 2 paused, 3 ended
    int32_t PlaySeconds = 0;
    int64_t RunStartTime = 0;  // milliseconds, from the clock
    std::string TitleScreenData;  // 60 x 23 board string of the title logo
    bool StartupComplete = false;

    PerPlayer<GameData> PlayerBoards;

    BoardPainter& painter() { return *painter_; }
    RandomSource& random() { return *random_; }
    // Neither is owned; both must outlive their use by this session.
    void setPainter(BoardPainter* painter) { painter_ = painter ? painter : &nullPainter_; }
    void setRandom(RandomSource* random) { random_ = random ? random : ownRandom_.get(); }

private:
    NullPainter nullPainter_;
    std::unique_ptr<RandomSource> ownRandom_;
    BoardPainter* painter_;
    RandomSource* random_;
};

}  // namespace quarrion
