// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The colour aid: each of the eight block colours carries a symbol of its
// own on the finished block tiles, taken from the symbol pictures drawn at
// 50-pixel cells (and at 2 and 4 times that for large blocks).
#pragma once

#include <QImage>

namespace quarrion {

// The eight symbols at cell size bs, a row of eight bs x bs cells with
// transparency: scaled down from the smallest picture whose cells are at
// least as large. A null image when the pictures cannot be read.
QImage BlockSymbolsAt(int bs);

// Puts symbol k over the finished tile of code k + 1 of each of the first
// `rows` players' rows of picBlocks (see block_tiles.h).
void AddBlockSymbols(QImage& picBlocks, const QImage& symbols, int rows, int bs);

}  // namespace quarrion
