// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The piece table and the surface analysis behind GeneratePiece.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/game_data.h"

namespace quarrion {

struct PieceShape {
    const char* templateText;  // "x"/"X" block, "-"/"|" hole, row after row
    uint8_t blockCode;
    int width;
};

constexpr int StandardPieceCount = 7;
constexpr int ExtendedPieceCount = 15;

// Piece k = 1..15.
const PieceShape& PieceTable(int piece);

// What GeneratePiece sees of a board: the surface, the deep-well flag, the
// fit counts per piece and the weights derived from them.
struct SurfaceAnalysis {
    std::array<int, MaxBoardCols> SurfaceRow{};
    bool DeepWell = false;
    std::array<int, ExtendedPieceCount + 1> Fits{};     // index 1..N
    std::array<int, ExtendedPieceCount + 1> Weights{};  // index 1..N
    int Total = 0;
};

// Cells past the end of screenData count as empty, so a board string of
// another size (or none at all) is safe to analyse.
SurfaceAnalysis AnalyseSurface(const std::string& screenData, int cols, int rows, int pieceCount,
                               int intelligence);

}  // namespace quarrion
