// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "case_names.h"

#include "model/session.h"
#include "render/layout.h"

namespace quarrion {
namespace {

// Marks expectations that a case leaves unset. They are only read past the early returns for title
// screens and for one player, so a case that gets that far must set them.
constexpr int NotChecked = -1;

// The defaults describe a running one-player game on a 12 x 20 board; each case overrides only
// what differs.
struct LayoutCase {
    const char* name;
    GameState state = GameState::Running;
    int players = 1, cols = 12, rows = 20, w = 0, h = 0;
    int blockSize = 0, wellTop = 0, wellLeft1 = 0;
    int wellLeft2 = NotChecked, panelTop = NotChecked, panelWidth = NotChecked, panelLeft1 = NotChecked,
        panelLeft2 = NotChecked;
    int compareLeft = NotChecked, compareTop = NotChecked, compareWidth = NotChecked;
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class CalculateLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CalculateLayoutTest, SizesAndPositionsFollowTheClientArea) {
    const LayoutCase& c = GetParam();
    Session s;
    s.GameState = c.state;
    s.players.PlayerCount = c.players;
    s.options.BoardCols = c.cols;
    s.options.BoardRows = c.rows;
    Layout l;
    CalculateLayout(l, s, c.w, c.h);
    EXPECT_EQ(l.BlockSize, c.blockSize);
    EXPECT_EQ(l.WellTop, c.wellTop);
    EXPECT_EQ(l.Well(1).WellLeft, c.wellLeft1);
    // On the title screen only the block size, the well top and the first well's left edge are
    // compared.
    if (c.state == GameState::Title) return;  // the title screen sets no more
    // The well is the board measured in whole blocks: in the first case 19 x 12 = 228 wide and 19
    // x 20 = 380 high.
    EXPECT_EQ(l.WellWidth, c.blockSize * c.cols);
    EXPECT_EQ(l.WellHeight, c.blockSize * c.rows);
    EXPECT_EQ(l.PanelTop, c.panelTop);
    EXPECT_EQ(l.PanelWidth, c.panelWidth);
    EXPECT_EQ(l.Well(1).PanelLeft, c.panelLeft1);
    if (c.players == 1) return;
    EXPECT_EQ(l.Well(2).WellLeft, c.wellLeft2);
    EXPECT_EQ(l.Well(2).PanelLeft, c.panelLeft2);
    // At 1024 wide: 889 + 124 = 1013, which is 1024 - 11.
    EXPECT_EQ(l.Well(2).PanelLeft + l.PanelWidth, c.w - 11) << "right panel 11 pixels from the edge";
    EXPECT_EQ(l.CompareLeft, c.compareLeft);
    EXPECT_EQ(l.CompareTop, c.compareTop);
    EXPECT_EQ(l.CompareWidth, c.compareWidth);
}

// In the one-player cases the well is centred: 600 - 228 = 372, halved to 186 on the left, and 410
// - 380 = 30, halved to 15 on top. With two players the comparison strip runs from the left well's
// left edge to the right well's right edge: 138 to 526 + 360 = 886, so 748 wide.
INSTANTIATE_TEST_SUITE_P(
    Screens, CalculateLayoutTest,
    ::testing::Values(
        LayoutCase{.name = "one player small", .w = 600, .h = 410, .blockSize = 19, .wellTop = 15, .wellLeft1 = 186,
                   .panelTop = 23, .panelWidth = 172, .panelLeft1 = 11},
        LayoutCase{.name = "two players small", .players = 2, .w = 600, .h = 410, .blockSize = 13, .wellTop = 97,
                   .wellLeft1 = 130, .wellLeft2 = 314, .panelTop = 23, .panelWidth = 116, .panelLeft1 = 11,
                   .panelLeft2 = 473, .compareLeft = 130, .compareTop = 37, .compareWidth = 340},
        LayoutCase{.name = "two players 1024x700", .players = 2, .w = 1024, .h = 700, .blockSize = 30, .wellTop = 72,
                   .wellLeft1 = 138, .wellLeft2 = 526, .panelTop = 168, .panelWidth = 124, .panelLeft1 = 11,
                   .panelLeft2 = 889, .compareLeft = 138, .compareTop = 25, .compareWidth = 748},
        LayoutCase{.name = "one player, panel capped", .cols = 10, .rows = 16, .w = 1024, .h = 700, .blockSize = 42,
                   .wellTop = 14, .wellLeft1 = 302, .panelTop = 168, .panelWidth = 240, .panelLeft1 = 59},
        LayoutCase{.name = "title screen", .state = GameState::Title, .w = 600, .h = 410, .blockSize = 7,
                   .wellTop = 62, .wellLeft1 = 90},
        LayoutCase{.name = "title, large", .state = GameState::Title, .players = 2, .w = 1920, .h = 1080,
                   .blockSize = 18, .wellTop = 166, .wellLeft1 = 420}),
    test::CaseName<LayoutCase>);

// A 1024 x 700 window on a scaled screen: the layout of its device pixels
// is that of the unscaled window times the ratio, give or take the rounding
// of halves.
TEST(CalculateLayout, ScaledScreensLayOutTheirDevicePixels) {
    // Expected values that are plain Layout fields go into a Layout; the per-player left edges
    // live on Well(p) and are listed separately.
    struct Case {
        double ratio;
        Layout expected;
        int wellLeft1, wellLeft2, panelLeft1, panelLeft2;
    } cases[] = {
        {2.0, {.BlockSize = 60, .WellTop = 144, .WellWidth = 720, .WellHeight = 1200, .PanelTop = 337,
               .PanelWidth = 248, .CompareLeft = 276, .CompareTop = 50, .CompareWidth = 1496},
         276, 1052, 22, 1778},
        {1.5, {.BlockSize = 45, .WellTop = 108, .WellWidth = 540, .WellHeight = 900, .PanelTop = 252,
               .PanelWidth = 186, .CompareLeft = 207, .CompareTop = 37, .CompareWidth = 1122},
         207, 789, 16, 1334},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        Session s;
        s.GameState = GameState::Running;
        s.players.PlayerCount = 2;
        Layout l;
        // Px turns the 1024 x 700 window into device pixels, 2048 x 1400 at a ratio of 2 and 1536
        // x 1050 at 1.5, and the same metrics are passed to the layout. For example, PanelTop 168
        // doubles to 336 but comes out as 337.
        const Metrics m{c.ratio};
        CalculateLayout(l, s, m.Px(1024), m.Px(700), m);
        const Layout& e = c.expected;
        EXPECT_EQ(l.BlockSize, e.BlockSize);
        EXPECT_EQ(l.WellTop, e.WellTop);
        EXPECT_EQ(l.WellWidth, e.WellWidth);
        EXPECT_EQ(l.WellHeight, e.WellHeight);
        EXPECT_EQ(l.PanelTop, e.PanelTop);
        EXPECT_EQ(l.PanelWidth, e.PanelWidth);
        EXPECT_EQ(l.CompareLeft, e.CompareLeft);
        EXPECT_EQ(l.CompareTop, e.CompareTop);
        EXPECT_EQ(l.CompareWidth, e.CompareWidth);
        EXPECT_EQ(l.Well(1).WellLeft, c.wellLeft1);
        EXPECT_EQ(l.Well(2).WellLeft, c.wellLeft2);
        EXPECT_EQ(l.Well(1).PanelLeft, c.panelLeft1);
        EXPECT_EQ(l.Well(2).PanelLeft, c.panelLeft2);
    }
}

// Exchanging the left and right player moves each player's well and panel together to the other
// side, while the comparison strip stays where it is.
TEST(CalculateLayout, SwappingSidesMovesWellAndPanelTogether) {
    Session s;
    s.GameState = GameState::Running;
    s.players.PlayerCount = 2;
    Layout normal, swapped;
    CalculateLayout(normal, s, 1024, 700);
    std::swap(s.players.LeftPlayer, s.players.RightPlayer);
    CalculateLayout(swapped, s, 1024, 700);
    EXPECT_EQ(swapped.Well(1).WellLeft, normal.Well(2).WellLeft);
    EXPECT_EQ(swapped.Well(2).WellLeft, normal.Well(1).WellLeft);
    EXPECT_EQ(swapped.Well(1).PanelLeft, normal.Well(2).PanelLeft);
    EXPECT_EQ(swapped.Well(2).PanelLeft, normal.Well(1).PanelLeft);
    EXPECT_EQ(swapped.CompareLeft, normal.CompareLeft);
}

// With one player, the single well is centred at (1024 - WellWidth) / 2 whichever side the player
// is on.
TEST(CalculateLayout, OnePlayerStandsInTheMiddleOnEitherSide) {
    Session s;
    s.GameState = GameState::Running;
    Layout first, second;
    CalculateLayout(first, s, 1024, 700);
    std::swap(s.players.LeftPlayer, s.players.RightPlayer);
    CalculateLayout(second, s, 1024, 700);
    EXPECT_EQ(second.Well(1).WellLeft, first.Well(1).WellLeft);
    EXPECT_EQ(second.Well(1).WellLeft, (1024 - second.WellWidth) / 2);
}

}  // namespace
}  // namespace quarrion
