// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "atlas.h"

namespace atlasgen {

// Registers the seven exact colours first, then the ink ramps, then has each part draw its own
// regions of one canvas of atlas::Width by atlas::Height.
Canvas BuildAtlas(Palette& palette) {
    // The exact colours come first so that they keep low, stable indexes
    // whatever the textures need.
    for (QRgb c : {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(204, 204, 204), Rgb(153, 153, 153), Rgb(102, 102, 102),
                   Rgb(51, 51, 51), Rgb(0, 0, 102)})
        palette.Index(c);
    const Inks inks = MakeInks(palette);
    Canvas atlas(atlas::Width, atlas::Height, palette);
    // One default Detail serves every part that takes one, so the plain and detailed atlases share
    // their drawing code.
    const Detail plain;
    DrawShapes(atlas, inks, plain);
    DrawLevelPictures(atlas);
    DrawEndPictures(atlas, plain);
    DrawDecorations(atlas, plain);
    DrawParachutist(atlas, inks, plain);
    DrawBackgrounds(atlas);
    DrawBlockStyles(atlas, inks, plain);
    return atlas;
}

// Meant to be called with the palette BuildAtlas filled, so MakeInks finds the same ink colours;
// level pictures are not drawn, and backgrounds are copied rather than drawn.
Canvas BuildDetailedAtlas(Palette& palette, const Canvas& plain, int k) {
    const Inks inks = MakeInks(palette);
    const Detail d{k};
    Canvas atlas(d.Px(atlas::Width), d.Px(atlas::Height), palette);
    DrawShapes(atlas, inks, d);
    DrawEndPictures(atlas, d);
    DrawDecorations(atlas, d);
    DrawParachutist(atlas, inks, d);
    for (int c = 0; c < atlas::BackgroundCount; ++c) {
        const QRect tile = atlas::Background(c);
        // Copies the plain tile k x k times from the corner of its scaled region: with k = 2 and a
        // 50-wide tile, the copies start at offsets 0 and 50 on each axis.
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i)
                atlas.Blit(plain, tile.x(), tile.y(), tile.width(), tile.height(), d.Px(tile.x()) + i * tile.width(),
                           d.Px(tile.y()) + j * tile.height());
    }
    DrawBlockStyles(atlas, inks, d);
    return atlas;
}

Inks MakeInks(Palette& p) {
    Inks inks;
    for (std::size_t k = 0; k < InkKeys.size(); ++k) {
        const auto& keys = InkKeys[k];
        inks.hue[k] = Ramp(p, {keys[0], keys[1], keys[2]}, 5);
    }
    return inks;
}

void DrawMaskOf(Canvas& atlas, QRect picture, QPoint maskAt) {
    // Picture and mask share one canvas, so their rects must not overlap, or the mask would
    // overwrite pixels still to be read.
    const uint8_t black = atlas.Colours().Index(Rgb(0, 0, 0)), white = atlas.Colours().Index(Rgb(255, 255, 255));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            atlas.Set(maskAt.x() + x, maskAt.y() + y,
                      atlas.IsBlack(picture.x() + x, picture.y() + y) ? white : black);
}

}  // namespace atlasgen
