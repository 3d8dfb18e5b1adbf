// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Snow and grass for block tops (one shared outline), and the parachutist.
#include <cmath>
#include <vector>

#include "atlas.h"
#include "noise.h"
#include "ramp.h"
#include "shape.h"

namespace atlasgen {

namespace {

constexpr int DecoW = 50, DecoH = 21;

struct Spike {
    double centre, length, halfWidth;
};
constexpr Spike Spikes[] = {{6.5, 6, 2.2},   {12.5, 11, 2.6}, {18.0, 5, 1.8}, {24.5, 14, 3.0},
                            {30.5, 7, 2.0},  {36.0, 10, 2.4}, {42.0, 5, 2.0}, {44.5, 8, 1.8}};

// Rows covered in column x: a wavy cap with tapering points hanging below.
double CapDepth(double x) { return 5.0 + 1.2 * Wave(x / 25.0 + 0.15) + 0.6 * Wave(x / 7.0); }

double Depth(double x) {
    const double cap = CapDepth(x);
    double depth = cap;
    for (const Spike& s : Spikes) {
        const double off = std::fabs(x + 0.5 - s.centre) / s.halfWidth;
        if (off < 1) depth = std::max(depth, cap + s.length * (1 - off * off));
    }
    return std::min(depth, static_cast<double>(DecoH));
}

bool InOutline(double x, double y) { return y < Depth(x) && EdgeDistance(x, y) <= 0; }

void DrawSnow(Canvas& atlas, QPoint at, const Detail& d) {
    Palette& p = atlas.Colours();
    const Ramp snow(p, {Rgb(150, 172, 205), Rgb(215, 228, 245), Rgb(255, 255, 255)}, 4);
    const Ramp ice(p, {Rgb(120, 170, 215), Rgb(190, 228, 250), Rgb(240, 250, 255)}, 3);
    const double step = 1.0 / d.k;  // one fine pixel
    for (int fy = 0; fy < d.Px(DecoH); ++fy)
        for (int fx = 0; fx < d.Px(DecoW); ++fx) {
            const double x = d.At(fx), y = d.At(fy);
            if (!InOutline(x, y)) continue;
            const double cap = CapDepth(x);
            uint8_t c;
            if (y < cap) {
                // Soft drift: bright on top, blue shadow towards its lower edge.
                const double lift = Fbm(x / 50.0, y / 21.0 * 0.42, 5, 2, 41);
                double t = 1.0 - (y / cap) * 0.9 + (lift - 0.5) * 0.5;
                if (y + 1 >= cap) t = 0.15;
                c = snow.Pick(t, Bayer(fx, fy), 0.7);
            } else {
                // Icicle: lit on its left, darker towards the tip.
                const bool left = !InOutline(x - step, y), right = !InOutline(x + step, y);
                const double tip = (y - cap) / (Depth(x) - cap + 0.01);
                c = ice.Entry(left ? 2 : (right || tip > 0.75 ? 0 : 1));
            }
            atlas.Set(at.x() + fx, at.y() + fy, c);
        }
}

void DrawGrass(Canvas& atlas, QPoint at, const Detail& d) {
    Palette& p = atlas.Colours();
    const Ramp grass(p, {Rgb(18, 62, 14), Rgb(52, 130, 30), Rgb(150, 210, 70)}, 5);
    const double step = 1.0 / d.k;
    for (int fy = 0; fy < d.Px(DecoH); ++fy)
        for (int fx = 0; fx < d.Px(DecoW); ++fx) {
            const double x = d.At(fx), y = d.At(fy);
            if (!InOutline(x, y)) continue;
            const double cap = CapDepth(x);
            // Blades: each column its own brightness, streaked downwards.
            const double blade = Hash01(static_cast<uint32_t>(fx), 7, 3);
            double t;
            if (y < cap) {
                t = 0.85 - y / cap * 0.5 + (blade - 0.5) * 0.5;
                if (y + 1 >= cap) t = 0.1;
            } else {
                const bool edge = !InOutline(x - step, y) || !InOutline(x + step, y);
                t = edge ? 0.2 : 0.55 + (blade - 0.5) * 0.4 - (y - cap) / 40.0;
            }
            atlas.Set(at.x() + fx, at.y() + fy, grass.Pick(t, Bayer(fx, fy), 0.6));
        }
}

void DrawDecorationMask(Canvas& atlas, QPoint at, const Detail& d) {
    for (int fy = 0; fy < d.Px(DecoH); ++fy)
        for (int fx = 0; fx < d.Px(DecoW); ++fx)
            atlas.SetRgb(at.x() + fx, at.y() + fy, InOutline(d.At(fx), d.At(fy)) ? Rgb(0, 0, 0) : Rgb(255, 255, 255));
}

}  // namespace

void DrawDecorations(Canvas& atlas, const Detail& d) {
    DrawSnow(atlas, d.Px(atlas::TopDecoration(1).topLeft()), d);
    DrawGrass(atlas, d.Px(atlas::TopDecoration(2).topLeft()), d);
    DrawDecorationMask(atlas, d.Px(atlas::TopDecorationMask.topLeft()), d);
}

namespace {

enum class Part { None, Canopy, Line, Figure };

// The parachutist as a picture of parts, so the outline can follow the
// canopy and the figure but not the thin lines. Its pixels are the fine
// pixels of the detail it is drawn at.
struct Figure {
    explicit Figure(const Detail& detail)
        : d(detail), w(detail.Px(36)), h(detail.Px(100)), part(static_cast<std::size_t>(w * h), Part::None),
          colour(static_cast<std::size_t>(w * h), 0) {}
    Detail d;
    int w, h;
    std::vector<Part> part;
    std::vector<QRgb> colour;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Part PartAt(int x, int y) const { return part[static_cast<std::size_t>(y * w + x)]; }
    void Put(int x, int y, Part p, QRgb c) {
        if (!Inside(x, y)) return;
        part[static_cast<std::size_t>(y * w + x)] = p;
        colour[static_cast<std::size_t>(y * w + x)] = c;
    }
};

// A line between two points in plain-atlas coordinates, half a plain pixel
// wide (one pixel in the plain atlas), so it stays a thin cord.
void Line(Figure& f, double x0, double y0, double x1, double y1, QRgb c) {
    const int k = f.d.k, width = (k + 1) / 2;
    const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) * k);
    for (int i = 0; i <= steps; ++i) {
        const double t = steps ? static_cast<double>(i) / steps : 0;
        const int x = static_cast<int>(std::floor((x0 + (x1 - x0) * t + 0.5) * k));
        const int y = static_cast<int>(std::floor((y0 + (y1 - y0) * t + 0.5) * k));
        for (int j = 0; j < width; ++j)
            for (int w = 0; w < width; ++w)
                if (f.Inside(x + w, y + j) && f.PartAt(x + w, y + j) == Part::None) f.Put(x + w, y + j, Part::Line, c);
    }
}

void FillRect(Figure& f, int x, int y, int w, int h, QRgb c) {
    for (int j = f.d.Px(y); j < f.d.Px(y + h); ++j)
        for (int i = f.d.Px(x); i < f.d.Px(x + w); ++i) f.Put(i, j, Part::Figure, c);
}

}  // namespace

void DrawParachutist(Canvas& atlas, const Inks& inks, const Detail& d) {
    Figure f(d);
    // Canopy: a dome of red and white panels, lit from the upper left.
    const QRgb red[3] = {inks.hue[2].Colour(1), inks.hue[2].Colour(2), inks.hue[2].Colour(3)};
    const QRgb white[3] = {inks.hue[6].Colour(2), inks.hue[6].Colour(3), Rgb(255, 255, 255)};
    for (int fy = d.Px(2); fy < d.Px(31); ++fy)
        for (int fx = d.Px(1); fx < d.Px(35); ++fx) {
            const double x = d.At(fx), y = d.At(fy);
            const double dx = (x + 0.5 - 18) / 16.5, dy = (y + 0.5 - 26) / 23.0;
            if (dy > 0 || dx * dx + dy * dy > 1) continue;
            // Scalloped hem between the panel seams.
            const double panelPos = (x + 0.5 - 18) / (1.05 - dy * 0.3) / 16.5 * 3.5 + 3.5;
            const int panel = static_cast<int>(std::floor(panelPos));
            const double within = panelPos - panel;
            const double hem = 26 - 2.5 * (1 - (2 * within - 1) * (2 * within - 1));
            if (y + 0.5 > hem + 0.5) continue;
            const int light = (dx + dy < -0.9) ? 2 : (dx - dy * 0.3 > 0.55 || y > hem - 2 ? 0 : 1);
            f.Put(fx, fy, Part::Canopy, panel % 2 ? white[light] : red[light]);
        }
    // Suspension lines to the harness.
    const QRgb cord = Rgb(204, 204, 204);
    for (double x : {2.5, 9.5, 26.5, 33.5}) Line(f, x, 25, 18 + (x < 18 ? -1.5 : 1.5), 62, cord);
    // The figure: arms up to the risers, a blue suit, boots.
    const QRgb skin = inks.hue[7].Colour(3), suit = inks.hue[0].Colour(2), suitDark = inks.hue[0].Colour(1);
    const QRgb helmet = inks.hue[5].Colour(2), boot = Rgb(51, 51, 51);
    FillRect(f, 14, 62, 2, 8, suit);
    FillRect(f, 20, 62, 2, 8, suit);
    FillRect(f, 14, 61, 2, 1, skin);
    FillRect(f, 20, 61, 2, 1, skin);
    // The head: a round helmet over the face.
    for (int fy = d.Px(64); fy < d.Px(71); ++fy)
        for (int fx = d.Px(15); fx < d.Px(21); ++fx) {
            const double dx = d.At(fx) + 0.5 - 18, dy = d.At(fy) + 0.5 - 67.5;
            if (dx * dx + dy * dy <= 9.5) f.Put(fx, fy, Part::Figure, d.Cell(fy) < 67 ? helmet : skin);
        }
    FillRect(f, 15, 71, 6, 12, suit);
    FillRect(f, 19, 71, 2, 12, suitDark);
    FillRect(f, 15, 81, 6, 1, boot);
    FillRect(f, 15, 83, 2, 10, suit);
    FillRect(f, 19, 83, 2, 10, suitDark);
    FillRect(f, 14, 93, 3, 3, boot);
    FillRect(f, 19, 93, 3, 3, boot);

    // The mask also covers a dark outline, one plain pixel wide, around the
    // canopy and the figure (the atlas is black where nothing is drawn).
    const QPoint at = d.Px(atlas::Parachutist.topLeft()), maskAt = d.Px(atlas::ParachutistMask.topLeft());
    const int reach = d.k;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            bool outline = false;
            if (f.PartAt(x, y) == Part::None)
                for (int dy = -reach; dy <= reach && !outline; ++dy)
                    for (int dx = -reach; dx <= reach && !outline; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (f.Inside(nx, ny) && (f.PartAt(nx, ny) == Part::Canopy || f.PartAt(nx, ny) == Part::Figure))
                            outline = true;
                    }
            const bool drawn = f.PartAt(x, y) != Part::None;
            if (drawn) atlas.SetRgb(at.x() + x, at.y() + y, f.colour[static_cast<std::size_t>(y * f.w + x)]);
            atlas.SetRgb(maskAt.x() + x, maskAt.y() + y, drawn || outline ? Rgb(0, 0, 0) : Rgb(255, 255, 255));
        }
}

}  // namespace atlasgen
