// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The one rounded-square geometry that the bevel overlay, the block mask, the
// decorations and the block textures all share.
#pragma once

#include <QPoint>
#include <QRect>

namespace atlasgen {

// How finely a picture is drawn: k pixels of the detailed atlas to one pixel
// of the plain one. Shapes, shading and outlines are computed at the finer
// grid from plain-atlas coordinates, so at k = 1 every formula sees exactly
// the integer coordinates it always did.
struct Detail {
    int k = 1;
    // The plain-atlas coordinate of the centre of fine pixel i: exactly i at
    // k = 1, else between the centres of its plain pixel's neighbours.
    double At(int i) const { return (i + 0.5) / k - 0.5; }
    // The plain pixel that fine pixel i (>= 0) lies in.
    int Cell(int i) const { return i / k; }
    int Px(int n) const { return n * k; }
    QPoint Px(QPoint p) const { return p * k; }
    QRect Px(QRect r) const { return {r.x() * k, r.y() * k, r.width() * k, r.height() * k}; }
};

constexpr int TileSize = 50;
constexpr double CornerRadius = 11.0;
constexpr double RingWidth = 5.0;

// Signed distance from the centre of pixel (x, y) of a 50 x 50 tile to the
// outline of the rounded square: negative inside. Fractional coordinates
// are points between pixel centres.
double EdgeDistance(double x, double y);

enum class ShapePart { Corner, Ring, Inside };
ShapePart PartAt(double x, double y);

}  // namespace atlasgen
