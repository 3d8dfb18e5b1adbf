#include <gtest/gtest.h>

#include "model/session.h"
#include "render/layout.h"

namespace quarrion {
namespace {

struct LayoutCase {
    const char* name;
    int state, players, cols, rows, w, h;
    int blockSize, wellTop, wellLeft1, wellLeft2, panelTop, panelWidth, panelLeft1, panelLeft2;
    int compareLeft, compareTop, compareWidth;  // -1: not checked
};

TEST(CalculateLayout, SizesAndPositionsFollowTheClientArea) {
    const LayoutCase cases[] = {
        {"one player small", 1, 1, 12, 20, 600, 410, 19, 15, 186, -1, 23, 172, 11, -1, -1, -1, -1},
        {"two players small", 1, 2, 12, 20, 600, 410, 13, 97, 130, 314, 23, 116, 11, 473, 130, 37, 340},
        {"two players 1024x700", 1, 2, 12, 20, 1024, 700, 30, 72, 138, 526, 168, 124, 11, 889, 138, 25, 748},
        {"one player, panel capped", 1, 1, 10, 16, 1024, 700, 42, 14, 302, -1, 168, 240, 59, -1, -1, -1, -1},
        {"title screen", 0, 1, 12, 20, 600, 410, 7, 62, 90, -1, -1, -1, -1, -1, -1, -1, -1},
        {"title, large", 0, 2, 12, 20, 1920, 1080, 18, 166, 420, -1, -1, -1, -1, -1, -1, -1, -1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.GameState = static_cast<int16_t>(c.state);
        s.players.PlayerCount = static_cast<int16_t>(c.players);
        s.options.BoardCols = static_cast<int16_t>(c.cols);
        s.options.BoardRows = static_cast<int16_t>(c.rows);
        CalculateLayout(s, c.w, c.h);
        const Layout& l = s.layout;
        EXPECT_EQ(l.BlockSize, c.blockSize);
        EXPECT_EQ(l.WellTop, c.wellTop);
        EXPECT_EQ(l.WellLeft[1], c.wellLeft1);
        if (c.state == 0) continue;
        EXPECT_EQ(l.WellWidth, c.blockSize * c.cols);
        EXPECT_EQ(l.WellHeight, c.blockSize * c.rows);
        EXPECT_EQ(l.PanelTop, c.panelTop);
        EXPECT_EQ(l.PanelWidth, c.panelWidth);
        EXPECT_EQ(l.PanelLeft[1], c.panelLeft1);
        if (c.players == 1) continue;
        EXPECT_EQ(l.WellLeft[2], c.wellLeft2);
        EXPECT_EQ(l.PanelLeft[2], c.panelLeft2);
        EXPECT_EQ(l.PanelLeft[2] + l.PanelWidth, c.w - 11) << "right panel 11 pixels from the edge";
        EXPECT_EQ(l.CompareLeft, c.compareLeft);
        EXPECT_EQ(l.CompareTop, c.compareTop);
        EXPECT_EQ(l.CompareWidth, c.compareWidth);
    }
}

TEST(CalculateLayout, SwappingSidesMovesWellAndPanelTogether) {
    Session s;
    s.GameState = 1;
    s.players.PlayerCount = 2;
    CalculateLayout(s, 1024, 700);
    const Layout normal = s.layout;
    std::swap(s.players.LeftPlayer, s.players.RightPlayer);
    CalculateLayout(s, 1024, 700);
    EXPECT_EQ(s.layout.WellLeft[1], normal.WellLeft[2]);
    EXPECT_EQ(s.layout.WellLeft[2], normal.WellLeft[1]);
    EXPECT_EQ(s.layout.PanelLeft[1], normal.PanelLeft[2]);
    EXPECT_EQ(s.layout.PanelLeft[2], normal.PanelLeft[1]);
    EXPECT_EQ(s.layout.CompareLeft, normal.CompareLeft);

    // One player stands in the same place whichever side player 2 is set to.
    s.players.PlayerCount = 1;
    CalculateLayout(s, 1024, 700);
    const int swappedLeft = s.layout.WellLeft[1];
    std::swap(s.players.LeftPlayer, s.players.RightPlayer);
    CalculateLayout(s, 1024, 700);
    EXPECT_EQ(s.layout.WellLeft[1], swappedLeft);
    EXPECT_EQ(s.layout.WellLeft[1], (1024 - s.layout.WellWidth) / 2);
}

}  // namespace
}  // namespace quarrion
