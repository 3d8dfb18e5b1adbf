// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The block outline pieces: bevel overlay, block mask, the white rounded
// square and the three fixed blocks.
#include <cmath>

#include "atlas.h"
#include "noise.h"
#include "ramp.h"
#include "shape.h"

namespace atlasgen {

namespace {

// Top-left half of the tile (lit) against the bottom-right half (shaded).
bool LitSide(int x, int y) { return x + y < TileSize - 1 || (x + y == TileSize - 1 && x < y); }

void DrawBevel(Canvas& atlas, QPoint at) {
    Palette& p = atlas.Colours();
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            if (PartAt(x, y) != ShapePart::Ring) continue;
            const bool outer = EdgeDistance(x, y) > -2.5;
            const int grey = LitSide(x, y) ? (outer ? 204 : 153) : (outer ? 51 : 102);
            atlas.Set(at.x() + x, at.y() + y, p.Index(Rgb(grey, grey, grey)));
        }
}

void DrawMask(Canvas& atlas, QPoint at) {
    Palette& p = atlas.Colours();
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            const bool ring = PartAt(x, y) == ShapePart::Ring;
            atlas.Set(at.x() + x, at.y() + y, p.Index(ring ? Rgb(0, 0, 0) : Rgb(255, 255, 255)));
        }
}

void DrawWhiteBlock(Canvas& atlas, QPoint at) {
    Palette& p = atlas.Colours();
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            atlas.Set(at.x() + x, at.y() + y,
                      p.Index(PartAt(x, y) == ShapePart::Corner ? Rgb(0, 0, 0) : Rgb(255, 255, 255)));
}

// A riveted metal plate: square bevel, brushed face, an engraved inner
// frame and four rivets. Square corners and rivets set it apart from the
// rounded ordinary blocks at every size.
void DrawFixedBlock(Canvas& atlas, QPoint at, const Ramp& ramp, uint32_t seed) {
    const int top = ramp.Size() - 1;
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            const int edge = std::min(std::min(x, y), std::min(TileSize - 1 - x, TileSize - 1 - y));
            uint8_t index;
            if (edge < 5) {
                const bool lit = LitSide(x, y);
                index = ramp.Entry(lit ? (edge < 2 ? top : top - 1) : (edge < 2 ? 0 : 1));
            } else {
                // Brushed face: horizontal streaks with a soft light from the top left.
                const double streak = Fbm(x / 50.0 * 0.25, y / 50.0, 10, 2, seed) - 0.5;
                double shade = 0.55 - (x + y - 49) / 240.0 + streak * 0.35;
                // Engraved groove: a dark line with a lit line below and right of it.
                const int inner = edge - 5;
                if (inner == 4) shade = 0.12;
                if (inner == 5) shade = 0.85;
                index = ramp.Pick(shade, Grain(x, y, seed), 0.9);
            }
            atlas.Set(at.x() + x, at.y() + y, index);
        }
    for (int cy : {15, 34})
        for (int cx : {15, 34})
            for (int y = -3; y <= 3; ++y)
                for (int x = -3; x <= 3; ++x) {
                    const double d = std::sqrt((x + 0.0) * x + (y + 0.0) * y);
                    if (d > 2.9) continue;
                    const int level = d > 2.0 ? 0 : (x + y < -1 ? top : (x + y > 1 ? 1 : top - 2));
                    atlas.Set(at.x() + cx + x, at.y() + cy + y, ramp.Entry(level));
                }
}

}  // namespace

void DrawShapes(Canvas& atlas, const Inks& inks) {
    DrawBevel(atlas, atlas::BevelOverlay.topLeft());
    DrawMask(atlas, atlas::BlockMask.topLeft());
    DrawWhiteBlock(atlas, atlas::WhiteBlock.topLeft());
    DrawFixedBlock(atlas, atlas::FixedBlock(1).topLeft(), inks.hue[6], 11);
    DrawFixedBlock(atlas, atlas::FixedBlock(2).topLeft(), inks.hue[5], 12);
    DrawFixedBlock(atlas, atlas::FixedBlock(3).topLeft(), inks.hue[0], 13);
}

}  // namespace atlasgen
