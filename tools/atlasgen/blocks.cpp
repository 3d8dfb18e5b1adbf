// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The six block styles, eight colours each. Only the inside of the ring
// shows in the game, but every tile is filled edge to edge.
#include <cmath>
#include <functional>

#include "atlas.h"
#include "noise.h"
#include "ramp.h"
#include "shape.h"

namespace atlasgen {

namespace {

// The shade of the tile at plain-atlas coordinate (x, y), drawn into fine
// pixel (fx, fy); per-pixel grain and dither follow the fine pixels.
using Shader = std::function<uint8_t(double x, double y, int fx, int fy)>;

void Fill(Canvas& atlas, const Detail& d, int style, int colour, const Shader& shader) {
    const QPoint at = d.Px(atlas::BlockColour(style, colour).topLeft());
    for (int fy = 0; fy < d.Px(50); ++fy)
        for (int fx = 0; fx < d.Px(50); ++fx) atlas.Set(at.x() + fx, at.y() + fy, shader(d.At(fx), d.At(fy), fx, fy));
}

double S(double x) { return x / 50.0; }

// Soft light from the upper left across the face of a block.
double FaceLight(double x, double y) { return -(x + y - 49) / 98.0; }

// A value that repeats every three pixels, given at the three pixel centres
// and interpolated between them.
double Thread(double pos, const double (&at)[3]) {
    const double f = pos - 3 * std::floor(pos / 3);
    const int i = static_cast<int>(std::floor(f));
    const double t = f - i;
    return at[i % 3] + (at[(i + 1) % 3] - at[i % 3]) * t;
}

uint32_t Seed(int style, int colour) { return static_cast<uint32_t>(1000 + style * 37 + colour * 11); }

void Powder(Canvas& atlas, const Detail& d, const Inks& inks) {
    for (int k = 0; k < 8; ++k) {
        const Ramp& ramp = inks.hue[static_cast<std::size_t>(k)];
        const uint32_t seed = Seed(0, k);
        Fill(atlas, d, 0, k, [&](double x, double y, int fx, int fy) {
            const double speck = Hash01(static_cast<uint32_t>(fx), static_cast<uint32_t>(fy), seed) - 0.5;
            const double cloud = Fbm(S(x), S(y), 4, 3, seed) - 0.5;
            const double shade = 0.52 + 0.28 * FaceLight(x, y) + 0.12 * cloud + 0.22 * speck;
            return ramp.Pick(shade, Grain(fx, fy, seed + 1), 1.0);
        });
    }
}

void Ice(Canvas& atlas, const Detail& d) {
    Palette& p = atlas.Colours();
    const Ramp ramps[7] = {
        Ramp(p, {Rgb(96, 160, 184), Rgb(196, 238, 248), Rgb(248, 255, 255)}, 4),
        Ramp(p, {Rgb(16, 120, 156), Rgb(84, 204, 228), Rgb(214, 252, 255)}, 4),
        Ramp(p, {Rgb(52, 100, 196), Rgb(126, 176, 244), Rgb(228, 238, 255)}, 4),
        Ramp(p, {Rgb(72, 104, 114), Rgb(146, 178, 184), Rgb(228, 240, 240)}, 4),
        Ramp(p, {Rgb(18, 44, 150), Rgb(68, 108, 222), Rgb(196, 212, 255)}, 4),
        Ramp(p, {Rgb(66, 36, 140), Rgb(140, 100, 222), Rgb(226, 212, 255)}, 4),
        Ramp(p, {Rgb(118, 98, 168), Rgb(190, 170, 232), Rgb(246, 240, 255)}, 4),
    };
    static constexpr int rampOf[8] = {0, 1, 2, 3, 4, 5, 0, 6};
    for (int k = 0; k < 8; ++k) {
        const Ramp& ramp = ramps[rampOf[k]];
        const uint32_t seed = Seed(1, k);
        Fill(atlas, d, 1, k, [&](double x, double y, int fx, int fy) {
            const double s = S(x), t = S(y);
            // Marble veins: the zero lines of a turbulent wave.
            const double turb = Turbulence(s, t, 2, 4, seed);
            const double vein = 1 - Smooth(std::fabs(Wave(s * 1.5 + t + 1.6 * turb)) / 0.18);
            const double frost = Fbm(s, t, 5, 3, seed + 2) - 0.5;
            double shade = 0.35 + 0.25 * FaceLight(x, y) + 0.2 * frost + 0.6 * vein;
            // A glint near the upper left, like light on a polished surface.
            const double gx = x - 15, gy = y - 14;
            if (gx * gx + gy * gy * 3 < 20 && gx + gy < 2) shade = 1.0;
            return ramp.Pick(shade, Bayer(fx, fy), 0.9);
        });
    }
}

void Fabric(Canvas& atlas, const Detail& d, const Inks& inks) {
    for (int k = 0; k < 8; ++k) {
        const Ramp& ramp = inks.hue[static_cast<std::size_t>(k)];
        const uint32_t seed = Seed(2, k);
        Fill(atlas, d, 2, k, [&](double x, double y, int fx, int fy) {
            // Plain weave of 3-pixel threads: warp over weft on alternate
            // squares. Across a thread: lit middle, dark far edge; along it,
            // a dip where it passes under the crossing thread.
            static constexpr double acrossShade[3] = {0.02, 0.18, -0.16};
            static constexpr double alongShade[3] = {-0.06, 0, 0};
            const int cx = static_cast<int>(std::floor((x + 0.5) / 3)), cy = static_cast<int>(std::floor((y + 0.5) / 3));
            const bool warpOnTop = ((cx + cy) % 2 + 2) % 2 == 0;
            const double across = warpOnTop ? x : y;
            const double along = warpOnTop ? y : x;
            double shade = 0.45 + 0.25 * FaceLight(x, y);
            shade += Thread(across, acrossShade);
            shade += Thread(along, alongShade);
            shade += 0.1 * (Hash01(static_cast<uint32_t>(warpOnTop ? cx : cy), warpOnTop ? 1u : 2u, seed) - 0.5);
            return ramp.Pick(shade, Grain(fx, fy, seed), 0.5);
        });
    }
}

// Height of the pressed-in motif of a wax block, 0 outside, 1 on top.
double Motif(int kind, double x, double y) {
    const double dx = x - 25, dy = y - 25;
    switch (kind % 4) {
        case 0: return Smooth((11 - std::sqrt(dx * dx + dy * dy)) / 2.5);
        case 1: return Smooth((12 - std::fabs(dx) - std::fabs(dy)) / 2.5);
        case 2: return Smooth((9 - std::max(std::fabs(dx), std::fabs(dy))) / 2.5);
        default: {
            const double bar = std::min(std::max(std::fabs(dx) - 3.5, std::fabs(dy) - 11),
                                        std::max(std::fabs(dy) - 3.5, std::fabs(dx) - 11));
            return Smooth(-bar / 2.0);
        }
    }
}

void Wax(Canvas& atlas, const Detail& d, const Inks& inks) {
    for (int k = 0; k < 8; ++k) {
        const Ramp& ramp = inks.hue[static_cast<std::size_t>(k)];
        const uint32_t seed = Seed(3, k);
        Fill(atlas, d, 3, k, [&](double x, double y, int fx, int fy) {
            const double cx = x + 0.5, cy = y + 0.5;
            // Embossing: the slope of the motif towards a light above and to
            // the left, so that edges of every direction catch some of it.
            const double slope = Motif(k, cx - 0.6, cy - 1.2) - Motif(k, cx + 0.6, cy + 1.2);
            const double body = Fbm(S(x), S(y), 3, 2, seed) - 0.5;
            double shade = 0.5 + 0.2 * FaceLight(x, y) + 0.1 * body - 0.7 * slope;
            shade += 0.08 * Motif(k, cx, cy);
            return ramp.Pick(shade, Bayer(fx, fy), 0.7);
        });
    }
}

void Vapour(Canvas& atlas, const Detail& d) {
    Palette& p = atlas.Colours();
    const Ramp ramps[8] = {
        Ramp(p, {Rgb(56, 32, 14), Rgb(130, 80, 40), Rgb(196, 146, 94)}, 4),
        Ramp(p, {Rgb(56, 58, 14), Rgb(120, 124, 40), Rgb(188, 190, 104)}, 4),
        Ramp(p, {Rgb(76, 24, 16), Rgb(150, 60, 40), Rgb(210, 124, 98)}, 4),
        Ramp(p, {Rgb(96, 86, 48), Rgb(170, 158, 100), Rgb(230, 220, 168)}, 4),
        Ramp(p, {Rgb(56, 86, 10), Rgb(130, 170, 40), Rgb(204, 232, 124)}, 4),
        Ramp(p, {Rgb(116, 28, 0), Rgb(214, 80, 30), Rgb(255, 164, 114)}, 4),
        Ramp(p, {Rgb(58, 58, 56), Rgb(126, 126, 120), Rgb(198, 198, 192)}, 4),
        Ramp(p, {Rgb(116, 58, 0), Rgb(210, 120, 30), Rgb(252, 194, 114)}, 4),
    };
    for (int k = 0; k < 8; ++k) {
        const uint32_t seed = Seed(4, k);
        Fill(atlas, d, 4, k, [&](double x, double y, int fx, int fy) {
            const double s = S(x), t = S(y);
            const double warp = GradientFbm(s, t, 2, 2, seed + 3);
            const double mottle = Fbm(s + 0.15 * warp, t - 0.15 * warp, 3, 5, seed);
            const double shade = 0.15 + 0.9 * Smooth(mottle * 1.5 - 0.25) + 0.15 * FaceLight(x, y);
            return ramps[k].Pick(shade, Grain(fx, fy, seed), 0.8);
        });
    }
}

void Rainbow(Canvas& atlas, const Detail& d, const Inks& inks) {
    // Hues in spectral order: red, orange, yellow, green, light blue, blue, purple.
    static constexpr int spectrum[7] = {2, 7, 5, 1, 3, 0, 4};
    for (int k = 0; k < 8; ++k) {
        const uint32_t seed = Seed(5, k);
        Fill(atlas, d, 5, k, [&](double x, double y, int fx, int fy) {
            const double s = S(x), t = S(y);
            const double warp = GradientFbm(s, t, 2, 3, seed + 5);
            const double hue = Fract(Fbm(s + 0.25 * warp, t, 2, 3, seed) * 1.6 + k / 8.0);
            const int band = static_cast<int>(std::floor(hue * 7 + (Bayer(fx, fy) - 0.5) * 0.5)) % 7;
            const Ramp& ramp = inks.hue[static_cast<std::size_t>(spectrum[(band + 7) % 7])];
            const double shade = 0.45 + 0.25 * FaceLight(x, y) + 0.35 * (Fbm(s, t, 4, 3, seed + 9) - 0.5);
            return ramp.Pick(shade, Grain(fx, fy, seed), 0.8);
        });
    }
}

}  // namespace

void DrawBlockStyles(Canvas& atlas, const Inks& inks, const Detail& d) {
    Powder(atlas, d, inks);
    Ice(atlas, d);
    Fabric(atlas, d, inks);
    Wax(atlas, d, inks);
    Vapour(atlas, d);
    Rainbow(atlas, d, inks);
}

}  // namespace atlasgen
