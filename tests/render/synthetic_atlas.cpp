// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "synthetic_atlas.h"

#include <algorithm>
#include <cmath>

#include "render/atlas_map.h"

namespace quarrion::test {

namespace {

// The pixel centre must lie in the 50 x 50 square shrunk by inset and within radius of the nearest
// point of the inner rectangle; for (0,0) with inset 0 and radius 10 the centre (0.5,0.5) clamps
// to (10,10), about 13.4 away, so it is outside.
bool InRoundedSquare(int x, int y, double inset, double radius) {
    const double px = x + 0.5, py = y + 0.5;
    const double lo = inset, hi = 50 - inset;
    if (px < lo || px > hi || py < lo || py > hi) return false;
    const double cx = std::clamp(px, lo + radius, hi - radius);
    const double cy = std::clamp(py, lo + radius, hi - radius);
    return std::hypot(px - cx, py - cy) <= radius;
}

// colourAt gets coordinates relative to r, and each colour is made fully opaque.
void Fill(QImage& image, const QRect& r, auto colourAt) {
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) image.setPixel(r.x() + x, r.y() + y, colourAt(x, y) | 0xFF000000u);
}

}  // namespace

// Corner lies outside the outer rounded square, Ring between it and the inner one inset 4 with
// radius 6, and Inside within both.
MaskPart SyntheticMaskPart(int x, int y) {
    if (!InRoundedSquare(x, y, 0, 10)) return MaskPart::Corner;
    if (!InRoundedSquare(x, y, 4, 6)) return MaskPart::Ring;
    return MaskPart::Inside;
}

QRgb SyntheticBackground(int c, int x, int y) {
    // Colours vary with position, so misplaced or stretched drawing changes the pixels a test
    // reads.
    return qRgb(10 + 15 * c, (x * 5) % 250, (y * 5) % 250);
}

QRgb SyntheticBlockColour(int s, int k, int x, int y) {
    return qRgb(40 + 20 * s, 40 + 25 * k, 100 + (x + y) % 50);
}

// Valid only for i from 1 to 3, read at index i - 1.
QRgb SyntheticFixedBlock(int i) {
    static const QRgb colours[] = {qRgb(128, 128, 128), qRgb(220, 200, 0), qRgb(0, 0, 200)};
    return colours[i - 1];
}

// The diagonal splits the tile into light upper-left and dark lower-right.
QRgb SyntheticBevel(int x, int y) { return x + y < 49 ? qRgb(204, 204, 204) : qRgb(102, 102, 102); }

// A band in the top 6 rows, columns 3 to 46.
bool SyntheticDecorated(int x, int y) { return y < 6 && x >= 3 && x < 47; }

QImage SyntheticAtlas() {
    QImage a(atlas::Width, atlas::Height, QImage::Format_RGB32);
    // The black fill makes every area not drawn below read as zero.
    a.fill(Qt::black);
    Fill(a, atlas::BevelOverlay,
         [](int x, int y) { return SyntheticMaskPart(x, y) == MaskPart::Ring ? SyntheticBevel(x, y) : 0u; });
    // The mask is black only on the ring, and the overlay is nonzero only there, so And with the
    // mask followed by Xor with the overlay changes only the ring.
    Fill(a, atlas::BlockMask, [](int x, int y) { return SyntheticMaskPart(x, y) == MaskPart::Ring ? 0u : 0xFFFFFFu; });
    for (int i = 1; i <= 3; ++i) Fill(a, atlas::FixedBlock(i), [i](int, int) { return SyntheticFixedBlock(i); });
    for (int c = 0; c < 14; ++c) Fill(a, atlas::Background(c), [c](int x, int y) { return SyntheticBackground(c, x, y); });
    for (int s = 0; s < 6; ++s)
        for (int k = 0; k < 8; ++k)
            Fill(a, atlas::BlockColour(s, k), [s, k](int x, int y) { return SyntheticBlockColour(s, k, x, y); });

    // Pictures: a solid block of colour inset 4 pixels, with its mask.
    auto picture = [&](const QRect& pic, const QRect& mask, QRgb colour) {
        // The inset excludes a 4-pixel border on every side.
        auto inside = [&](int x, int y) { return x >= 4 && y >= 4 && x < pic.width() - 4 && y < pic.height() - 4; };
        Fill(a, pic, [&](int x, int y) { return inside(x, y) ? colour : 0u; });
        // The mask is black where the picture shows, and the picture is 0 elsewhere, so masking
        // then Xor leaves the border untouched.
        Fill(a, mask, [&](int x, int y) { return inside(x, y) ? 0u : 0xFFFFFFu; });
    };
    picture(atlas::GameOverPicture, atlas::GameOverMask, qRgb(255, 255, 255));
    picture(atlas::CompletionPicture, atlas::CompletionMask, qRgb(60, 60, 255));
    picture(atlas::Parachutist, atlas::ParachutistMask, qRgb(255, 0, 0));
    // Diagonal stripes appear where (x+y) mod 20 is below 4.
    Fill(a, atlas::CompletionTile, [](int x, int y) { return (x + y) % 20 < 4 ? qRgb(0, 0, 102) : 0u; });
    Fill(a, atlas::TopDecoration(1), [](int x, int y) { return SyntheticDecorated(x, y) ? qRgb(250, 250, 250) : 0u; });
    Fill(a, atlas::TopDecoration(2), [](int x, int y) { return SyntheticDecorated(x, y) ? qRgb(0, 200, 0) : 0u; });
    Fill(a, atlas::TopDecorationMask, [](int x, int y) { return SyntheticDecorated(x, y) ? 0u : 0xFFFFFFu; });
    // Title logo: a frame of code 1 (red 100) around one cell of code 4 (green 100).
    Fill(a, atlas::TitleLogo, [](int x, int y) {
        // The single green cell at (30,11) sits inside the red frame along the logo's outer edge.
        if (x == 30 && y == 11) return qRgb(0, 100, 0);
        return (x == 0 || y == 0 || x == 59 || y == 22) ? qRgb(100, 0, 0) : 0u;
    });
    return a;
}

}  // namespace quarrion::test
