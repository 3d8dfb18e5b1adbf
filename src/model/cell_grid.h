// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Small pictures of cell codes: the obstacle pictures that level layouts
// copy, read once from the sprite atlas.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/game_data.h"

namespace quarrion {

struct CellGrid {
    int cols = 0;
    int rows = 0;
    std::string cells;  // row-major cell codes, cols x rows

    // The code at (c, r); 0 outside the grid.
    uint8_t At(int c, int r) const {
        if (c < 0 || r < 0 || c >= cols || r >= rows) return 0;
        return static_cast<uint8_t>(cells[CellIndex(c, r, cols)]);
    }
};

// The obstacle pictures 'A' to 'F'.
struct ObstaclePictures {
    static constexpr int Count = 6;
    std::array<CellGrid, Count> pictures;

    const CellGrid& operator[](char name) const { return pictures.at(static_cast<std::size_t>(name - 'A')); }
    CellGrid& operator[](char name) { return pictures.at(static_cast<std::size_t>(name - 'A')); }
};

}  // namespace quarrion
