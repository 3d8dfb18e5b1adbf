// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The block tiles in picBlocks, composed once per full redraw at the current
// cell size so that drawing a cell during play costs at most two copies.
//
// Cells (BS = BlockSize): (0, 0) the filled mask, white only in the four
// corners; (1..3, 0) the fixed blocks; (4, 0) the top decoration mask;
// (5, 0), (6, 0) player 1's and 2's top decoration; (k, p) the finished tile
// of code k + 1 for player p.
#pragma once

#include <QImage>

#include "render/atlas_set.h"

namespace quarrion {

class Session;

// Rows of player tiles: one on the title screen, else one per player.
int TilePlayerRows(const Session& session);

// Composes the mask, decorations and every player's eight tiles at cell size
// bs into picBlocks, which must already be 8 x bs wide and at least
// (TilePlayerRows + 1) x bs high. Each picture comes from the atlas that
// suits the cell size.
void BuildBlockTiles(QImage& picBlocks, const AtlasSet& atlases, const Session& session, int bs);

// Scales the three fixed blocks into cells (1..3, 0).
void BuildFixedBlocks(QImage& picBlocks, const AtlasSet& atlases, int blockSize);

}  // namespace quarrion
