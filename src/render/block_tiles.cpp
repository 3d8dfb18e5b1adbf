// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/block_tiles.h"

#include "model/session.h"
#include "render/atlas_map.h"
#include "render/raster.h"

namespace quarrion {

namespace {

void Stretch(QImage& dst, int x, int y, int w, int h, const AtlasSet& atlases, const QRect& picture, RasterOp op) {
    const AtlasSet::Source from = atlases.For(picture, QSize(w, h));
    StretchBlt(dst, x, y, w, h, *from.image, from.rect.x(), from.rect.y(), from.rect.width(), from.rect.height(), op);
}

}  // namespace

int TilePlayerRows(const Session& session) {
    return session.GameState == GameState::Title ? 1 : session.players.PlayerCount;
}

void BuildBlockTiles(QImage& blocks, const AtlasSet& store, const Session& session, int bs) {
    const int playerCount = session.players.PlayerCount;
    const bool started = session.GameState != GameState::Title;
    const int rows = TilePlayerRows(session);
    const int decoHeight = bs * 21 / 50;

    // The unfilled mask: white corners, black ring, white inside. Player 2
    // composes from its own copy in cell (1, 0).
    Stretch(blocks, 0, 0, bs, bs, store, atlas::BlockMask, RasterOp::Copy);
    if (started && playerCount == 2) BitBlt(blocks, bs, 0, bs, bs, blocks, 0, 0, RasterOp::Copy);

    if (session.Player(1).PlayerTopDecoration != decoration::None ||
        (playerCount > 1 && session.Player(2).PlayerTopDecoration != decoration::None)) {
        Stretch(blocks, 4 * bs, 0, bs, decoHeight, store, atlas::TopDecorationMask, RasterOp::Copy);
    }

    for (int p = 1; p <= rows; ++p) {
        const int decoration = session.Player(p).PlayerTopDecoration;
        const int style = session.Player(p).PlayerBlockStyle;
        const int maskX = (started && playerCount == 2 && p == 2) ? bs : 0;
        if (decoration != decoration::None) {
            Stretch(blocks, (p + 4) * bs, 0, bs, decoHeight, store, atlas::TopDecoration(decoration),
                    RasterOp::Copy);
        }
        for (int k = 0; k < atlas::ColourCount; ++k) {
            const int tx = k * bs, ty = p * bs;
            Stretch(blocks, tx, ty, bs, bs, store, atlas::BlockColour(style, k), RasterOp::Copy);
            // The ring turns black, then takes the bevel's greys.
            BitBlt(blocks, tx, ty, bs, bs, blocks, maskX, 0, RasterOp::And);
            Stretch(blocks, tx, ty, bs, bs, store, atlas::BevelOverlay, RasterOp::Xor);
            if (decoration != decoration::None) {
                BitBlt(blocks, tx, ty, bs, decoHeight, blocks, 4 * bs, 0, RasterOp::And);
                BitBlt(blocks, tx, ty, bs, decoHeight, blocks, (p + 4) * bs, 0, RasterOp::Xor);
            }
        }
    }

    // The filled mask keeps white only in the corners (unless the ring no
    // longer closes at a tiny cell size, when the corners go too).
    ExtFloodFill(blocks, bs / 2, bs / 2, 0xFFFFFF, 0x000000);
    for (int p = 1; p <= rows; ++p) {
        for (int k = 0; k < atlas::ColourCount; ++k) BitBlt(blocks, k * bs, p * bs, bs, bs, blocks, 0, 0, RasterOp::AndNot);
    }
}

void BuildFixedBlocks(QImage& blocks, const AtlasSet& store, int bs) {
    for (int i = 1; i <= 3; ++i) Stretch(blocks, i * bs, 0, bs, bs, store, atlas::FixedBlock(i), RasterOp::Copy);
}

}  // namespace quarrion
