// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "levels/level_table.h"

#include <algorithm>
#include <array>

#include "levels/level_builder.h"
#include "levels/level_patterns.h"

// How the layouts behave where a board size leaves room for doubt:
// - Level 8: where a diagonal passes exactly half-way between two cells, it
//   takes the cell further along its way (away from its start), so the
//   second diagonal is always the mirror image of the first (LineOffset).
// - Level 7: 0.7 x R is rounded with halves to the even row, so a 25-row
//   board has its bar on row 18.
// - Stretch copies (levels 17, 31, 32): a target cell whose centre lies
//   exactly on the boundary between two source cells takes the cell to the
//   right of it or below it (StretchSource).
// - Picture F (level 32) is the artwork's: the layout only stretches
//   whatever the atlas holds there.

namespace quarrion {

namespace {

using namespace paint;

// a / b rounded, an exact half going to the even neighbour (a, b > 0).
int RoundHalfEven(int a, int b) {
    const int q = a / b;
    const int twice = 2 * (a % b);
    return twice > b || (twice == b && q % 2 == 1) ? q + 1 : q;
}

constexpr std::array<LevelLook, LastLevel + 1> Looks{{
    {0, 0, 0, false},  // unused
    {0, 2, 0, false},  {1, 1, 0, false},  {2, 0, 0, false},  {4, 3, 0, false},  {9, 4, 0, false},
    {3, 4, 0, false},  {8, 2, 1, false},  {6, 3, 0, false},  {7, 0, 0, false},  {5, 0, 0, false},
    {12, 4, 2, false}, {4, 3, 0, false},  {10, 3, 0, false}, {6, 2, 0, true},   {13, 1, 0, false},
    {4, 0, 0, false},  {2, 3, 0, false},  {9, 5, 0, false},  {5, 4, 2, false},  {6, 0, 0, false},
    {3, 3, 0, false},  {1, 0, 0, false},  {9, 4, 0, false},  {8, 3, 0, false},  {7, 1, 1, false},
    {13, 3, 0, false}, {5, 1, 0, false},  {6, 5, 0, false},  {11, 2, 0, true},  {4, 5, 0, false},
    {11, 0, 0, false}, {4, 1, 0, false},
}};

void Pyramid(ScratchPainter& p) {
    const int C = p.Cols();
    const int R = p.Rows();
    const int w = std::min(R - 5, 2 * (C / 6));
    for (int k = 1; k <= w; ++k) {
        const int row = R - w + k - 1;
        const int s = (C - 2 * w) / 2 + w - k;
        p.Run(s, s + 2 * k - 1, row, Red);
        if (k > 1) p.Run(s + 1, s + 2 * k - 2, row, Yellow);
    }
}

void Tree(ScratchPainter& p) {
    const int C = p.Cols();
    const int R = p.Rows();
    p.Cell(C / 2 - 1, R / 2 - 1, Violet);
    p.Cell(C / 2, R / 2 - 1, Violet);
    p.Run(C / 2 - 2, C / 2 + 1, R / 2, Violet);
    p.Box(C / 2 - 1, R / 2 + 1, C / 2, R - 1, Blue);
}

void StaggeredShelves(ScratchPainter& p) {
    const int C = p.Cols();
    const int R = p.Rows();
    for (int r : {5, 15, 25}) {
        if (r > R - 2) continue;
        p.Run(1, C - 6, r, Violet);
        p.Run(2, C - 7, r, Maroon);
    }
    for (int r : {10, 20}) {
        if (r > R - 2) continue;
        p.Run(5, C - 2, r, Violet);
        p.Run(6, C - 3, r, Maroon);
    }
}

void Maze(ScratchPainter& p) {
    const int C = p.Cols();
    const int R = p.Rows();
    DrawCornerSteps(p, 3, Maroon, Red);
    p.Column(0, 4, R - 1, Magenta);
    p.Column(C - 1, 4, R - 1, Magenta);
    for (int r : {4, 12, 20, 28}) {
        if (r > R - 5) continue;
        p.Run(1, C / 2 - 3, r, Magenta);
        p.Run(C - C / 2 + 2, C - 1, r, Magenta);
    }
    for (int r : {8, 16, 24}) {
        if (r <= R - 5) p.Run(C / 2 - 2, C - C / 2 + 1, r, Magenta);
    }
}

// Cells on the diagonals through multiples of 6, from row `firstRow` down.
void Lattice(ScratchPainter& p, int firstRow, uint8_t one, uint8_t both) {
    for (int r = firstRow; r <= p.Rows() - 1; ++r) {
        for (int c = 0; c <= p.Cols() - 1; ++c) {
            const bool a = (r + c) % 6 == 0;
            const bool b = (c - r) % 6 == 0;
            if (a && b) {
                p.Cell(c, r, both);
            } else if (a || b) {
                p.Cell(c, r, one);
            }
        }
    }
}

}  // namespace

int PillarTop(int rows, int fractionTenths) { return RoundHalfEven(rows * (10 - fractionTenths), 10); }

LevelLook LookOfLevel(int level) { return Looks.at(static_cast<std::size_t>(level)); }

void PaintLevelLayout(ScratchPainter& p, int level) {
    const int C = p.Cols();
    const int R = p.Rows();
    switch (level) {
    case 2:
        DrawCornerSteps(p, C / 4, Red, Green);
        break;
    case 3:
        Pyramid(p);
        break;
    case 4:
        p.Copy('A', (C - 6) / 2, (R - 6) / 2);
        DrawCornerSteps(p, (C - 6) / 2, Green, Red);
        break;
    case 5:
        DrawPillars(p, Orange, Maroon, 2);
        break;
    case 6:
        p.Run(0, 1, R / 2, Blue);
        p.Run(C - 2, C - 1, R / 2, Blue);
        p.Cell(0, R / 2 + 1, Maroon);
        p.Cell(C - 1, R / 2 + 1, Maroon);
        break;
    case 7: {
        const int y = RoundHalfEven(7 * R, 10);
        p.Run(1, C - 2, y, Magenta);
        p.Run(2, C - 3, y, Orange);
        break;
    }
    case 8:
        p.Line(0, 6, C, R, Lime);
        p.Line(C - 1, 6, -1, R, Lime);
        break;
    case 9:
        DrawSideWalls(p, Blue, Magenta);
        break;
    case 10:
        Tree(p);
        break;
    case 11:
        DrawShelves(p, 5, 3, Lime, Lime);
        break;
    case 12:
        p.Copy('B', (C - 6) / 2, (R - 8) / 2);
        DrawCornerSteps(p, (C - 4) / 2, Chartreuse, Lime);
        break;
    case 13:
        DrawPillars(p, Blue, Green, 3);
        break;
    case 14:
        p.Box(2, R / 2, 3, R - 1, Magenta);
        p.Box(C - 4, R / 2, C - 3, R - 1, Magenta);
        p.Column(3, R / 2 + 1, R - 1, Maroon);
        p.Column(C - 4, R / 2 + 1, R - 1, Maroon);
        break;
    case 15:
        DrawDotRows(p, 5, 4, 4, Lime);
        break;
    case 16:
        DrawSideWalls(p, Magenta, Blue);
        p.Run(3, C - 4, 12, Maroon);
        p.Copy('C', C / 2 - 2, 7);
        break;
    case 17:
        p.StretchCopy('D', 0, R / 2 - 2, C, R / 2 + 2);
        break;
    case 18:
        DrawDotRows(p, R / 2 - 2, 1, 2, Yellow);
        break;
    case 19:
        StaggeredShelves(p);
        break;
    case 20:
        DrawDotRows(p, 6, 4, 4, Violet);
        break;
    case 21:
        for (int r = R / 2 - 3; r <= R - 3; r += 3) {
            for (int c = 0; c <= C - 1; ++c) p.Cell(c, r + c % 2, Maroon);
        }
        break;
    case 22:
        Lattice(p, 7, Lime, Lime);
        break;
    case 23:
        DrawPillars(p, Lime, Red, 5);
        DrawCornerSteps(p, 4, Blue, Lime);
        break;
    case 24:
        DrawPillars(p, Red, Yellow, 7);
        break;
    case 25:
        for (int r = 5; r <= R - 2; r += 2) p.Run(1, C / 2 - 3, r, Orange);
        for (int r = 6; r <= R - 2; r += 2) p.Run(C - C / 2 + 2, C - 2, r, Orange);
        break;
    case 26:
        for (int r = 5; r <= R - 1; ++r) {
            const int m = r % 6;
            for (int c = m < 4 ? m : 6 - m; c <= C - 1; c += 5) p.Cell(c, r, Orange);
        }
        break;
    case 27:
        Lattice(p, 6, Red, Magenta);
        break;
    case 28:
        Maze(p);
        break;
    case 29: {
        DrawPillars(p, Yellow, Yellow, 6);
        const int q = RoundHalfEven(4 * R - 10, 10);
        for (int c = 0; c <= C - 1; c += 4) p.Cell(c, q, Blue);
        for (int c = 2; c <= C - 1; c += 4) p.Cell(c, q, Red);
        break;
    }
    case 30:
        DrawDotRows(p, 6, 1, 2, Chartreuse);
        DrawDotRows(p, 6, 4, 4, Magenta);
        break;
    case 31:
        p.StretchCopy('E', 1, 4, C - 2, R - 6);
        break;
    case 32:
        p.StretchCopy('F', 1, 4, C - 2, R - 6);
        break;
    default:  // level 1 has no obstacles
        break;
    }
}

}  // namespace quarrion
