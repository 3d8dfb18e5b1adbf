// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The sprite atlas: every region the game reads, drawn into one 650 x 300
// indexed picture. Regions not named here stay black.
#pragma once

#include <QPoint>
#include <QRect>

#include <array>

#include "canvas.h"
#include "render/atlas_map.h"
#include "ramp.h"

namespace atlasgen {

namespace atlas = quarrion::atlas;

Canvas BuildAtlas(Palette& palette);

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
void DrawShapes(Canvas& atlas, const Inks& inks);  // bevel, mask, white block, fixed blocks
void DrawEndPictures(Canvas& atlas);               // completion, game over, masks, tile
void DrawDecorations(Canvas& atlas);
void DrawParachutist(Canvas& atlas, const Inks& inks);
void DrawLevelPictures(Canvas& atlas);  // logo, obstacle pictures, scratch
void DrawBackgrounds(Canvas& atlas);
void DrawBlockStyles(Canvas& atlas, const Inks& inks);

// Makes the mask at maskAt for the picture in rect: black where the picture
// is not black, white elsewhere.
void DrawMaskOf(Canvas& atlas, QRect picture, QPoint maskAt);

}  // namespace atlasgen
