// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Records the drawing requests of the game model.
#pragma once

#include <string>
#include <vector>

#include "model/session.h"

namespace quarrion::test {

// Fields that a kind of call does not use stay zero or empty, so the defaulted == can compare
// whole recorded calls.
struct DrawCall {
    std::string what;  // "area", "over", "complete", "preview"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int player = 0;
    bool erase = false;
    std::string data;
    bool operator==(const DrawCall&) const = default;
};

// Draws nothing; it appends each request to `calls` in the order the model makes it.
class RecordingPainter final : public BoardPainter {
public:
    // The unnamed int argument is not recorded, so tests cannot check it.
    void DrawBoardArea(const std::string& boardData, int, int x1, int y1, int x2, int y2, int playerNum,
                       bool erase) override {
        calls.push_back({"area", x1, y1, x2, y2, playerNum, erase, boardData});
    }
    void DrawGameOver(int playerNum) override { calls.push_back({"over", 0, 0, 0, 0, playerNum, false, {}}); }
    void DrawGameComplete(int playerNum) override {
        calls.push_back({"complete", 0, 0, 0, 0, playerNum, false, {}});
    }
    void PreviewPiece(const std::string& data, int w, int h, int playerNum, bool erase) override {
        // The piece's width and height go into x2 and y2, and x1 and y1 stay zero.
        calls.push_back({"preview", 0, 0, w, h, playerNum, erase, data});
    }
    std::vector<DrawCall> calls;
};

}  // namespace quarrion::test
