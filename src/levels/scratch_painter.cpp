// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "levels/scratch_painter.h"

#include <algorithm>
#include <cstdlib>

namespace quarrion {

// Example: 3 source cells stretched over 6 give sources 0, 0, 1, 1, 2, 2 for i = 0..5 (for i = 2,
// 15 / 12 = 1).
int StretchSource(int i, int source, int target) {
    // The centre of target cell i, in source cells, is (2i + 1) * source / (2 * target).
    return (2 * i + 1) * source / (2 * target);
}

int LineOffset(int k, int n, int delta) {
    // Adding n before the division rounds half up: k = 1, n = 2, delta = 1 gives (2 + 2) / 4 = 1.
    // The sign is put back afterwards, so delta = -1 gives -1, the mirror of +1.
    const int magnitude = (2 * k * std::abs(delta) + n) / (2 * n);
    return delta < 0 ? -magnitude : magnitude;
}

ScratchPainter::ScratchPainter(int cols, int rows, const ObstaclePictures& pictures)
    : cols_(cols), rows_(rows), pictures_(pictures), cells_(static_cast<std::size_t>(cols * rows), '\0') {}

void ScratchPainter::Cell(int c, int r, uint8_t code) {
    if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return;
    cells_[CellIndex(c, r, cols_)] = static_cast<char>(code);
}

void ScratchPainter::Line(int c1, int r1, int c2, int r2, uint8_t code) {
    const int dx = c2 - c1;
    const int dy = r2 - r1;
    // Equal end points give n = 0, so nothing is painted, not even the start cell.
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k < n; ++k) {
        // The longer axis moves one cell per step and the shorter one follows LineOffset; on a tie
        // the columns lead.
        if (std::abs(dx) >= std::abs(dy)) {
            Cell(c1 + (dx > 0 ? k : -k), r1 + LineOffset(k, n, dy), code);
        } else {
            Cell(c1 + LineOffset(k, n, dx), r1 + (dy > 0 ? k : -k), code);
        }
    }
}

void ScratchPainter::Box(int c1, int r1, int c2, int r2, uint8_t code) {
    for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r) {
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) Cell(c, r, code);
    }
}

void ScratchPainter::Copy(char name, int c, int r) {
    // std::array::at throws std::out_of_range for a name outside 'A'..'F', since name - 'A' is
    // then past the last picture.
    const CellGrid& picture = pictures_[name];
    StretchCopy(name, c, r, picture.cols, picture.rows);
}

void ScratchPainter::StretchCopy(char name, int c, int r, int targetW, int targetH) {
    const CellGrid& picture = pictures_[name];
    // An empty picture or a target of zero or negative size paints nothing.
    if (picture.cols <= 0 || picture.rows <= 0 || targetW <= 0 || targetH <= 0) return;
    for (int j = 0; j < targetH; ++j) {
        const int sy = StretchSource(j, picture.rows, targetH);
        for (int i = 0; i < targetW; ++i) Cell(c + i, r + j, picture.At(StretchSource(i, picture.cols, targetW), sy));
    }
}

}  // namespace quarrion
