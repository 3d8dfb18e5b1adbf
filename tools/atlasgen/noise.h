// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Tileable noise for the textures. Every function of (u, v) repeats with the
// given period, so a 50 x 50 tile sampled over one period wraps seamlessly.
// Only +, *, / and sqrt are used, so the results do not depend on the C
// library's transcendental functions.
#pragma once

#include <cstdint>

namespace atlasgen {

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0);
// Uniform in [0, 1).
double Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0);

// sin(2 pi t), from a polynomial.
double Wave(double t);
double Fract(double t);
double Clamp01(double t);
double Smooth(double t);  // smoothstep on [0, 1]
double Mix(double a, double b, double t);

// Value noise in [0, 1] on a lattice of period x period cells over u, v in
// [0, period).
double ValueNoise(double u, double v, int period, uint32_t seed);
// Gradient noise in about [-1, 1], same lattice.
double GradientNoise(double u, double v, int period, uint32_t seed);

// Value noise with separate periods along u and v, for streaky textures.
double ValueNoiseXY(double u, double v, int periodU, int periodV, uint32_t seed);

// Fractal sums over a unit square (s, t in [0, 1)), base lattice period,
// octaves doubling the period each time. Value fbm is in [0, 1], gradient
// fbm about [-1, 1], turbulence (sum of |gradient|) in [0, 1].
double Fbm(double s, double t, int period, int octaves, uint32_t seed);
double GradientFbm(double s, double t, int period, int octaves, uint32_t seed);
double Turbulence(double s, double t, int period, int octaves, uint32_t seed);

// Distances (in cell units) to the nearest and second nearest of one random
// point per cell of a period x period grid over the unit square; cell is the
// hash of the nearest point's cell.
struct Voronoi {
    double f1, f2;
    uint32_t cell;
    double dx, dy;  // from the nearest point to the sample, in cell units
};
Voronoi CellNoise(double s, double t, int period, uint32_t seed, double jitter = 0.9);

}  // namespace atlasgen
