// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Painting level layouts one cell at a time into a grid the size of the
// board. Cells are named (column, row) from the top left; anything painted
// off the board is dropped.
#pragma once

#include <cstdint>
#include <string>

#include "model/cell_grid.h"

namespace quarrion {

// The block codes the layouts paint with, named after the colours their
// pictures show them in.
namespace paint {
constexpr uint8_t Maroon = 1;
constexpr uint8_t Red = 2;
constexpr uint8_t Green = 3;
constexpr uint8_t Orange = 5;
constexpr uint8_t Lime = 6;
constexpr uint8_t Chartreuse = 7;
constexpr uint8_t Yellow = 8;
constexpr uint8_t Blue = 253;     // fixed
constexpr uint8_t Violet = 254;   // fixed
constexpr uint8_t Magenta = 255;  // fixed
}  // namespace paint

class ScratchPainter {
public:
    // An empty cols x rows board; Copy and StretchCopy take their source
    // from `pictures`, which must outlive the painter.
    ScratchPainter(int cols, int rows, const ObstaclePictures& pictures);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    // The painted board, row-major.
    const std::string& Cells() const { return cells_; }

    void Cell(int c, int r, uint8_t code);
    // From (c1, r1) towards (c2, r2), one cell per step along the longer
    // axis, leaving the end cell itself unpainted.
    void Line(int c1, int r1, int c2, int r2, uint8_t code);
    // Every cell of the rectangle with corners (c1, r1) and (c2, r2).
    void Box(int c1, int r1, int c2, int r2, uint8_t code);
    // Obstacle picture `name` unchanged with its top left at (c, r).
    void Copy(char name, int c, int r);
    // Obstacle picture `name` scaled by nearest cell onto targetW x targetH
    // cells from (c, r).
    void StretchCopy(char name, int c, int r, int targetW, int targetH);

    // Inclusive runs, painted as lines that stop one cell past the run.
    void Run(int c1, int c2, int r, uint8_t code) { Line(c1, r, c2 + (c2 >= c1 ? 1 : -1), r, code); }
    void Column(int c, int r1, int r2, uint8_t code) { Line(c, r1, c, r2 + (r2 >= r1 ? 1 : -1), code); }

private:
    int cols_;
    int rows_;
    const ObstaclePictures& pictures_;
    std::string cells_;
};

// The source cell under the centre of target cell i when `source` cells
// are stretched over `target` cells; a centre exactly on a boundary takes
// the cell to its right or below.
int StretchSource(int i, int source, int target);

// The offset, 0..|delta|, of the cell nearest the straight line at step k of
// n along an axis that moves delta in total; an exact half-way point moves
// on, away from the line's start, so that a mirrored line picks the mirrored
// cell.
int LineOffset(int k, int n, int delta);

}  // namespace quarrion
