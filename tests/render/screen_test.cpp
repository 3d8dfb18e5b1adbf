#include "render/out_of_memory.h"
#include "render_fixture.h"

namespace quarrion::test {
namespace {

TEST(HandleOutOfMemory, EndsTheProgramOnlyForOutOfMemoryNumbers) {
    for (int number : {7, 14, 28, 480, 5, 9, 0}) {
        FakePrompts prompts;
        RecordingExit programExit;
        HandleOutOfMemory(number, prompts, programExit);
        const bool fatal = number == 7 || number == 14 || number == 28 || number == 480;
        EXPECT_EQ(programExit.ended, fatal ? 1 : 0) << number;
        ASSERT_EQ(prompts.shown.size(), fatal ? 1 : 0);
        if (!fatal) continue;
        EXPECT_EQ(prompts.shown[0].text,
                  "Sorry, Quarrion cannot continue running, due to lack of memory.\n"
                  "Try closing any unnecessary applications or documents that are open, then restarting Quarrion.");
        EXPECT_EQ(prompts.shown[0].title, "Quarrion - Error");
        EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Critical);
    }
}

TEST_F(RenderTest, SurfaceThatCannotBeMadeEndsTheProgram) {
    renderer.setSurfaceFactory([](int w, int h) {
        return w > 2000 ? QImage() : QImage(w, h, QImage::Format_RGB32);
    });
    ShowGame(2, 1024, 700);
    EXPECT_EQ(programExit.ended, 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
    ShowGame(2, 3000, 2000);
    EXPECT_GE(programExit.ended, 1);
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown[0].title, "Quarrion - Error");
}

TEST_F(RenderTest, RefreshHandsOverTheChangedRectanglesOnce) {
    std::vector<QRegion> refreshed;
    renderer.setRefreshListener([&](const QRegion& r) { refreshed.push_back(r); });
    session.StartupComplete = true;
    ShowGame(1, 1024, 700);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0], QRegion(0, 0, 1024, 700)) << "a full redraw refreshes the whole window";
    EXPECT_TRUE(renderer.dirtyRegion().isEmpty());

    renderer.DrawBoardArea(Board(1).ScreenData, 12, 2, 3, 4, 3, 1, true);
    renderer.DrawGameOver(1);
    renderer.Refresh();
    renderer.Refresh();  // nothing new: no second call
    const Layout& l = layout();
    QRegion expected(l.WellLeft[1] + 2 * l.BlockSize, l.WellTop + 3 * l.BlockSize, 3 * l.BlockSize, l.BlockSize);
    expected += QRect(l.WellLeft[1] + (l.WellWidth - 52) / 2, l.WellTop + (l.WellHeight - 28) / 2, 52, 28);
    ASSERT_EQ(refreshed.size(), 2u);
    EXPECT_EQ(refreshed[1], expected);
}

TEST_F(RenderTest, ParachuteFallsDownTheMarginAndStopsAtTheBottom) {
    session.TitleScreenData = std::string(60 * 23, '\0');
    renderer.Resize(800, 600);
    renderer.CalculateLayout();
    renderer.RedrawScreen();
    const int x = 800 - 36 - 10;
    renderer.StartParachute(x, -100);
    EXPECT_TRUE(renderer.ParachuteStep());
    EXPECT_EQ(Pixel(x + 10, -86 + 90), 0xFF0000u) << "figure drawn 14 pixels lower";
    renderer.StartParachute(x, 572);
    EXPECT_TRUE(renderer.ParachuteStep());  // at 586, still inside
    EXPECT_EQ(Pixel(x + 10, 590), 0xFF0000u);
    EXPECT_FALSE(renderer.ParachuteStep());  // reaches 600: stops without drawing
    EXPECT_EQ(renderer.windowImage().copy(x, 586, 36, 14), renderer.picBack().copy(x, 586, 36, 14));
}

}  // namespace
}  // namespace quarrion::test
