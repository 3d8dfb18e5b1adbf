// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "model/session.h"
#include "render/block_tiles.h"
#include "synthetic_atlas.h"

namespace quarrion {
namespace {

using test::MaskPart;
using test::SyntheticMaskPart;

// Builds the tile sheet the renderer uses: 8 columns of bs-pixel cells, with row 0 for the filled
// mask (column 0) and fixed blocks 1 to 3, then one row per player, colour k in column k. It
// starts black, so any pixel no builder wrote reads as 0.
QImage Tiles(Session& s, int bs) {
    QImage blocks(8 * bs, (s.players.PlayerCount + 1) * bs, QImage::Format_RGB32);
    blocks.fill(Qt::black);
    // Block tiles first, then the fixed blocks into row 0, each from its own AtlasSet over the
    // same synthetic atlas.
    BuildBlockTiles(blocks, AtlasSet(test::SyntheticAtlas()), s, bs);
    BuildFixedBlocks(blocks, AtlasSet(test::SyntheticAtlas()), bs);
    return blocks;
}

// Drops the alpha byte so that comparisons see only the RGB value, whatever the image format
// stores there.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// At 50 pixels a tile matches the synthetic atlas's 50 x 50 cell one to one, so every pixel can be
// predicted exactly; colours 0 and 7 are the first and last columns.
TEST(BlockTiles, FinishedTileIsTextureInsideBevelOnRingBlackCorners) {
    Session s;
    s.GameState = GameState::Running;
    s.players.PlayerCount = 2;
    s.Player(1).PlayerBlockStyle = 3;
    s.Player(2).PlayerBlockStyle = 5;
    const QImage blocks = Tiles(s, 50);
    for (int p = 1; p <= 2; ++p) {
        for (int k : {0, 7}) {
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 50; ++x) {
                    QRgb expected = 0;
                    switch (SyntheticMaskPart(x, y)) {
                    // Uses the player's own style, so player 1 (style 3) and player 2 (style 5)
                    // must differ; a mix-up between rows fails here.
                    case MaskPart::Inside: expected = test::SyntheticBlockColour(s.Player(p).PlayerBlockStyle, k, x, y); break;
                    case MaskPart::Ring: expected = test::SyntheticBevel(x, y); break;
                    case MaskPart::Corner: expected = 0; break;
                    }
                    ASSERT_EQ(At(blocks, k * 50 + x, p * 50 + y), expected & 0xFFFFFFu)
                        << "player " << p << " colour " << k << " at " << x << "," << y;
                }
            }
        }
    }
    // The filled mask is white only in the corners; fixed blocks are opaque.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(At(blocks, x, y), SyntheticMaskPart(x, y) == MaskPart::Corner ? 0xFFFFFFu : 0u);
    // Samples the centre (25, 25) of cells 1 to 3 of row 0, well inside any mask ring.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(At(blocks, i * 50 + 25, 25), test::SyntheticFixedBlock(i) & 0xFFFFFFu);
}

// Only player 2 gets a decoration; row 1 must stay bare and row 2 must change only where the
// decoration mask covers.
TEST(BlockTiles, TopDecorationCoversTheTopOfEveryBlockOfThatPlayerOnly) {
    Session s;
    s.GameState = GameState::Running;
    s.players.PlayerCount = 2;
    s.Player(2).PlayerTopDecoration = decoration::Snow;
    const QImage blocks = Tiles(s, 50);
    for (int k = 0; k < 8; ++k) {
        // Point (25, 2) lies in the decorated top 6 rows and away from the corners, so it takes
        // the snow colour rather than the bevel.
        EXPECT_EQ(At(blocks, k * 50 + 25, 2 * 50 + 2), 0xFAFAFAu) << "snow on player 2's tile " << k;
        // The same point in player 1's row keeps the light bevel, since its decoration is unset.
        EXPECT_EQ(At(blocks, k * 50 + 25, 50 + 2), test::SyntheticBevel(25, 2) & 0xFFFFFFu) << "player 1 bare";
        // Below the decoration and in the top corners the tile is unchanged.
        EXPECT_EQ(At(blocks, k * 50 + 25, 2 * 50 + 30), test::SyntheticBlockColour(0, k, 25, 30) & 0xFFFFFFu);
        // The cell's top-left pixel is a mask corner; decorations skip the two top corners, so it
        // stays black.
        EXPECT_EQ(At(blocks, k * 50, 2 * 50), 0u);
    }
}

// Sizes 7, 19 and 42 scale the 50-pixel cell by uneven factors; the parts must still land where a
// 50-pixel tile has them.
TEST(BlockTiles, SmallAndOddSizesKeepTheirParts) {
    for (int bs : {7, 19, 42}) {
        SCOPED_TRACE(bs);
        Session s;
        s.GameState = GameState::Running;
        s.Player(1).PlayerBlockStyle = 4;
        const QImage blocks = Tiles(s, bs);
        for (int k = 0; k < 8; ++k) {
            const int x0 = k * bs, y0 = bs;
            const QRgb centre = At(blocks, x0 + bs / 2, y0 + bs / 2);
            // Red follows the style and green the colour: style 4 gives 40 + 80 = 120, and colour
            // 3 gives green 40 + 75 = 115.
            EXPECT_EQ(qRed(centre), 40 + 20 * 4);
            EXPECT_EQ(qGreen(centre), 40 + 25 * k);
            EXPECT_EQ(At(blocks, x0 + bs / 2, y0), 0xCCCCCCu) << "light bevel along the top";
            EXPECT_EQ(At(blocks, x0 + bs / 2, y0 + bs - 1), 0x666666u) << "dark bevel along the bottom";
            // At 7 pixels the scaled ring reaches the tile's edge: no corners left.
            if (bs >= 19) {
                EXPECT_EQ(At(blocks, x0, y0), 0u) << "black corner";
                EXPECT_EQ(At(blocks, x0 + bs - 1, y0 + bs - 1), 0u);
            }
        }
    }
}

// GameState is left at its default, the title screen: only player 1's row is built, and no fixed
// blocks are drawn since BuildFixedBlocks is not called.
TEST(BlockTiles, TitleScreenBuildsOnlyPlayerOnesRowWithoutFixedBlocks) {
    Session s;
    s.players.PlayerCount = 2;
    QImage blocks(160, 40, QImage::Format_RGB32);
    blocks.fill(Qt::black);
    BuildBlockTiles(blocks, AtlasSet(test::SyntheticAtlas()), s, 20);
    EXPECT_EQ(TilePlayerRows(s), 1);
    // (30, 10) is the centre of cell (1, 0) in a 20-pixel grid; it stays black when nothing was
    // built there.
    EXPECT_EQ(At(blocks, 30, 10), 0u) << "no mask copy or fixed block in cell (1, 0)";
    // (10, 30) is the centre of cell (0, 1), player 1's colour 0.
    EXPECT_NE(At(blocks, 10, 30), 0u) << "player 1's first tile";
}

}  // namespace
}  // namespace quarrion
