// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "atlas.h"

namespace atlasgen {

Canvas BuildAtlas(Palette& palette) {
    // The exact colours come first so that they keep low, stable indexes
    // whatever the textures need.
    for (QRgb c : {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(204, 204, 204), Rgb(153, 153, 153), Rgb(102, 102, 102),
                   Rgb(51, 51, 51), Rgb(0, 0, 102)})
        palette.Index(c);
    const Inks inks = MakeInks(palette);
    Canvas atlas(atlas::Width, atlas::Height, palette);
    DrawShapes(atlas, inks);
    DrawLevelPictures(atlas);
    DrawEndPictures(atlas);
    DrawDecorations(atlas);
    DrawParachutist(atlas, inks);
    DrawBackgrounds(atlas);
    DrawBlockStyles(atlas, inks);
    return atlas;
}

Inks MakeInks(Palette& p) {
    return Inks{{
        Ramp(p, {Rgb(12, 26, 110), Rgb(44, 96, 230), Rgb(170, 200, 255)}, 5),
        Ramp(p, {Rgb(10, 80, 20), Rgb(40, 170, 50), Rgb(170, 240, 150)}, 5),
        Ramp(p, {Rgb(110, 10, 10), Rgb(215, 40, 35), Rgb(255, 170, 150)}, 5),
        Ramp(p, {Rgb(10, 90, 120), Rgb(40, 180, 220), Rgb(180, 240, 255)}, 5),
        Ramp(p, {Rgb(80, 10, 100), Rgb(170, 50, 200), Rgb(240, 170, 250)}, 5),
        Ramp(p, {Rgb(120, 100, 0), Rgb(230, 200, 20), Rgb(255, 250, 170)}, 5),
        Ramp(p, {Rgb(60, 60, 66), Rgb(140, 140, 148), Rgb(232, 232, 238)}, 5),
        Ramp(p, {Rgb(130, 55, 0), Rgb(240, 130, 20), Rgb(255, 210, 150)}, 5),
    }};
}

void DrawMaskOf(Canvas& atlas, QRect picture, QPoint maskAt) {
    const uint8_t black = atlas.Colours().Index(Rgb(0, 0, 0)), white = atlas.Colours().Index(Rgb(255, 255, 255));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            atlas.Set(maskAt.x() + x, maskAt.y() + y,
                      atlas.IsBlack(picture.x() + x, picture.y() + y) ? white : black);
}

}  // namespace atlasgen
