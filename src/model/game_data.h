// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// One player's well: the board, the falling piece, the next piece and the
// rules of movement, rotation, fixing and row removal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quarrion {

class Session;

// Cell codes: 0 empty, 1..BlockColourCount ordinary blocks of that colour,
// and the three fixed blocks FixedCodeBase + 1..3 (253 to 255).
constexpr uint8_t EmptyCell = 0;
constexpr int BlockColourCount = 8;
constexpr uint8_t FixedCodeBase = 252;
constexpr int FixedBlockCount = 3;
constexpr uint8_t FirstFixedCode = FixedCodeBase + 1;
constexpr bool IsOrdinaryBlock(uint8_t code) { return code >= 1 && code <= BlockColourCount; }
constexpr bool IsFixedBlock(uint8_t code) { return code >= FirstFixedCode; }

// The board sizes a player can choose.
constexpr int MinBoardCols = 10;
constexpr int MaxBoardCols = 20;
constexpr int MinBoardRows = 16;
constexpr int MaxBoardRows = 30;

// Boards, pieces and pictures are strings of cell codes, row after row:
// cell (col, row) of one cols cells wide is at CellIndex(col, row, cols).
constexpr std::size_t CellIndex(int col, int row, int cols) { return static_cast<std::size_t>(col + row * cols); }

// The code of cell (col, row); 0 past the end of the string.
inline uint8_t CellAt(const std::string& cells, int col, int row, int cols) {
    const std::size_t index = CellIndex(col, row, cols);
    return index < cells.size() ? static_cast<uint8_t>(cells[index]) : 0;
}

// For each column of a board, the row of its topmost block at firstRow or
// below, or `rows` when there is none there.
std::array<int, MaxBoardCols> ColumnTops(const std::string& cells, int cols, int rows, int firstRow);

// Text repeated count times, built by doubling.
std::string RepeatString(const std::string& text, int count);

// A rectangle of cells, both corners included. A piece's box may reach
// outside the well: above it while the piece comes in.
struct CellBox {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;

    bool Empty() const { return x2 < x1 || y2 < y1; }
    CellBox United(const CellBox& other) const;
    // The part of the box that lies on a board of cols x rows.
    CellBox ClippedTo(int cols, int rows) const;
    bool operator==(const CellBox&) const = default;
};

// What a move or a turn of the falling piece did: refused, with nothing
// changed, or done, with the piece's box before and after (both empty for
// a move of no distance).
struct PieceChange {
    bool changed = false;
    CellBox before, after;

    explicit operator bool() const { return changed; }
};

// What the last choice of the next piece was: the piece chosen, the piece
// an even draw gave (the first number drawn), and how many places on the
// surface each fits flush (the Intelligence option's measure). Without
// Intelligence the two pieces are the same.
struct PieceChoice {
    int piece = 0;
    int evenPiece = 0;
    int fits = 0;
    int evenFits = 0;
};

// What fixing a piece did to the board: how many rows were removed, and
// the row of the last removal (the rows above it may all have moved).
struct FixResult {
    int rowsRemoved = 0;
    int lastRemovedRow = -1;
};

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
    // Makes piece 1..15 of the piece table the falling piece, in its table
    // orientation just above the well, as NextPiece brings one in; the next
    // piece stays.
    void StartPiece(int piece);
    bool PiecePositionValid() const;
    // Whether the piece fits with its top left cell at (x, y).
    bool PieceFitsAt(int x, int y) const;
    // The PieceY the piece would come to rest at if it dropped to the
    // floor now; PieceY itself when it cannot fall.
    int LandingY() const;
    // Turns the piece a quarter clockwise (+1) or anticlockwise (-1).
    PieceChange RotatePiece(int rotateDirection);
    std::string CombinedData() const;
    // Moves the piece sideways by moveX, or down by up to moveY rows: as
    // far as it can go, refused when it cannot move at all.
    PieceChange MovePiece(int moveX, int moveY);
    // Writes the piece into the board, removes full rows and ends the game
    // when a cell of the top row is taken.
    FixResult FixPiece();
    // The cells the piece covers now.
    CellBox PieceBox() const { return {PieceX, PieceY, PieceX + PieceWidth - 1, PieceY + PieceHeight - 1}; }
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

    // The piece table's number of the falling piece and of the next one
    // (0 before the first).
    int PieceNumber = 0;
    int NextPieceNumber() const { return nextPieceNumber_; }
    const PieceChoice& LastChoice() const { return lastChoice_; }

    const std::string& NextPieceData() const { return nextPieceData_; }
    int NextPieceWidth() const { return nextPieceWidth_; }
    int NextPieceHeight() const { return nextPieceHeight_; }

private:
    void SetNextPiece(const char* shape, uint8_t blockType, int width);

    Session* session_;
    std::string nextPieceData_;
    int nextPieceWidth_ = 0;
    int nextPieceHeight_ = 0;
    int nextPieceNumber_ = 0;
    PieceChoice lastChoice_;
};

}  // namespace quarrion
