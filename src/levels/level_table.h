// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The look and the obstacle layout of each level 1 to 32.
#pragma once

#include "levels/scratch_painter.h"
#include "model/session.h"

namespace quarrion {

struct LevelLook {
    int background;     // background tile 0..13
    int blockStyle;     // block style 0..5
    int topDecoration;  // decoration::None, Snow or Grass
    bool altBlend;
};

// The look of level 1..LastLevel.
LevelLook LookOfLevel(int level);

// Paints the layout of level 1..LastLevel onto an empty board.
void PaintLevelLayout(ScratchPainter& p, int level);

}  // namespace quarrion
