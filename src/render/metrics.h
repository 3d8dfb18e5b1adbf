// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game draws in device pixels. Its fixed pixel amounts (gaps, panel
// rows, text sizes, picture places) are given for a ratio of 1 and pass
// through Px once to become device pixels.
#pragma once

#include <QRect>
#include <cmath>

namespace quarrion {

struct Metrics {
    // Device pixels per window pixel; 1 on a screen that is not scaled.
    double ratio = 1.0;

    // n window pixels in device pixels, rounded to the nearest (halves away
    // from zero). At a ratio of 1 it is n itself.
    int Px(int n) const { return ratio == 1.0 ? n : static_cast<int>(std::lround(n * ratio)); }
    QRect Px(const QRect& r) const { return {Px(r.x()), Px(r.y()), Px(r.width()), Px(r.height())}; }
    QSize Px(const QSize& s) const { return {Px(s.width()), Px(s.height())}; }
};

// A ratio no screen reports (zero, negative, not a number) counts as 1.
inline double SaneRatio(double ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0; }

}  // namespace quarrion
