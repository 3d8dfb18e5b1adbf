// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "levels/level_builder.h"

#include <algorithm>

#include "levels/level_table.h"
#include "levels/scratch_painter.h"
#include "model/session.h"

namespace quarrion {

namespace {

// Sets a cell that lies on the board; the editing operations take any
// coordinates, and cells beyond the walls or the floor are left alone.
void SetCell(GameData& data, const Session& session, int col, int row, int blockType) {
    const int cols = session.options.BoardCols;
    if (col < 0 || col >= cols || row < 0 || row >= session.options.BoardRows) return;
    const std::size_t at = CellIndex(col, row, cols);
    if (at < data.ScreenData.size()) data.ScreenData[at] = static_cast<char>(blockType);
}

}  // namespace

void SetLevelLook(Session& session, int playerNum, int background, int blockStyle, int topDecoration, bool altBlend) {
    PlayerState& player = session.Player(playerNum);
    player.PlayerBackground = background;
    player.PlayerBlockStyle = blockStyle;
    player.PlayerTopDecoration = topDecoration;
    player.PlayerAltBlend = altBlend;
}

void BuildLevel(Session& session, const ObstaclePictures& pictures, int playerNum) {
    GameData& board = session.Player(playerNum).PlayerBoard;
    board.ClearData();

    const int level = session.Player(playerNum).PlayerLevel;
    if (!IsLevelGame(level)) {
        SetLevelLook(session, playerNum, session.options.PractiseBackground, session.options.PractiseBlockStyle, 0,
                     false);
        return;
    }
    // Only the change-level cheat goes past the last level of play, and it
    // stops at LastLevel; anything higher builds the last level.
    const int shown = std::min(level, LastLevel);
    const LevelLook look = LookOfLevel(shown);
    SetLevelLook(session, playerNum, look.background, look.blockStyle, look.topDecoration, look.altBlend);
    if (level > 1) {
        ScratchPainter painter(session.options.BoardCols, session.options.BoardRows, pictures);
        PaintLevelLayout(painter, shown);
        CreateLevel(board, painter.Cells());
    }
}

void CreateLevel(GameData& data, const std::string& paintedCells) { data.ScreenData = paintedCells; }

void HorzStrip(GameData& data, const Session& session, int x1, int x2, int y, int blockType) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) SetCell(data, session, x, y, blockType);
}

void VertStrip(GameData& data, const Session& session, int x, int y1, int y2, int blockType) {
    const int step = y2 >= y1 ? 1 : -1;
    for (int y = y1;; y += step) {
        SetCell(data, session, x, y, blockType);
        if (y == y2) break;
    }
}

void Rectangle(GameData& data, const Session& session, int x1, int y1, int x2, int y2, int blockType) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) HorzStrip(data, session, x1, x2, y, blockType);
}

}  // namespace quarrion
