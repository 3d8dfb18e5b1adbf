// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "render/raster.h"
#include "synthetic_atlas.h"

namespace quarrion {
namespace {

// Pixels from a fixed pseudo-random sequence.
QImage Noise(int w, int h, uint32_t seed) {
    // Each pixel advances a 32-bit linear congruential state, which wraps modulo 2^32 because it
    // is unsigned, and uses its top 24 bits as RGB with alpha forced to 255, so the same seed
    // always gives the same image.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (seed >> 8));
        }
    return image;
}

QImage Solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Alpha is masked off so comparisons see only the colour bits.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

TEST(BitBlt, CombinesColourValuesBitwise) {
    // The expectations follow bit by bit: for And, 0x0F&0x00=0x00, 0x0F&0xFF=0x0F and
    // 0x33&0x55=0x11; for Erase, 0x55 and not 0x33 is 0x55&0xCC=0x44.
    const QRgb d = 0x0F0F33, s = 0x00FF55;
    struct Case { RasterOp op; QRgb expected; };
    const Case cases[] = {
        {RasterOp::Copy, 0x00FF55},    // S
        {RasterOp::And, 0x000F11},     // D and S
        {RasterOp::Xor, 0x0FF066},     // D xor S
        {RasterOp::Erase, 0x00F044},   // S and not D
        {RasterOp::AndNot, 0x0F0022},  // D and not S
    };
    for (const Case& c : cases) {
        QImage dst = Solid(4, 4, d);
        // Only the 2 x 2 rectangle from (1,1) to (2,2) changes, so (0,0) and (3,2) must keep the
        // destination colour.
        BitBlt(dst, 1, 1, 2, 2, Solid(2, 2, s), 0, 0, c.op);
        EXPECT_EQ(At(dst, 1, 1), c.expected) << static_cast<int>(c.op);
        EXPECT_EQ(At(dst, 2, 2), c.expected);
        EXPECT_EQ(At(dst, 0, 0), d) << "outside the rectangle";
        EXPECT_EQ(At(dst, 3, 2), d);
        // At drops alpha, so this checks separately that combining colours leaves alpha at 255.
        EXPECT_EQ(qAlpha(dst.pixel(1, 1)), 255) << "stays a valid RGB32 pixel";
    }
}

TEST(BitBlt, ClipsToBothSurfacesAndCopiesOntoItselfSafely) {
    QImage src(3, 1, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x) src.setPixel(x, 0, qRgb(x + 1, 0, 0));
    QImage dst = Solid(4, 1, 0);
    // Destination x -1 pairs with source x 0, so after clipping dst x 0 gets src x 1 (red 2) and
    // dst x 1 gets src x 2 (red 3); dst x 2 would need src x 3, past the 3-wide source, so it
    // stays 0, and the height of 5 clips to 1.
    BitBlt(dst, -1, 0, 10, 5, src, 0, 0, RasterOp::Copy);  // starts left of dst, larger than both
    EXPECT_EQ(At(dst, 0, 0), qRgb(2, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(At(dst, 1, 0), qRgb(3, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(At(dst, 2, 0), 0u);

    // Source columns 0..1 go to 1..2 of the same image; x 2 must end up 0x020000, which holds only
    // if the blit behaves as though the overlapping source were read before column 1 was
    // overwritten.
    BitBlt(src, 1, 0, 2, 1, src, 0, 0, RasterOp::Copy);  // overlapping shift right
    EXPECT_EQ(At(src, 1, 0), 0x010000u);
    EXPECT_EQ(At(src, 2, 0), 0x020000u);
}

TEST(MaskedBlt, EqualsAndThenExclusiveOrIncludingAtTheEdges) {
    const QImage mask = Noise(9, 7, 1), picture = Noise(9, 7, 2);
    struct Case { int x, y, w, h, mx, my, sx, sy; };
    // The cases cover an interior rectangle, one starting left of the destination, and one
    // starting above it near the right edge, with different mask and picture offsets, so both
    // sources must stay aligned after clipping.
    for (const Case c : {Case{2, 1, 5, 4, 1, 2, 3, 0}, Case{-3, 4, 9, 7, 0, 0, 0, 0}, Case{8, -2, 6, 6, 1, 1, 3, 1}}) {
        QImage fused = Noise(12, 10, 3), twoSteps = fused.copy();
        MaskedBlt(fused, c.x, c.y, c.w, c.h, mask, c.mx, c.my, picture, c.sx, c.sy);
        BitBlt(twoSteps, c.x, c.y, c.w, c.h, mask, c.mx, c.my, RasterOp::And);
        BitBlt(twoSteps, c.x, c.y, c.w, c.h, picture, c.sx, c.sy, RasterOp::Xor);
        // MaskedBlt must match an And with the mask followed by an Xor with the picture, pixel for
        // pixel.
        EXPECT_EQ(fused, twoSteps) << c.x << "," << c.y;
    }
}

TEST(StretchBlt, PicksWholePixelsWithoutMixing) {
    QImage src(2, 2, QImage::Format_RGB32);
    src.setPixel(0, 0, 0xFF000000);
    src.setPixel(1, 0, 0xFFFFFFFF);
    src.setPixel(0, 1, 0xFFFFFFFF);
    src.setPixel(1, 1, 0xFF000000);
    QImage big = Solid(5, 5, 0x123456);
    // Doubling 2 x 2 to 4 x 4 turns each source pixel into a 2 x 2 block of its exact colour;
    // (4,4) lies outside and keeps 0x123456.
    StretchBlt(big, 0, 0, 4, 4, src, 0, 0, 2, 2, RasterOp::Copy);
    const char* expected[] = {"##..", "##..", "..##", "..##"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(big, x, y), expected[y][x] == '#' ? 0u : 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(At(big, 4, 4), 0x123456u);

    // Shrinking 4 -> 2 keeps one whole source pixel of each pair.
    QImage row(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) row.setPixel(x, 0, qRgb(10 * x, 0, 0));
    QImage small = Solid(2, 1, 0);
    StretchBlt(small, 0, 0, 2, 1, row, 0, 0, 4, 1, RasterOp::Copy);
    // Each destination pixel takes the second pixel of its pair, red 10 and 30, rather than an
    // average such as 5 or 25.
    EXPECT_EQ(At(small, 0, 0), qRgb(10, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(At(small, 1, 0), qRgb(30, 0, 0) & 0xFFFFFFu);
}

// A 3 x 2 tile whose pixels name their own position.
QImage NumberedTile() {
    QImage tile(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) tile.setPixel(x, y, qRgb(x, y, 7));
    return tile;
}

TEST(TileBlt, RepeatsFromTheAnchorIncludingPartialTiles) {
    QImage dst = Solid(12, 8, 0xABCDEF);
    // The pixel at (x,y) must be tile pixel ((x-1)%3, (y-2)%2); the width 8 is 3+3+2, so x 7 and 8
    // show tile columns 0 and 1 of a cut third tile.
    TileBlt(dst, 1, 2, 8, 5, NumberedTile(), 0, 0, 3, 2);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 1 && x < 9 && y >= 2 && y < 7;
            const QRgb expected = inside ? (qRgb((x - 1) % 3, (y - 2) % 2, 7) & 0xFFFFFFu) : 0xABCDEFu;
            ASSERT_EQ(At(dst, x, y), expected) << x << "," << y;
        }
    }
}

TEST(TileBlt, SmallerThanTheTileCopiesItsTopLeftOnce) {
    QImage dst = Solid(4, 4, 0xABCDEF);
    TileBlt(dst, 0, 0, 2, 1, NumberedTile(), 0, 0, 3, 2);
    EXPECT_EQ(At(dst, 0, 0), qRgb(0, 0, 7) & 0xFFFFFFu);
    EXPECT_EQ(At(dst, 1, 0), qRgb(1, 0, 7) & 0xFFFFFFu);
    EXPECT_EQ(At(dst, 2, 0), 0xABCDEFu);
    EXPECT_EQ(At(dst, 0, 1), 0xABCDEFu);
}

TEST(ExtFloodFill, FillsTheMaskInsideButNotTheCornersBeyondTheRing) {
    // The test treats this 50 x 50 area as the block mask: black ring, white inside and corners.
    QImage mask = test::SyntheticAtlas().copy(0, 50, 50, 50);
    // The fill starts on white at the centre and turns it black; the black ring stops it, so only
    // the outer corners stay white.
    ExtFloodFill(mask, 25, 25, 0xFFFFFF, 0x000000);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            const bool corner = test::SyntheticMaskPart(x, y) == test::MaskPart::Corner;
            ASSERT_EQ(At(mask, x, y), corner ? 0xFFFFFFu : 0u) << x << "," << y;
        }
    }
    // The centre is black now, so nothing matches the white fill colour and the corner stays
    // white.
    ExtFloodFill(mask, 25, 25, 0xFFFFFF, 0x000000);  // a start point that is not white: nothing
    EXPECT_EQ(At(mask, 0, 0), 0xFFFFFFu);
}

}  // namespace
}  // namespace quarrion
