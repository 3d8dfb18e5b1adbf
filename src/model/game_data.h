// One player's well: the board, the falling piece, the next piece and the
// rules of movement, rotation, fixing and row removal.
#pragma once

#include <cstdint>
#include <string>

namespace quarrion {

class Session;

// Cell codes: 0 empty, 1..8 ordinary blocks, 253..255 fixed blocks.
constexpr uint8_t FirstFixedCode = 253;

inline uint8_t CellCode(const std::string& cells, std::size_t index) {
    return index < cells.size() ? static_cast<uint8_t>(cells[index]) : 0;
}

// Text repeated count times, built by doubling.
std::string RepeatString(const std::string& text, int count);

class GameData {
public:
    explicit GameData(Session* session = nullptr) : session_(session) {}
    void attach(Session* session) { session_ = session; }

    std::string ScreenData;
    bool GameOver = false;
    bool GameComplete = false;
    int16_t PieceX = 0;
    int16_t PieceY = 0;
    int16_t BestPieceX = 0;
    int16_t BestRotation = 0;
    std::string PieceData;
    int16_t PieceWidth = 0;
    int16_t PieceHeight = 0;

    void ClearData(int playerNum);
    void GeneratePiece(int playerNum);
    void NextPiece();
    bool PiecePositionValid() const;
    bool RotatePiece(int rotateDirection, bool redrawArea, int playerNum);
    std::string CombinedData() const;
    void PreviewPiece(int playerNum, bool eraseBackground);
    bool MovePiece(int moveX, int moveY, bool redrawArea, int playerNum);
    int16_t FixPiece(int playerNum);
    void Draw(int playerNum);
    void DrawGameComplete(int playerNum);
    void DrawGameOver(int playerNum);
    float PercentBlocks() const;
    void FromPlayer(int playerNum);
    int32_t PiecePositionScore() const;

    // Makes piece 1..15 of the piece table the next piece (the last step of
    // GeneratePiece; tests and tools use it to set up a known sequence).
    void SetNextPieceNumber(int piece);

    const std::string& NextPieceData() const { return nextPieceData_; }
    int16_t NextPieceWidth() const { return nextPieceWidth_; }
    int16_t NextPieceHeight() const { return nextPieceHeight_; }

private:
    void SetNextPiece(const char* shape, uint8_t blockType, int width);

    Session* session_;
    std::string nextPieceData_;
    int16_t nextPieceWidth_ = 0;
    int16_t nextPieceHeight_ = 0;
};

}  // namespace quarrion
