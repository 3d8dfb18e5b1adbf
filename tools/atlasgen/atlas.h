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
