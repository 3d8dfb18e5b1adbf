// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// One player's well: the board, the falling piece, the next piece and the
// rules of movement, rotation, fixing and row removal.
#pragma once

#include <cstdint>
#include <string>

namespace quarrion {

class Session;

// Cell codes: 0 empty, 1..8 ordinary blocks, 253..255 fixed blocks.
constexpr uint8_t FirstFixedCode = 253;

// The board sizes a player can choose.
constexpr int MinBoardCols = 10;
constexpr int MaxBoardCols = 20;
constexpr int MinBoardRows = 16;
constexpr int MaxBoardRows = 30;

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
    int PieceX = 0;
    int PieceY = 0;
    int BestPieceX = 0;
    int BestRotation = 0;  // quarter turns the computer still wants: + clockwise
    std::string PieceData;
    int PieceWidth = 0;
    int PieceHeight = 0;

    // Empties the board and makes the waiting next piece current.
    void ClearData();
    // Empties the board at the current board size and takes the falling
    // piece away; whether the game is over and the next piece stay as they
    // were. For a finished game whose cells no longer fit the board size.
    void EmptyWell();
    // Chooses the next piece, weighted by the Intelligence option against
    // this board's surface.
    void GeneratePiece();
    void NextPiece();
    bool PiecePositionValid() const;
    bool RotatePiece(int rotateDirection, bool redrawArea, int playerNum);
    std::string CombinedData() const;
    void PreviewPiece(int playerNum, bool eraseBackground);
    bool MovePiece(int moveX, int moveY, bool redrawArea, int playerNum);
    int FixPiece(int playerNum);
    void Draw(int playerNum);
    void DrawGameComplete(int playerNum);
    void DrawGameOver(int playerNum);
    // The share of the well's cells that hold ordinary blocks (codes 1 to 8).
    float PercentBlocks() const;
    // How many cells hold ordinary blocks, for results that must be exact.
    int BlockCount() const;
    // Takes the board and the current piece of a player's board, for the
    // computer player's trial placements.
    void FromPlayer(const GameData& player);
    int PiecePositionScore() const;

    // Makes piece 1..15 of the piece table the next piece (the last step of
    // GeneratePiece; tests and tools use it to set up a known sequence).
    void SetNextPieceNumber(int piece);

    const std::string& NextPieceData() const { return nextPieceData_; }
    int NextPieceWidth() const { return nextPieceWidth_; }
    int NextPieceHeight() const { return nextPieceHeight_; }

private:
    void SetNextPiece(const char* shape, uint8_t blockType, int width);

    Session* session_;
    std::string nextPieceData_;
    int nextPieceWidth_ = 0;
    int nextPieceHeight_ = 0;
};

}  // namespace quarrion
