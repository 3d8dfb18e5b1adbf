// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The sprite atlas: every region the game reads, drawn into one 650 x 300
// indexed picture. Regions not named here stay black. The detailed atlases
// hold the same map at k times the size, drawn at that detail.
#pragma once

#include <QPoint>
#include <QRect>

#include <array>

#include "canvas.h"
#include "render/atlas_map.h"
#include "ramp.h"
#include "shape.h"

namespace atlasgen {

namespace atlas = quarrion::atlas;

Canvas BuildAtlas(Palette& palette);
// The atlas at k times the size (k = 2 or 4), from the plain one built with
// the same palette. The pictures drawn in cells are drawn at the finer
// grid; the background tiles are the plain ones repeated k x k times (they
// are copied pixel for pixel, never enlarged); the level pictures and the
// title logo are read only from the plain atlas and stay black here.
Canvas BuildDetailedAtlas(Palette& palette, const Canvas& plain, int k);
// The scales of the detailed atlases.
constexpr std::array<int, 2> DetailScales{2, 4};

// The eight block hues (blue, green, red, light blue, purple, yellow, grey,
// orange), shared by several block styles, the fixed blocks and the
// parachutist so the palette stays within 256 colours.
struct Inks {
    std::array<Ramp, 8> hue;
};
Inks MakeInks(Palette& palette);
// The dark, middle and light key colours of each hue's ramp.
constexpr std::array<std::array<QRgb, 3>, 8> InkKeys{{
    {qRgb(12, 26, 110), qRgb(44, 96, 230), qRgb(170, 200, 255)},
    {qRgb(10, 80, 20), qRgb(40, 170, 50), qRgb(170, 240, 150)},
    {qRgb(110, 10, 10), qRgb(215, 40, 35), qRgb(255, 170, 150)},
    {qRgb(10, 90, 120), qRgb(40, 180, 220), qRgb(180, 240, 255)},
    {qRgb(80, 10, 100), qRgb(170, 50, 200), qRgb(240, 170, 250)},
    {qRgb(120, 100, 0), qRgb(230, 200, 20), qRgb(255, 250, 170)},
    {qRgb(60, 60, 66), qRgb(140, 140, 148), qRgb(232, 232, 238)},
    {qRgb(130, 55, 0), qRgb(240, 130, 20), qRgb(255, 210, 150)},
}};

// The parts, each drawing its own regions (used by BuildAtlas).
// Those given a Detail draw at it, into the regions scaled by it.
void DrawShapes(Canvas& atlas, const Inks& inks, const Detail& d);  // bevel, mask, white block, fixed blocks
void DrawEndPictures(Canvas& atlas, const Detail& d);               // completion, game over, masks, tile
void DrawDecorations(Canvas& atlas, const Detail& d);
void DrawParachutist(Canvas& atlas, const Inks& inks, const Detail& d);
void DrawLevelPictures(Canvas& atlas);  // logo, obstacle pictures, scratch
void DrawBackgrounds(Canvas& atlas);
void DrawBlockStyles(Canvas& atlas, const Inks& inks, const Detail& d);

// Makes the mask at maskAt for the picture in rect: black where the picture
// is not black, white elsewhere.
void DrawMaskOf(Canvas& atlas, QRect picture, QPoint maskAt);

}  // namespace atlasgen
