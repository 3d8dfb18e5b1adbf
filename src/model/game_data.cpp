// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "model/game_data.h"

#include <algorithm>
#include <cmath>

#include "model/pieces.h"
#include "model/session.h"

namespace quarrion {

// Doubling reaches the wanted length in about log2(count) appends, and the resize trims the
// overshoot: "ab" with count 3 grows to "abababab" and is cut to "ababab".
std::string RepeatString(const std::string& text, int count) {
    if (text.empty() || count <= 0) return {};
    const std::size_t wanted = text.size() * static_cast<std::size_t>(count);
    std::string result = text;
    while (result.size() < wanted) result += result;
    result.resize(wanted);
    return result;
}

// Columns past MaxBoardCols are ignored, and entries past cols stay 0. Rows above firstRow are
// never looked at.
std::array<int, MaxBoardCols> ColumnTops(const std::string& cells, int cols, int rows, int firstRow) {
    std::array<int, MaxBoardCols> tops{};
    for (int col = 0; col < cols && col < MaxBoardCols; ++col) {
        tops[static_cast<std::size_t>(col)] = rows;
        for (int row = firstRow; row < rows; ++row) {
            if (CellAt(cells, col, row, cols) != 0) {
                tops[static_cast<std::size_t>(col)] = row;
                break;
            }
        }
    }
    return tops;
}

// An empty box leaves the other unchanged; otherwise the result is the smallest box covering both.
CellBox CellBox::United(const CellBox& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(x1, other.x1), std::min(y1, other.y1), std::max(x2, other.x2), std::max(y2, other.y2)};
}

// A box wholly off the board comes out empty: y1 = -3, y2 = -1 clips to y1 = 0, y2 = -1.
CellBox CellBox::ClippedTo(int cols, int rows) const {
    return {std::max(x1, 0), std::max(y1, 0), std::min(x2, cols - 1), std::min(y2, rows - 1)};
}

void GameData::ClearData() {
    const auto& o = session_->options;
    // The board must be emptied before GeneratePiece, which weighs its choice against ScreenData.
    // NextPiece must run before GeneratePiece, or the piece just chosen would be taken at once and
    // no next piece would be left waiting.
    ScreenData = RepeatString(std::string(1, '\0'), o.BoardCols * o.BoardRows);
    BestRotation = 0;
    GameOver = false;
    GameComplete = false;
    NextPiece();
    GeneratePiece();
}

void GameData::EmptyWell() {
    const auto& o = session_->options;
    ScreenData.assign(static_cast<std::size_t>(o.BoardCols * o.BoardRows), '\0');
    PieceData.clear();
    PieceWidth = 0;
    PieceHeight = 0;
    PieceX = 0;
    PieceY = 0;
    BestRotation = 0;
}

void GameData::NextPiece() {
    PieceNumber = nextPieceNumber_;
    PieceData = nextPieceData_;
    PieceWidth = nextPieceWidth_;
    PieceHeight = nextPieceHeight_;
    // The piece is centred with integer division (12 columns, width 3 gives x = 4) and starts
    // wholly above the well, just clear of row 0.
    PieceX = (session_->options.BoardCols - PieceWidth) / 2;
    PieceY = -PieceHeight;
}

void GameData::StartPiece(int piece) {
    // Borrows the next-piece fields to load the piece through SetNextPieceNumber and NextPiece,
    // then restores them so the waiting piece is not lost.
    const std::string next = nextPieceData_;
    const int nextWidth = nextPieceWidth_, nextHeight = nextPieceHeight_, nextNumber = nextPieceNumber_;
    SetNextPieceNumber(piece);
    NextPiece();
    nextPieceData_ = next;
    nextPieceWidth_ = nextWidth;
    nextPieceHeight_ = nextHeight;
    nextPieceNumber_ = nextNumber;
}

void GameData::SetNextPiece(const char* shape, uint8_t blockType, int width) {
    nextPieceData_.clear();
    for (const char* c = shape; *c; ++c) {
        // Any character other than '-' or '|' becomes a block of blockType. The height is the
        // template length over the width: 8 characters at width 4 give 2 rows.
        nextPieceData_.push_back(*c == '-' || *c == '|' ? '\0' : static_cast<char>(blockType));
    }
    nextPieceWidth_ = width;
    nextPieceHeight_ = static_cast<int>(nextPieceData_.size()) / width;
}

void GameData::SetNextPieceNumber(int piece) {
    const PieceShape& shape = PieceTable(piece);
    SetNextPiece(shape.templateText, shape.blockCode, shape.width);
    nextPieceNumber_ = piece;
}

void GameData::GeneratePiece() {
    const Options& o = session_->options;
    const int n = o.ExtendedBlockSet ? ExtendedPieceCount : StandardPieceCount;
    RandomSource& random = session_->random();
    int piece = 1 + static_cast<int>(n * random.Next());
    // The first draw is kept as the even piece. Without Intelligence it is also the choice.
    lastChoice_ = {piece, piece, 0, 0};
    if (o.Intelligence != 0) {
        const SurfaceAnalysis a = AnalyseSurface(ScreenData, o.BoardCols, o.BoardRows, n, o.Intelligence);
        // d lands somewhere in the weight total, and the weights are taken away in piece order
        // until d drops below zero. With weights 2, 0, 5 and d = 3 the steps give 1, 1, -4, so
        // piece 3 is chosen. If d never drops below zero, the even draw stands.
        int64_t d = static_cast<int64_t>(random.Next() * a.Total);
        for (int k = 1; k <= n; ++k) {
            d -= a.Weights[k];
            if (d < 0) {
                piece = k;
                break;
            }
        }
        // Both pieces' fit counts are recorded so the session can compare the weighted choice with
        // the even one.
        lastChoice_ = {piece, lastChoice_.evenPiece, a.Fits[static_cast<std::size_t>(piece)],
                       a.Fits[static_cast<std::size_t>(lastChoice_.evenPiece)]};
    }
    SetNextPieceNumber(piece);
    // The session is told only after the next piece has been set, so it sees the new choice.
    session_->NotePieceChosen(*this, lastChoice_);
}

bool GameData::PiecePositionValid() const { return PieceFitsAt(PieceX, PieceY); }

int GameData::LandingY() const {
    // A piece with no cells fits anywhere: it stays where it is.
    if (PieceData.find_first_not_of('\0') == std::string::npos) return PieceY;
    int y = PieceY;
    while (y < session_->options.BoardRows && PieceFitsAt(PieceX, y + 1)) ++y;
    return y;
}

bool GameData::PieceFitsAt(int pieceX, int pieceY) const {
    const Options& o = session_->options;
    // Clipping is off only when NoClipping is set and player 1's level is not a demo. Without
    // clipping the walls and the floor still refuse a piece, but the board's blocks do not.
    const bool clipping = !(o.NoClipping && !IsDemo(session_->Player(1).PlayerLevel));
    for (int i = 0; i < PieceHeight; ++i) {
        for (int j = 0; j < PieceWidth; ++j) {
            if (CellAt(PieceData, j, i, PieceWidth) == 0) continue;
            const int x = pieceX + j;
            if (x >= o.BoardCols || x < 0) return false;
            const int y = pieceY + i;
            if (y >= o.BoardRows) return false;
            // Cells above the well are never checked against the board, which lets a piece come in
            // from above.
            if (y < 0 || !clipping) continue;
            if (CellAt(ScreenData, x, y, o.BoardCols) != 0) return false;
        }
    }
    return true;
}

// Only non-empty piece cells on the board are written, so the piece's gaps never erase blocks
// beneath it.
std::string GameData::CombinedData() const {
    const Options& o = session_->options;
    std::string result = ScreenData;
    for (int j = 0; j < PieceWidth; ++j) {
        const int x = PieceX + j;
        if (x < 0 || x >= o.BoardCols) continue;
        for (int i = 0; i < PieceHeight; ++i) {
            const int y = PieceY + i;
            const uint8_t code = CellAt(PieceData, j, i, PieceWidth);
            const std::size_t at = CellIndex(x, y, o.BoardCols);
            if (y >= 0 && y < o.BoardRows && code != 0 && at < result.size()) {
                result[at] = static_cast<char>(code);
            }
        }
    }
    return result;
}

int GameData::BlockCount() const {
    int count = 0;
    for (char c : ScreenData) {
        const auto code = static_cast<uint8_t>(c);
        // Only codes 1 to 8 count, so fixed blocks are left out.
        if (IsOrdinaryBlock(code)) ++count;
    }
    return count;
}

float GameData::PercentBlocks() const {
    const Options& o = session_->options;
    const int cells = o.BoardCols * o.BoardRows;
    // Example: 60 ordinary blocks on a 12 by 20 board give 60 / 240 = 0.25.
    return static_cast<float>(BlockCount()) / static_cast<float>(cells);
}

PieceChange GameData::MovePiece(int moveX, int moveY) {
    // A move of no distance counts as done, with both boxes empty.
    if (moveX == 0 && moveY == 0) return {true, {}, {}};
    const CellBox before = PieceBox();
    PieceX += moveX;
    // A sideways move makes one pass. A drop of moveY rows makes moveY one-row steps and stops at
    // the last row that fits: with moveY = 3, a refusal at step 2 leaves the piece one row down
    // and reports it as done.
    const int steps = moveY != 0 ? moveY : 1;
    for (int step = 1; step <= steps; ++step) {
        PieceY += moveY > 0 ? 1 : 0;
        if (PiecePositionValid()) continue;
        PieceX -= moveX;
        if (moveY != 0) --PieceY;
        // A refusal at the first step undoes everything and reports that nothing changed.
        if (step - 1 == 0) return {};
        break;
    }
    return {true, before, PieceBox()};
}

PieceChange GameData::RotatePiece(int rotateDirection) {
    const int w = PieceWidth, h = PieceHeight;
    std::string turned(static_cast<std::size_t>(w * h), '\0');
    for (int r = 0; r < w; ++r) {
        for (int c = 0; c < h; ++c) {
            // The turned piece is h wide and w tall. Clockwise, its cell (c, r) takes the source
            // cell at column r, row h - 1 - c; anticlockwise, it takes column w - 1 - r, row c.
            const int from = rotateDirection > 0 ? r + (h - 1 - c) * w : (w - 1 - r) + c * w;
            turned[CellIndex(c, r, h)] = PieceData[static_cast<std::size_t>(from)];
        }
    }
    // Only a square piece can turn into itself, and such a turn is refused; a piece that is not
    // square always changes shape.
    if (turned == PieceData && w == h) return {};

    const CellBox before = PieceBox();
    std::string oldData = std::move(PieceData);
    PieceData = std::move(turned);
    PieceWidth = h;
    PieceHeight = w;
    // The shift keeps the piece roughly centred on the same spot. Width 4 and height 1 give PieceX
    // + 1 and PieceY + (-3 / 2) = -1, and the refusal below takes away exactly the same amounts.
    PieceX += (w - h) / 2;
    PieceY += (h - w) / 2;
    if (!PiecePositionValid()) {
        PieceData = std::move(oldData);
        PieceWidth = w;
        PieceHeight = h;
        PieceX -= (w - h) / 2;
        PieceY -= (h - w) / 2;
        return {};
    }
    return {true, before, PieceBox()};
}

FixResult GameData::FixPiece() {
    const Options& o = session_->options;
    const int cols = o.BoardCols, rows = o.BoardRows;
    // The resize covers a board string shorter than cols * rows, so that cell() below never
    // indexes past the end.
    ScreenData = CombinedData();
    ScreenData.resize(static_cast<std::size_t>(cols * rows), '\0');
    auto cell = [&](int col, int row) -> char& { return ScreenData[CellIndex(col, row, cols)]; };
    auto code = [&](int col, int row) { return static_cast<uint8_t>(cell(col, row)); };

    FixResult result;
    int row = 0;
    // After each removal the scan starts again from row 0, because every row above the removed one
    // may have moved down into rows already checked.
    while (row <= rows - 1) {
        bool full = true;
        bool allFixed = true;
        for (int col = 0; col < cols; ++col) {
            if (code(col, row) == 0) full = false;
            if (code(col, row) < FirstFixedCode) allFixed = false;
        }
        // A row of fixed blocks alone would be found full again after every
        // pass; nothing moves in it, so it is not a row to remove.
        if (!full || allFixed) {
            ++row;
            continue;
        }
        // In each column, cells from the removed row upwards take the code of the cell above them,
        // and a fixed block above becomes empty instead. The walk stops at a fixed cell, which
        // stays in place and holds up everything above it, or at the top row.
        for (int col = 0; col < cols; ++col) {
            int n = row;
            uint8_t below = code(col, row);
            while (below < FirstFixedCode && n > 0) {
                const uint8_t above = code(col, n - 1);
                cell(col, n) = static_cast<char>(above < FirstFixedCode ? above : 0);
                --n;
                below = above;
            }
        }
        // Each removal is counted, and the last row removed is kept for FixResult.
        ++result.rowsRemoved;
        result.lastRemovedRow = row;
        row = 0;
    }

    // Any block in the top row after removal ends the game.
    for (int col = 0; col < cols; ++col) {
        if (code(col, 0) != 0) {
            GameOver = true;
            break;
        }
    }
    return result;
}

// Only the board and the falling piece are copied. The next piece, the flags and the session stay
// those of this object.
void GameData::FromPlayer(const GameData& from) {
    ScreenData = from.ScreenData;
    PieceData = from.PieceData;
    PieceX = from.PieceX;
    PieceY = from.PieceY;
    PieceWidth = from.PieceWidth;
    PieceHeight = from.PieceHeight;
}

}  // namespace quarrion
