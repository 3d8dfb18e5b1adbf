// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Pictures drawn larger than the plain atlas holds them come from the
// smallest detailed atlas that holds them at least that large; without the
// detailed atlases everything is scaled from the plain one as before.
#include <functional>
#include <string>
#include <vector>

#include "render/atlas_map.h"
#include "render/atlas_set.h"
#include "render_fixture.h"

namespace quarrion::test {
namespace {

// Colours found nowhere in the synthetic atlas. The detailed atlases are
// the synthetic one enlarged, with every block and fixed block Twice at 2x
// and Four at 4x, so a pixel tells which atlas it came from.
constexpr QRgb Twice = 0x123456, Four = 0x654321;

QImage Filled(int k, QRgb colour) {
    QImage image(atlas::Width * k, atlas::Height * k, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage Marked(int k) {
    QImage image = SyntheticAtlas().scaled(atlas::Width * k, atlas::Height * k).convertToFormat(QImage::Format_RGB32);
    std::vector<QRect> cells;
    for (int i = 1; i <= 3; ++i) cells.push_back(atlas::FixedBlock(i));
    for (int s = 0; s < atlas::StyleCount; ++s)
        for (int c = 0; c < atlas::ColourCount; ++c) cells.push_back(atlas::BlockColour(s, c));
    for (QRect r : cells)
        for (int y = r.top() * k; y < (r.bottom() + 1) * k; ++y)
            for (int x = r.left() * k; x < (r.right() + 1) * k; ++x) image.setPixel(x, y, k == 2 ? Twice : Four);
    return image;
}

TEST(AtlasSet, TakesTheSmallestAtlasThatHoldsThePictureAtLeastAsLarge) {
    AtlasSet atlases(SyntheticAtlas());
    atlases.SetLoader([](int k) { return Filled(k, k == 2 ? Twice : Four); });
    const QRect block = atlas::BlockColour(2, 5), gameOver = atlas::GameOverPicture;
    const QRect decoration = atlas::TopDecoration(1);
    struct Case {
        QRect picture;
        QSize drawn;
        int scale;
    } cases[] = {
        {block, {50, 50}, 1},       {block, {20, 20}, 1},        {block, {51, 51}, 2},
        {block, {100, 100}, 2},     {block, {101, 101}, 4},      {block, {400, 400}, 4},
        {gameOver, {52, 28}, 1},    {gameOver, {78, 42}, 2},     {gameOver, {104, 56}, 2},
        {gameOver, {156, 84}, 4},   {decoration, {50, 21}, 1},   {decoration, {51, 21}, 2},
        {decoration, {50, 22}, 2},  {decoration, {100, 43}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.x() << "," << c.picture.y() << " drawn " << c.drawn.width()
                                        << "x" << c.drawn.height());
        const AtlasSet::Source from = atlases.For(c.picture, c.drawn);
        EXPECT_EQ(from.scale, c.scale);
        EXPECT_EQ(from.rect, QRect(c.picture.topLeft() * c.scale, c.picture.size() * c.scale));
        EXPECT_EQ(from.image->size(), QSize(atlas::Width, atlas::Height) * c.scale);
        const QRgb corner = from.image->pixel(from.rect.topLeft()) & 0xFFFFFFu;
        if (c.scale == 1)
            EXPECT_TRUE(corner != Twice && corner != Four);
        else
            EXPECT_EQ(corner, c.scale == 2 ? Twice : Four);
    }
}

TEST(AtlasSet, MakesDoWithoutMissingOrMisfitDetailedAtlases) {
    const QRect block = atlas::BlockColour(0, 0);
    struct Case {
        const char* what;
        std::function<QImage(int)> loader;
        int for75, for150;  // the scale taken for 75 and 150 pixels
    } cases[] = {
        {"no loader", {}, 1, 1},
        {"both missing", [](int) { return QImage(); }, 1, 1},
        {"2x missing", [](int k) { return k == 4 ? Marked(4) : QImage(); }, 4, 4},
        {"4x missing", [](int k) { return k == 2 ? Marked(2) : QImage(); }, 2, 2},
        {"wrong sizes", [](int k) { return Filled(k + 1, Twice); }, 1, 1},
        {"both there", Marked, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtlasSet atlases(SyntheticAtlas());
        atlases.SetLoader(c.loader);
        EXPECT_EQ(atlases.For(block, {75, 75}).scale, c.for75);
        EXPECT_EQ(atlases.For(block, {150, 150}).scale, c.for150);
        EXPECT_EQ(atlases.For(block, {50, 50}).scale, 1);
    }
}

// A two-player game on a screen scaled by 2 has blocks above 50 device
// pixels: their tiles come from the 2x atlas; with no detailed atlas, the
// screen is drawn exactly as from the plain atlas alone.
TEST_F(RenderTest, LargeBlocksComeFromTheDetailedAtlasAndFallBackToThePlainOne) {
    std::vector<std::string> rows1(20, "............"), rows2(20, "............");
    rows1[18] = "1.....a.....";
    rows1[19] = "12345678abc.";
    rows2[19] = "....21......";
    SetBoard(1, rows1);
    SetBoard(2, rows2);
    ShowGame(2, 1024, 700, 2.0);
    const int bs = layout().BlockSize;
    ASSERT_GT(bs, 50);
    ASSERT_LE(bs, 100);
    const QImage plainOnly = renderer.windowImage().copy();
    const QRgb plainCentre = renderer.picBlocks().pixel(3 * bs + bs / 2, bs + bs / 2) & 0xFFFFFFu;
    EXPECT_NE(plainCentre, Twice);

    renderer.SetAtlas(SyntheticAtlas(), Marked);
    ShowGame(2, 1024, 700, 2.0);
    // The inside of every player tile, and the fixed blocks, from the 2x atlas.
    for (int p = 1; p <= 2; ++p)
        for (int k = 0; k < atlas::ColourCount; ++k)
            EXPECT_EQ(renderer.picBlocks().pixel(k * bs + bs / 2, p * bs + bs / 2) & 0xFFFFFFu, Twice) << k;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(renderer.picBlocks().pixel(i * bs + bs / 2, bs / 2) & 0xFFFFFFu, Twice);

    renderer.SetAtlas(SyntheticAtlas(), [](int) { return QImage(); });
    ShowGame(2, 1024, 700, 2.0);
    EXPECT_TRUE(renderer.windowImage() == plainOnly) << "missing detailed atlases draw as the plain one alone";

    // At 50 device pixels or less the plain atlas serves even when the
    // detailed ones are there.
    renderer.SetAtlas(SyntheticAtlas(), Marked);
    ShowGame(2, 1024, 700, 1.0);
    ASSERT_LE(layout().BlockSize, 50);
    const QImage withDetailed = renderer.windowImage().copy();
    renderer.SetAtlas(SyntheticAtlas());
    ShowGame(2, 1024, 700, 1.0);
    EXPECT_TRUE(renderer.windowImage() == withDetailed);
}

}  // namespace
}  // namespace quarrion::test
