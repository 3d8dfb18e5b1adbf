// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <limits>

#include "render/metrics.h"

namespace quarrion {
namespace {

// Px multiplies by the ratio and rounds halves away from zero: 22 x 1.25 = 27.5 gives 28, and -5 x
// 1.5 = -7.5 gives -8. Rectangles and sizes scale each component, so 526 x 1.5 = 789.
TEST(Metrics, WindowPixelsBecomeRoundedDevicePixels) {
    struct Case {
        double ratio;
        int in, out;
    } cases[] = {
        {1.0, 22, 22},  {1.0, -5, -5}, {2.0, 22, 44},  {2.0, 0, 0},    {1.25, 22, 28},  // 27.5 rounds up
        {1.25, 3, 4},   {1.5, 3, 5},   {1.5, 1, 2},    {1.5, 363, 545}, {1.75, 14, 25},  // 24.5 rounds up
        {1.75, 1, 2},   {1.5, -5, -8},  // -7.5 rounds away from zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Metrics{c.ratio}.Px(c.in), c.out) << c.in << " at " << c.ratio;
    }
    EXPECT_EQ(Metrics{1.5}.Px(QRect(526, 0, 52, 28)), QRect(789, 0, 78, 42));
    EXPECT_EQ(Metrics{2.0}.Px(QSize(36, 100)), QSize(72, 200));
}

// SaneRatio turns zero, negative, NaN and infinite ratios into 1, and keeps a finite positive
// ratio such as 1.75.
TEST(Metrics, RatiosNoScreenHasCountAsOne) {
    EXPECT_EQ(SaneRatio(0.0), 1.0);
    EXPECT_EQ(SaneRatio(-2.0), 1.0);
    EXPECT_EQ(SaneRatio(std::numeric_limits<double>::quiet_NaN()), 1.0);
    EXPECT_EQ(SaneRatio(std::numeric_limits<double>::infinity()), 1.0);
    EXPECT_EQ(SaneRatio(1.75), 1.75);
}

}  // namespace
}  // namespace quarrion
