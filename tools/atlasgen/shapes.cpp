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
bool LitSide(double x, double y) { return x + y < TileSize - 1 || (x + y == TileSize - 1 && x < y); }

// Calls draw(u, v, fx, fy) for every fine pixel (fx, fy) of a tile, with
// (u, v) its plain-atlas coordinate.
template <typename Draw>
void EachPixel(const Detail& d, int w, int h, Draw draw) {
    for (int fy = 0; fy < d.Px(h); ++fy)
        for (int fx = 0; fx < d.Px(w); ++fx) draw(d.At(fx), d.At(fy), fx, fy);
}

void DrawBevel(Canvas& atlas, QPoint at, const Detail& d) {
    Palette& p = atlas.Colours();
    EachPixel(d, TileSize, TileSize, [&](double x, double y, int fx, int fy) {
        if (PartAt(x, y) != ShapePart::Ring) return;
        const bool outer = EdgeDistance(x, y) > -2.5;
        const int grey = LitSide(x, y) ? (outer ? 204 : 153) : (outer ? 51 : 102);
        atlas.Set(at.x() + fx, at.y() + fy, p.Index(Rgb(grey, grey, grey)));
    });
}

void DrawMask(Canvas& atlas, QPoint at, const Detail& d) {
    Palette& p = atlas.Colours();
    EachPixel(d, TileSize, TileSize, [&](double x, double y, int fx, int fy) {
        const bool ring = PartAt(x, y) == ShapePart::Ring;
        atlas.Set(at.x() + fx, at.y() + fy, p.Index(ring ? Rgb(0, 0, 0) : Rgb(255, 255, 255)));
    });
}

void DrawWhiteBlock(Canvas& atlas, QPoint at, const Detail& d) {
    Palette& p = atlas.Colours();
    EachPixel(d, TileSize, TileSize, [&](double x, double y, int fx, int fy) {
        atlas.Set(at.x() + fx, at.y() + fy,
                  p.Index(PartAt(x, y) == ShapePart::Corner ? Rgb(0, 0, 0) : Rgb(255, 255, 255)));
    });
}

// A riveted metal plate: square bevel, brushed face, an engraved inner
// frame and four rivets. Square corners and rivets set it apart from the
// rounded ordinary blocks at every size.
void DrawFixedBlock(Canvas& atlas, QPoint at, const Ramp& ramp, uint32_t seed, const Detail& d) {
    const int top = ramp.Size() - 1;
    EachPixel(d, TileSize, TileSize, [&](double x, double y, int fx, int fy) {
        const double edge = std::min(std::min(x, y), std::min(TileSize - 1 - x, TileSize - 1 - y));
        uint8_t index;
        if (edge < 5) {
            const bool lit = LitSide(x, y);
            index = ramp.Entry(lit ? (edge < 2 ? top : top - 1) : (edge < 2 ? 0 : 1));
        } else {
            // Brushed face: horizontal streaks with a soft light from the top left.
            const double streak = Fbm(x / 50.0 * 0.25, y / 50.0, 10, 2, seed) - 0.5;
            double shade = 0.55 - (x + y - 49) / 240.0 + streak * 0.35;
            // Engraved groove: a dark line with a lit line below and right of it.
            const double inner = edge - 5;
            if (inner >= 3.5 && inner < 4.5) shade = 0.12;
            if (inner >= 4.5 && inner < 5.5) shade = 0.85;
            index = ramp.Pick(shade, Grain(fx, fy, seed), 0.9);
        }
        // Rivets, domed: lit on their upper left, a dark rim.
        for (int cy : {15, 34})
            for (int cx : {15, 34}) {
                const double rx = x - cx, ry = y - cy;
                if (std::fabs(rx) > 3.5 || std::fabs(ry) > 3.5) continue;
                const double r = std::sqrt(rx * rx + ry * ry);
                if (r > 2.9) continue;
                const int level = r > 2.0 ? 0 : (rx + ry < -1 ? top : (rx + ry > 1 ? 1 : top - 2));
                index = ramp.Entry(level);
            }
        atlas.Set(at.x() + fx, at.y() + fy, index);
    });
}

}  // namespace

void DrawShapes(Canvas& atlas, const Inks& inks, const Detail& d) {
    DrawBevel(atlas, d.Px(atlas::BevelOverlay.topLeft()), d);
    DrawMask(atlas, d.Px(atlas::BlockMask.topLeft()), d);
    DrawWhiteBlock(atlas, d.Px(atlas::WhiteBlock.topLeft()), d);
    DrawFixedBlock(atlas, d.Px(atlas::FixedBlock(1).topLeft()), inks.hue[6], 11, d);
    DrawFixedBlock(atlas, d.Px(atlas::FixedBlock(2).topLeft()), inks.hue[5], 12, d);
    DrawFixedBlock(atlas, d.Px(atlas::FixedBlock(3).topLeft()), inks.hue[0], 13, d);
}

}  // namespace atlasgen
