// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "noise.h"

#include <cmath>
#include <initializer_list>

namespace atlasgen {

// Folds the four words into the state one at a time, running a multiply and xor-shift finaliser
// after each so that a change in any input spreads over all 32 bits; the order of the arguments
// matters.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t h = 0x9E3779B9u;
    for (uint32_t v : {a, b, c, d}) {
        h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
    }
    return h;
}

double Hash01(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Keeps the top 24 bits over 2^24, so the largest result is (2^24 - 1) / 2^24, just below 1.
    return (Hash(a, b, c, d) >> 8) / 16777216.0;
}

double Fract(double t) { return t - std::floor(t); }
double Clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
double Smooth(double t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
double Mix(double a, double b, double t) { return a + (b - a) * t; }

double Wave(double t) {
    // Reduce to x in [-0.5, 0.5) turns, then a Taylor series in 2 pi x on
    // [-pi/2, pi/2] after folding.
    double x = Fract(t + 0.5) - 0.5;
    // Folding uses sin(pi - a) = sin(a) to bring |x| within a quarter turn, where the series is
    // accurate; t = 0.3 gives x = 0.3, folded to 0.2.
    if (x > 0.25) x = 0.5 - x;
    if (x < -0.25) x = -0.5 - x;
    const double a = x * 6.283185307179586;
    const double a2 = a * a;
    return a * (1 - a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72 * (1 - a2 / 110)))));
}

namespace {

// Gives a remainder in [0, period) for negative i too: Wrap(-1, 8) = 7, so the cell left of 0
// repeats the last one.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

double Lattice(int i, int j, int period, uint32_t seed) {
    // Hashing the wrapped corner makes i and i + period give the same value, so the noise tiles.
    return Hash01(static_cast<uint32_t>(Wrap(i, period)), static_cast<uint32_t>(Wrap(j, period)), seed);
}

// 6t^5 - 15t^4 + 10t^3 has zero first and second derivatives at 0 and 1, so cells join without
// creases.
double Quintic(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double GradDot(int i, int j, int period, uint32_t seed, double dx, double dy) {
    // The fourth word, 77, keeps the gradient choice apart from the value lattice of the same
    // seed.
    const uint32_t h = Hash(static_cast<uint32_t>(Wrap(i, period)), static_cast<uint32_t>(Wrap(j, period)), seed, 77);
    // Sixteen gradient directions spread around the circle.
    static constexpr double gx[16] = {1, 0.9239, 0.7071, 0.3827, 0, -0.3827, -0.7071, -0.9239,
                                      -1, -0.9239, -0.7071, -0.3827, 0, 0.3827, 0.7071, 0.9239};
    static constexpr double gy[16] = {0, 0.3827, 0.7071, 0.9239, 1, 0.9239, 0.7071, 0.3827,
                                      0, -0.3827, -0.7071, -0.9239, -1, -0.9239, -0.7071, -0.3827};
    // The low four bits pick a direction; its dot product with the offset from the corner is zero
    // at the corner itself.
    return gx[h & 15] * dx + gy[h & 15] * dy;
}

}  // namespace

double ValueNoise(double u, double v, int period, uint32_t seed) {
    const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
    const double fx = Quintic(u - i), fy = Quintic(v - j);
    const double a = Lattice(i, j, period, seed), b = Lattice(i + 1, j, period, seed);
    const double c = Lattice(i, j + 1, period, seed), d = Lattice(i + 1, j + 1, period, seed);
    return Mix(Mix(a, b, fx), Mix(c, d, fx), fy);
}

double ValueNoiseXY(double u, double v, int periodU, int periodV, uint32_t seed) {
    const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
    const double fx = Quintic(u - i), fy = Quintic(v - j);
    auto at = [&](int a, int b) {
        // Word 5 keeps this lattice apart from ValueNoise's at the same seed.
        return Hash01(static_cast<uint32_t>(Wrap(a, periodU)), static_cast<uint32_t>(Wrap(b, periodV)), seed, 5);
    };
    return Mix(Mix(at(i, j), at(i + 1, j), fx), Mix(at(i, j + 1), at(i + 1, j + 1), fx), fy);
}

double GradientNoise(double u, double v, int period, uint32_t seed) {
    const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
    const double dx = u - i, dy = v - j;
    const double fx = Quintic(dx), fy = Quintic(dy);
    const double a = GradDot(i, j, period, seed, dx, dy), b = GradDot(i + 1, j, period, seed, dx - 1, dy);
    const double c = GradDot(i, j + 1, period, seed, dx, dy - 1), d = GradDot(i + 1, j + 1, period, seed, dx - 1, dy - 1);
    return Mix(Mix(a, b, fx), Mix(c, d, fx), fy) * 1.4;
}

namespace {
// Octaves of one noise, each at twice the frequency and half the weight of
// the one before, normalised by the total weight.
template <typename Noise>
double Octaves(Noise noise, double s, double t, int period, int octaves, uint32_t seed) {
    double sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        // Sampling at s * period spans exactly period cells over the unit square, and doubling
        // period keeps every octave tiling; the seed moves by 1013 per octave so the octaves
        // differ.
        sum += amp * noise(s * period, t * period, period, seed + static_cast<uint32_t>(o) * 1013);
        weight += amp;
        amp *= 0.5;
        period *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, so dividing by that returns the sum to one
    // noise's range.
    return sum / weight;
}
}  // namespace

double Fbm(double s, double t, int period, int octaves, uint32_t seed) {
    return Octaves(ValueNoise, s, t, period, octaves, seed);
}

double GradientFbm(double s, double t, int period, int octaves, uint32_t seed) {
    return Octaves(GradientNoise, s, t, period, octaves, seed);
}

double Turbulence(double s, double t, int period, int octaves, uint32_t seed) {
    const auto folded = [](double u, double v, int p, uint32_t k) { return std::fabs(GradientNoise(u, v, p, k)); };
    // The absolute values make the sum non-negative; the clamp bounds it above at 1.
    return Clamp01(Octaves(folded, s, t, period, octaves, seed));
}

Voronoi CellNoise(double s, double t, int period, uint32_t seed, double jitter) {
    const double u = s * period, v = t * period;
    const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
    Voronoi best{1e9, 1e9, 0, 0, 0};
    for (int dj = -2; dj <= 2; ++dj)
        for (int di = -2; di <= 2; ++di) {
            const int ci = i + di, cj = j + dj;
            // Only the hash uses wrapped indices; positions keep the unwrapped ci, cj, so
            // distances stay continuous across the tile's edge while the points repeat with the
            // period.
            const uint32_t wi = static_cast<uint32_t>(Wrap(ci, period)), wj = static_cast<uint32_t>(Wrap(cj, period));
            // The point sits at its cell centre, moved by up to jitter / 2 on each axis; jitter 0
            // gives a regular grid.
            const double px = ci + 0.5 + (Hash01(wi, wj, seed, 1) - 0.5) * jitter;
            const double py = cj + 0.5 + (Hash01(wi, wj, seed, 2) - 0.5) * jitter;
            const double d = std::sqrt((px - u) * (px - u) + (py - v) * (py - v));
            // A new nearest demotes the old one to second; failing that, the point may still
            // become second.
            if (d < best.f1) {
                best.f2 = best.f1;
                best.f1 = d;
                best.cell = Hash(wi, wj, seed, 3);
                best.dx = u - px;
                best.dy = v - py;
            } else if (d < best.f2) {
                best.f2 = d;
            }
        }
    return best;
}

}  // namespace atlasgen
