// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "model/game_data.h"

#include <algorithm>
#include <cmath>

#include "model/pieces.h"
#include "model/session.h"

namespace quarrion {

std::string RepeatString(const std::string& text, int count) {
    if (text.empty() || count <= 0) return {};
    const std::size_t wanted = text.size() * static_cast<std::size_t>(count);
    std::string result = text;
    while (result.size() < wanted) result += result;
    result.resize(wanted);
    return result;
}

void GameData::ClearData() {
    const auto& o = session_->options;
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
    PieceData = nextPieceData_;
    PieceWidth = nextPieceWidth_;
    PieceHeight = nextPieceHeight_;
    PieceX = (session_->options.BoardCols - PieceWidth) / 2;
    PieceY = -PieceHeight;
}

void GameData::SetNextPiece(const char* shape, uint8_t blockType, int width) {
    nextPieceData_.clear();
    for (const char* c = shape; *c; ++c) {
        nextPieceData_.push_back(*c == '-' || *c == '|' ? '\0' : static_cast<char>(blockType));
    }
    nextPieceWidth_ = width;
    nextPieceHeight_ = static_cast<int>(nextPieceData_.size()) / width;
}

void GameData::SetNextPieceNumber(int piece) {
    const PieceShape& shape = PieceTable(piece);
    SetNextPiece(shape.templateText, shape.blockCode, shape.width);
}

void GameData::GeneratePiece() {
    const Options& o = session_->options;
    const int n = o.ExtendedBlockSet ? ExtendedPieceCount : StandardPieceCount;
    RandomSource& random = session_->random();
    int piece = 1 + static_cast<int>(n * random.Next());
    if (o.Intelligence != 0) {
        const SurfaceAnalysis a = AnalyseSurface(ScreenData, o.BoardCols, o.BoardRows, n, o.Intelligence);
        int64_t d = static_cast<int64_t>(random.Next() * a.Total);
        for (int k = 1; k <= n; ++k) {
            d -= a.Weights[k];
            if (d < 0) {
                piece = k;
                break;
            }
        }
    }
    SetNextPieceNumber(piece);
}

bool GameData::PiecePositionValid() const {
    const Options& o = session_->options;
    const bool clipping = !(o.NoClipping && !IsDemo(session_->players.PlayerLevel[1]));
    for (int i = 0; i < PieceHeight; ++i) {
        for (int j = 0; j < PieceWidth; ++j) {
            if (CellCode(PieceData, static_cast<std::size_t>(j + i * PieceWidth)) == 0) continue;
            const int x = PieceX + j;
            if (x >= o.BoardCols || x < 0) return false;
            const int y = PieceY + i;
            if (y >= o.BoardRows) return false;
            if (y < 0 || !clipping) continue;
            if (CellCode(ScreenData, static_cast<std::size_t>(x + y * o.BoardCols)) != 0) return false;
        }
    }
    return true;
}

std::string GameData::CombinedData() const {
    const Options& o = session_->options;
    std::string result = ScreenData;
    for (int j = 0; j < PieceWidth; ++j) {
        const int x = PieceX + j;
        if (x < 0 || x >= o.BoardCols) continue;
        for (int i = 0; i < PieceHeight; ++i) {
            const int y = PieceY + i;
            const uint8_t code = CellCode(PieceData, static_cast<std::size_t>(j + i * PieceWidth));
            const auto at = static_cast<std::size_t>(x + y * o.BoardCols);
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
        if (code >= 1 && code <= 8) ++count;
    }
    return count;
}

float GameData::PercentBlocks() const {
    const Options& o = session_->options;
    const int cells = o.BoardCols * o.BoardRows;
    return static_cast<float>(BlockCount()) / static_cast<float>(cells);
}

bool GameData::MovePiece(int moveX, int moveY, bool redrawArea, int playerNum) {
    if (moveX == 0 && moveY == 0) return true;
    PieceX += moveX;
    const int steps = moveY != 0 ? moveY : 1;
    for (int step = 1; step <= steps; ++step) {
        PieceY += moveY > 0 ? 1 : 0;
        if (PiecePositionValid()) continue;
        PieceX -= moveX;
        if (moveY != 0) --PieceY;
        if (step - 1 == 0) return false;
        moveY = step - 1;
        break;
    }
    if (!redrawArea) return true;

    const Options& o = session_->options;
    int x1 = std::min<int>(PieceX, PieceX - moveX);
    int x2 = std::max<int>(PieceX, PieceX - moveX) + PieceWidth - 1;
    int y1, y2;
    if (moveY < 1) {
        y1 = PieceY;
        y2 = PieceY + PieceHeight - moveY - 1;
    } else {
        y1 = PieceY - moveY;
        y2 = PieceY + PieceHeight - 1;
    }
    x2 = std::min(x2, o.BoardCols - 1);
    y2 = std::min(y2, o.BoardRows - 1);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    // A piece still wholly above the board leaves nothing on it to redraw.
    if (y2 >= y1 && x2 >= x1) {
        session_->painter().DrawBoardArea(CombinedData(), o.BoardCols, x1, y1, x2, y2, playerNum, true);
    }
    return true;
}

bool GameData::RotatePiece(int rotateDirection, bool redrawArea, int playerNum) {
    const int w = PieceWidth, h = PieceHeight;
    const int oldX = PieceX, oldY = PieceY;
    std::string turned(static_cast<std::size_t>(w * h), '\0');
    for (int r = 0; r < w; ++r) {
        for (int c = 0; c < h; ++c) {
            const int from = rotateDirection > 0 ? r + (h - 1 - c) * w : (w - 1 - r) + c * w;
            turned[static_cast<std::size_t>(c + r * h)] = PieceData[static_cast<std::size_t>(from)];
        }
    }
    if (turned == PieceData && w == h) return false;

    std::string oldData = std::move(PieceData);
    PieceData = std::move(turned);
    PieceWidth = h;
    PieceHeight = w;
    PieceX += (w - h) / 2;
    PieceY += (h - w) / 2;
    if (!PiecePositionValid()) {
        PieceData = std::move(oldData);
        PieceWidth = w;
        PieceHeight = h;
        PieceX -= (w - h) / 2;
        PieceY -= (h - w) / 2;
        return false;
    }

    if (redrawArea) {
        const Options& o = session_->options;
        const int x1 = std::max<int>(std::min<int>(PieceX, oldX), 0);
        const int x2 = std::min(std::max(oldX + w, PieceX + PieceWidth) - 1, o.BoardCols - 1);
        const int y1 = std::max<int>(std::min<int>(PieceY, oldY), 0);
        const int y2 = std::min(std::max(oldY + h, PieceY + PieceHeight) - 1, o.BoardRows - 1);
        if (y2 >= y1 && x2 >= x1) {
            session_->painter().DrawBoardArea(CombinedData(), o.BoardCols, x1, y1, x2, y2, playerNum, true);
        }
    }
    return true;
}

int GameData::FixPiece(int playerNum) {
    const Options& o = session_->options;
    const int cols = o.BoardCols, rows = o.BoardRows;
    ScreenData = CombinedData();
    ScreenData.resize(static_cast<std::size_t>(cols * rows), '\0');
    auto cell = [&](int col, int row) -> char& { return ScreenData[static_cast<std::size_t>(col + row * cols)]; };
    auto code = [&](int col, int row) { return static_cast<uint8_t>(cell(col, row)); };

    int cleared = 0;
    int lastCleared = 0;
    int row = 0;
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
        ++cleared;
        lastCleared = row;
        row = 0;
    }

    if (cleared > 0) {
        session_->painter().DrawBoardArea(ScreenData, cols, 0, 0, cols - 1, lastCleared, playerNum, true);
    }
    for (int col = 0; col < cols; ++col) {
        if (code(col, 0) != 0) {
            GameOver = true;
            DrawGameOver(playerNum);
            break;
        }
    }
    return cleared;
}

void GameData::Draw(int playerNum) {
    if (GameComplete) {
        DrawGameComplete(playerNum);
        return;
    }
    const Options& o = session_->options;
    session_->painter().DrawBoardArea(CombinedData(), o.BoardCols, 0, 0, o.BoardCols - 1, o.BoardRows - 1,
                                      playerNum, true);
    if (GameOver) DrawGameOver(playerNum);
}

void GameData::DrawGameComplete(int playerNum) { session_->painter().DrawGameComplete(playerNum); }

void GameData::DrawGameOver(int playerNum) { session_->painter().DrawGameOver(playerNum); }

void GameData::PreviewPiece(int playerNum, bool eraseBackground) {
    session_->painter().PreviewPiece(nextPieceData_, nextPieceWidth_, nextPieceHeight_, playerNum, eraseBackground);
}

void GameData::FromPlayer(const GameData& from) {
    ScreenData = from.ScreenData;
    PieceData = from.PieceData;
    PieceX = from.PieceX;
    PieceY = from.PieceY;
    PieceWidth = from.PieceWidth;
    PieceHeight = from.PieceHeight;
}

}  // namespace quarrion
