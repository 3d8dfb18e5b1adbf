// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The screen drawn for a scaled display: surfaces in device pixels, every
// fixed amount scaled, nothing left uncovered at fractional ratios.
#include <string>

#include "render/atlas_map.h"
#include "render_fixture.h"

namespace quarrion::test {
namespace {

constexpr QRgb Yellow = 0xFFFF00;

TEST_F(RenderTest, SurfacesAreMadeInDevicePixels) {
    struct Case {
        double ratio;
        int w, h;
    } cases[] = {{1.0, 1024, 700}, {2.0, 2048, 1400}, {1.25, 1280, 875}, {1.5, 1536, 1050}, {1.75, 1792, 1225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        ShowGame(2, 1024, 700, c.ratio);
        EXPECT_EQ(renderer.windowImage().size(), QSize(c.w, c.h));
        EXPECT_EQ(renderer.picBack().size(), QSize(c.w, c.h));
        EXPECT_EQ(renderer.picBlocks().height(), 3 * layout().BlockSize);
        EXPECT_EQ(renderer.ClientWidth(), 1024) << "the game still hears of window pixels";
        EXPECT_EQ(renderer.ClientHeight(), 700);
    }
}

// Wells full of fixed blocks: every device pixel of a well is a block's,
// and the frame touches the well on all four sides.
TEST_F(RenderTest, FractionalRatiosLeaveNoGapsInTheWells) {
    for (double ratio : {1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        const std::vector<std::string> full(20, std::string(12, 'a'));
        SetBoard(1, full);
        SetBoard(2, full);
        ShowGame(2, 1000, 650, ratio);
        const Layout& l = layout();
        for (int p = 1; p <= 2; ++p) {
            const int left = l.Well(p).WellLeft;
            int uncovered = 0;
            for (int y = l.WellTop; y < l.WellTop + l.WellHeight; ++y)
                for (int x = left; x < left + l.WellWidth; ++x) uncovered += Pixel(x, y) != (SyntheticFixedBlock(1) & 0xFFFFFFu);
            EXPECT_EQ(uncovered, 0) << "player " << p;
            for (int x = left; x < left + l.WellWidth; ++x) {
                ASSERT_EQ(Pixel(x, l.WellTop - 1), Yellow) << x;
                ASSERT_EQ(Pixel(x, l.WellTop + l.WellHeight), Yellow) << x;
            }
            for (int y = l.WellTop; y < l.WellTop + l.WellHeight; ++y) {
                ASSERT_EQ(Pixel(left - 1, y), Yellow) << y;
                ASSERT_EQ(Pixel(left + l.WellWidth, y), Yellow) << y;
            }
            // The frame is two window pixels thick, scaled.
            const int frame = renderer.metrics().Px(2);
            EXPECT_EQ(Pixel(left - frame, l.WellTop), Yellow);
            EXPECT_NE(Pixel(left - frame - 1, l.WellTop), Yellow);
        }
    }
}

TEST_F(RenderTest, PicturesAndTextGrowWithTheRatio) {
    Board(1).GameOver = true;
    ShowGame(1, 800, 600, 2.0);
    const Layout& l = layout();
    // The game over picture: 52 x 28, a solid block inset by 4 in the
    // synthetic atlas; on the doubled screen 104 x 56 inset by 8.
    const int x = l.Well(1).WellLeft + (l.WellWidth - 104) / 2, y = l.WellTop + (l.WellHeight - 56) / 2;
    EXPECT_EQ(Pixel(x + 8, y + 8), 0xFFFFFFu);
    EXPECT_EQ(Pixel(x + 95, y + 47), 0xFFFFFFu);
    EXPECT_NE(Pixel(x + 7, y + 8), 0xFFFFFFu) << "the mask's border is scaled too";
    EXPECT_NE(Pixel(x + 96, y + 47), 0xFFFFFFu);

    // "Level" takes about twice the height it takes unscaled (counted in
    // rows with yellowish ink; the synthetic window background has little red).
    auto inkRows = [&](const QImage& image, const QRect& area) {
        int rows = 0;
        for (int yy = area.top(); yy <= area.bottom(); ++yy) {
            bool ink = false;
            for (int xx = area.left(); xx <= area.right() && !ink; ++xx) {
                const QRgb c = image.pixel(xx, yy);
                ink = qRed(c) > 128 && qGreen(c) > 128 && qBlue(c) < 100;
            }
            rows += ink;
        }
        return rows;
    };
    const QRect label2(l.Well(1).PanelLeft, l.PanelTop + 88 - 44, l.PanelWidth, 44);
    const int scaledRows = inkRows(renderer.picBack(), label2);
    ShowGame(1, 800, 600, 1.0);
    const Layout& l1b = layout();
    const QRect label1(l1b.Well(1).PanelLeft, l1b.PanelTop + 44 - 22, l1b.PanelWidth, 22);
    const int plainRows = inkRows(renderer.picBack(), label1);
    ASSERT_GT(plainRows, 5);
    EXPECT_GE(scaledRows, 2 * plainRows - 2);
    EXPECT_LE(scaledRows, 2 * plainRows + 2);
}

TEST_F(RenderTest, ParachuteFallsInDevicePixelsOnAScaledScreen) {
    session.GameState = GameState::Title;
    renderer.Resize(800, 600, 2.0);
    renderer.CalculateLayout();
    renderer.RedrawScreen();
    // Started 10 window pixels from the right edge: 20 device pixels.
    renderer.StartParachute(800 - 36 - 10, -100);
    ASSERT_TRUE(renderer.ParachuteStep());
    const int x = 1600 - 72 - 20, y = -200 + 28;
    EXPECT_EQ(Pixel(x + 8, y + 180), 0xFF0000u) << "the figure, twice the size, 28 pixels lower";
    EXPECT_EQ(Pixel(x + 63, y + 191), 0xFF0000u);
    EXPECT_NE(Pixel(x + 64, y + 191), 0xFF0000u);
    EXPECT_NE(Pixel(x + 7, y + 180), 0xFF0000u);
}

}  // namespace
}  // namespace quarrion::test
