// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "levels/level_patterns.h"

#include <algorithm>

#include "levels/level_builder.h"

namespace quarrion {

void DrawCornerSteps(ScratchPainter& p, int size, uint8_t fill, uint8_t edge) {
    const int C = p.Cols();
    const int R = p.Rows();
    // Size is capped at R - 4. With size 3 and R 20, steps 1 to 3 cells wide fill rows 17 to 19,
    // and each edge cell is painted over the fill's inner end.
    const int n = std::min(size, R - 4);
    for (int k = 1; k <= n; ++k) {
        const int row = R - n + k - 1;
        if (k > 1) {
            p.Line(0, row, k - 1, row, fill);
            p.Line(C - 1, row, C - k, row, fill);
        }
        p.Cell(k - 1, row, edge);
        p.Cell(C - k, row, edge);
    }
}

void DrawPillars(ScratchPainter& p, uint8_t edge, uint8_t fill, int fractionTenths) {
    const int R = p.Rows();
    // With R 20 and fraction 2, PillarTop gives 16, so the edge cell is on row 16 and the fill
    // starts at row 17.
    const int top = PillarTop(R, fractionTenths);
    for (int c = 1; c <= p.Cols() - 1; c += 2) {
        p.Cell(c, top, edge);
        p.Line(c, top + 1, c, R, fill);
    }
}

void DrawDotRows(ScratchPainter& p, int firstRow, int rowStep, int colStep, uint8_t colour) {
    int phase = 0;
    for (int r = firstRow; r <= p.Rows() - 1; r += rowStep) {
        // The phase advances before the first row, so with colStep 4 the rows start at columns 1,
        // 2, 3, 0, 1 and so on.
        phase = (phase + 1) % colStep;
        for (int c = phase; c <= p.Cols() - 1; c += colStep) p.Cell(c, r, colour);
    }
}

void DrawShelves(ScratchPainter& p, int fractionTenths, int gap, uint8_t fill, uint8_t edge) {
    const int C = p.Cols();
    const int R = p.Rows();
    // The row is truncated: R 25 with fraction 5 starts at row 12.
    const int f = R * fractionTenths / 10;
    for (int r = f; r <= R - 1; r += 4) {
        p.Line(0, r, C - gap - 1, r, fill);
        p.Cell(C - gap - 1, r, edge);
    }
    for (int r = f + 2; r <= R - 1; r += 4) {
        p.Line(gap + 1, r, C, r, fill);
        p.Cell(gap + 1, r, edge);
    }
}

void DrawSideWalls(ScratchPainter& p, uint8_t wall, uint8_t notch) {
    const int C = p.Cols();
    const int R = p.Rows();
    for (int i = 0; i <= 2; ++i) {
        // Columns 0 and 2 start at row 3 and column 1 at row 4. The notches, painted afterwards,
        // replace rows 7 and 8 of columns 1 and C - 2.
        p.Line(i, 3 + i % 2, i, R, wall);
        p.Line(C - 1 - i, 3 + i % 2, C - 1 - i, R, wall);
    }
    p.Cell(1, 7, notch);
    p.Cell(1, 8, notch);
    p.Cell(C - 2, 7, notch);
    p.Cell(C - 2, 8, notch);
}

}  // namespace quarrion
