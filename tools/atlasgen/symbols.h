// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The colour aid: a symbol for each of the eight block colours (dot, ring,
// cross, bar, triangle, square, diamond, star), white with a dark edge so
// it reads on every colour and style. A row of eight 50 x 50 cells, with
// transparency, kept apart from the atlas.
#pragma once

#include <QImage>

namespace atlasgen {

constexpr int SymbolCell = 50;
// The scales the symbols are drawn at: 1 for 400 x 50, 2 and 4 for the
// large blocks.
constexpr int SymbolScales[] = {1, 2, 4};

QImage DrawBlockSymbols(int scale);

}  // namespace atlasgen
