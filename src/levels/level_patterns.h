// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The pattern painters that several levels share. Each paints into the
// board of the painter (C columns, R rows).
#pragma once

#include "levels/scratch_painter.h"

namespace quarrion {

// Two staircases in the bottom corners, `size` rows high (at most R - 4);
// each step's innermost cell is in the edge colour.
void DrawCornerSteps(ScratchPainter& p, int size, uint8_t fill, uint8_t edge);
// A pillar on every odd column, its top cell (on PillarTop) in the edge colour.
void DrawPillars(ScratchPainter& p, uint8_t edge, uint8_t fill, int fractionTenths);
// Rows of dots every colStep columns, each row's first dot one column
// further on through the cycle.
void DrawDotRows(ScratchPainter& p, int firstRow, int rowStep, int colStep, uint8_t colour);
// Shelves every two rows from R x fraction down, alternately from the left
// and the right wall, leaving a gap at the other side.
void DrawShelves(ScratchPainter& p, int fractionTenths, int gap, uint8_t fill, uint8_t edge);
// Walls three columns thick along both sides, with notches at rows 7 and 8.
void DrawSideWalls(ScratchPainter& p, uint8_t wall, uint8_t notch);

}  // namespace quarrion
