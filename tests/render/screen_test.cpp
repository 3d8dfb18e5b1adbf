// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/out_of_memory.h"
#include "render/raster.h"
#include "render_fixture.h"

namespace quarrion::test {
namespace {

// The prompt must appear once with a critical icon, and the program must be ended exactly once.
TEST(HandleOutOfMemory, TellsThePlayerAndEndsTheProgram) {
    FakePrompts prompts;
    RecordingExit programExit;
    HandleOutOfMemory(prompts, programExit);
    EXPECT_EQ(programExit.ended, 1);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              "Sorry, Quarrion cannot continue running, due to lack of memory.\n"
              "Try closing any unnecessary applications or documents that are open, then restarting Quarrion.");
    EXPECT_EQ(prompts.shown[0].title, "Quarrion - Error");
    EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Critical);
}

TEST_F(RenderTest, SurfaceThatCannotBeMadeEndsTheProgram) {
    // Surfaces wider than 2000 come back as null images; the 1024 window succeeds, while the 3000
    // window fails and is handled as lack of memory.
    renderer.setSurfaceFactory([](int w, int h) {
        return w > 2000 ? QImage() : QImage(w, h, QImage::Format_RGB32);
    });
    ShowGame(2, 1024, 700);
    EXPECT_EQ(programExit.ended, 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
    ShowGame(2, 3000, 2000);
    // At least once, because more than one surface of a redraw may fail.
    EXPECT_GE(programExit.ended, 1);
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown[0].title, "Quarrion - Error");
}

TEST_F(RenderTest, OtherFailuresSkipOnlyTheirStep) {
    // The block tiles cannot be made; the background and panels still are.
    renderer.setSurfaceFactory([](int w, int h) -> QImage {
        if (w < 1000) throw std::runtime_error("no tiles today");
        return QImage(w, h, QImage::Format_RGB32);
    });
    ShowGame(1, 1024, 700);
    EXPECT_EQ(programExit.ended, 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(renderer.picBlocks().isNull());
    const Layout& l = layout();
    // At ratio 1 the frame is two pixels thick, so WellLeft - 2 lies on it.
    EXPECT_EQ(Pixel(l.Well(1).WellLeft - 2, l.WellTop), 0xFFFF00u) << "the well's frame is drawn";
}

TEST_F(RenderTest, RefreshHandsOverTheChangedRectanglesOnce) {
    std::vector<QRegion> refreshed;
    renderer.setRefreshListener([&](const QRegion& r) { refreshed.push_back(r); });
    session.StartupComplete = true;
    ShowGame(1, 1024, 700);
    ASSERT_EQ(refreshed.size(), 1u);
    // A full redraw hands over the whole window in one call and leaves nothing dirty.
    EXPECT_EQ(refreshed[0], QRegion(0, 0, 1024, 700)) << "a full redraw refreshes the whole window";
    EXPECT_TRUE(renderer.dirtyRegion().isEmpty());

    renderer.DrawBoardArea(Board(1).ScreenData, 12, 2, 3, 4, 3, 1, true);
    renderer.DrawGameOver(1);
    renderer.Refresh();
    // With no new dirty area, the listener must not be called a second time.
    renderer.Refresh();  // nothing new: no second call
    const Layout& l = layout();
    // The expected area is one row of three blocks at column 2, row 3 of well 1.
    QRegion expected(l.Well(1).WellLeft + 2 * l.BlockSize, l.WellTop + 3 * l.BlockSize, 3 * l.BlockSize, l.BlockSize);
    // The 52 x 28 game over picture centred in the well is added to the same refresh.
    expected += QRect(l.Well(1).WellLeft + (l.WellWidth - 52) / 2, l.WellTop + (l.WellHeight - 28) / 2, 52, 28);
    ASSERT_EQ(refreshed.size(), 2u);
    EXPECT_EQ(refreshed[1], expected);
}

TEST_F(RenderTest, ParachuteFallsDownTheMarginAndStopsAtTheBottom) {
    renderer.Resize(800, 600);
    renderer.CalculateLayout();
    renderer.RedrawScreen();
    // The figure is 36 wide, so this places it 10 pixels from the right edge.
    const int x = 800 - 36 - 10;
    renderer.StartParachute(x, -100);
    EXPECT_TRUE(renderer.ParachuteStep());
    // One step moves the figure 14 pixels, from -100 to -86; 90 rows down lies inside its red
    // block, which is inset 4.
    EXPECT_EQ(Pixel(x + 10, -86 + 90), 0xFF0000u) << "figure drawn 14 pixels lower";
    renderer.StartParachute(x, 572);
    EXPECT_TRUE(renderer.ParachuteStep());  // at 586, still inside
    EXPECT_EQ(Pixel(x + 10, 590), 0xFF0000u);
    // 586 + 14 reaches the height of 600, so the step returns false and the last figure's area
    // shows the background again.
    EXPECT_FALSE(renderer.ParachuteStep());  // reaches 600: stops without drawing
    EXPECT_EQ(renderer.windowImage().copy(x, 586, 36, 14), renderer.picBack().copy(x, 586, 36, 14));
}

TEST_F(RenderTest, ParachuteKeepsToItsMarginWhenTheWindowChangesSize) {
    struct Case {
        const char* what;
        bool rightMargin;
        int w, h;  // the size the window takes while the figure falls
    } cases[] = {
        {"right margin, wider", true, 1024, 700},
        {"right margin, narrower", true, 640, 480},
        {"left margin, wider", false, 1024, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer.Resize(800, 600);
        renderer.CalculateLayout();
        renderer.RedrawScreen();
        renderer.StartParachute(c.rightMargin ? 800 - 36 - 10 : 10, -100);
        for (int i = 0; i < 8; ++i) renderer.ParachuteStep();
        // The window changes size mid-fall; a figure in the right margin must follow the new right
        // edge.
        renderer.Resize(c.w, c.h);
        renderer.CalculateLayout();
        renderer.RedrawScreen();
        const QImage titleScreen = renderer.windowImage().copy();
        const int x = c.rightMargin ? c.w - 36 - 10 : 10;
        // After 8 steps from -100 the figure is at 12, so the next step puts it at 26.
        for (int y = 26; y < c.h; y += 14) {
            ASSERT_TRUE(renderer.ParachuteStep());
            // Near the bottom the sampled pixel can fall outside the window, so it is checked only
            // when it exists.
            if (y + 4 < c.h) {
                EXPECT_EQ(Pixel(x + 10, y + 4), 0xFF0000u) << "the figure at " << y;
            }
            // Everything but the figure is the title screen as drawn.
            QImage expected = titleScreen.copy();
            // The figure's 36 x 100 column is copied from the actual image, so any difference
            // elsewhere means the title screen was damaged.
            BitBlt(expected, x, y, 36, 100, renderer.windowImage(), x, y, RasterOp::Copy);
            ASSERT_EQ(renderer.windowImage(), expected) << "the title screen is damaged at " << y;
        }
    }
}

}  // namespace
}  // namespace quarrion::test
