// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shape.h"

#include <algorithm>
#include <cmath>

namespace atlasgen {

double EdgeDistance(double x, double y) {
    const double half = TileSize / 2.0;
    // The +0.5 measures from pixel centres, putting the tile's centre at 25, between pixels 24 and
    // 25, so the shape is symmetric.
    const double qx = std::fabs(x + 0.5 - half) - (half - CornerRadius);
    const double qy = std::fabs(y + 0.5 - half) - (half - CornerRadius);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    // For pixel (25, 0), qx = -13.5 and qy = 10.5, giving 10.5 - 11 = -0.5, just inside the
    // outline.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - CornerRadius;
}

ShapePart PartAt(double x, double y) {
    const double d = EdgeDistance(x, y);
    if (d > 0) return ShapePart::Corner;
    // Distances in (-5, 0] form the ring; anything deeper is inside.
    if (d > -RingWidth) return ShapePart::Ring;
    return ShapePart::Inside;
}

}  // namespace atlasgen
