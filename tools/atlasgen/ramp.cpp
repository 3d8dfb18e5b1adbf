// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "ramp.h"

#include <cmath>
#include <stdexcept>

#include "noise.h"

namespace atlasgen {

namespace {
int Channel(double v) {
    const long r = std::lround(v);
    // Rounds to nearest, then clamps to 0..255, so blends and scales that overshoot saturate.
    return r < 0 ? 0 : (r > 255 ? 255 : static_cast<int>(r));
}
}  // namespace

QRgb Blend(QRgb a, QRgb b, double t) {
    return qRgb(Channel(qRed(a) + (qRed(b) - qRed(a)) * t), Channel(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                Channel(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

QRgb Scale(QRgb colour, double factor) {
    return qRgb(Channel(qRed(colour) * factor), Channel(qGreen(colour) * factor), Channel(qBlue(colour) * factor));
}

Ramp::Ramp(Palette& palette, std::initializer_list<QRgb> stops, int steps)
    : Ramp(palette, std::vector<QRgb>(stops), steps) {}

Ramp::Ramp(Palette& palette, const std::vector<QRgb>& stops, int steps) {
    if (stops.size() < 2 || steps < 2) throw std::invalid_argument("a ramp needs two stops and two steps");
    const int segments = static_cast<int>(stops.size()) - 1;
    for (int i = 0; i < steps; ++i) {
        // With 3 stops and 5 steps, pos runs 0, 0.5, 1, 1.5, 2; at 2 the segment is clamped to 1
        // with fraction 1, giving exactly the last stop.
        const double pos = static_cast<double>(i) * segments / (steps - 1);
        int seg = static_cast<int>(pos);
        if (seg >= segments) seg = segments - 1;
        const QRgb c = Blend(stops[static_cast<std::size_t>(seg)], stops[static_cast<std::size_t>(seg + 1)], pos - seg);
        colours_.push_back(c);
        // Palette indices are fixed here, so Entry and Pick only read them.
        entries_.push_back(palette.Index(c));
    }
}

uint8_t Ramp::Entry(int i) const { return entries_[static_cast<std::size_t>(Clamp(i))]; }

uint8_t Ramp::Pick(double t, double threshold, double strength) const {
    // With 5 entries, t = 0.6 gives 2.4, rounding to 2 undithered but to 3 at threshold 0.9 and
    // strength 1 (2.8).
    const double v = Clamp01(t) * (Size() - 1) + (threshold - 0.5) * strength;
    return Entry(static_cast<int>(std::floor(v + 0.5)));
}

double Bayer(int x, int y) {
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The 0.5 centres each of the 16 ranks in its sixteenth, so thresholds run from 1/32 to 31/32.
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

double Grain(int x, int y, uint32_t seed) {
    return Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed, 0x51ED);
}

}  // namespace atlasgen
