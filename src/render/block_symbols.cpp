// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/block_symbols.h"

#include <QPainter>

#include "render/atlas_map.h"

namespace quarrion {

namespace {

// Loads the symbol row from the picture whose scale first reaches the cell size, shrinks it to
// that size, and paints its cells over the block tiles. AddBlockSymbols paints nothing when the
// row is null.
constexpr int SymbolCell = 50;

}  // namespace

QImage BlockSymbolsAt(int bs) {
    if (bs <= 0) return {};
    // Cells of 50 or less use the plain picture, up to 100 the 2x picture, and beyond that the 4x
    // picture: bs 80 reads 100-pixel cells.
    const int scale = bs <= SymbolCell ? 1 : bs <= 2 * SymbolCell ? 2 : 4;
    QImage source(scale == 1 ? QStringLiteral(":/symbols.png") : QStringLiteral(":/symbols-%1x.png").arg(scale));
    if (source.isNull() || source.height() != SymbolCell * scale) return {};
    source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (bs == SymbolCell * scale) return source;
    return source.scaled(atlas::ColourCount * bs, bs, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void AddBlockSymbols(QImage& blocks, const QImage& symbols, int rows, int bs) {
    if (symbols.isNull()) return;
    QPainter painter(&blocks);
    // Rows start at 1 because row 0 of the tiles holds the masks.
    for (int p = 1; p <= rows; ++p)
        for (int k = 0; k < atlas::ColourCount; ++k)
            painter.drawImage(QPoint(k * bs, p * bs), symbols, QRect(k * bs, 0, bs, bs));
}

}  // namespace quarrion
