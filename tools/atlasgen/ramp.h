// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Colour ramps: a few palette entries between stop colours. Textures compute
// a shade in [0, 1] per pixel and a ramp turns it into a palette index, with
// a little ordered or hashed dither so a handful of colours reads as a smooth
// surface.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace atlasgen {

class Ramp {
public:
    Ramp() = default;
    // steps colours spread evenly along the stops (at least two stops).
    Ramp(Palette& palette, std::initializer_list<QRgb> stops, int steps);
    Ramp(Palette& palette, const std::vector<QRgb>& stops, int steps);

    int Size() const { return static_cast<int>(entries_.size()); }
    uint8_t Entry(int i) const;
    QRgb Colour(int i) const { return colours_[static_cast<std::size_t>(Clamp(i))]; }
    // The entry for shade t, dithered by threshold (in [0, 1), 0.5 = none)
    // with the given strength (0 none, 1 one full step).
    uint8_t Pick(double t, double threshold = 0.5, double strength = 0.0) const;

private:
    int Clamp(int i) const { return i < 0 ? 0 : (i >= Size() ? Size() - 1 : i); }
    std::vector<uint8_t> entries_;
    std::vector<QRgb> colours_;
};

// A 4 x 4 ordered dither threshold in [0, 1).
double Bayer(int x, int y);
// A hashed per-pixel threshold in [0, 1), for grainy surfaces.
double Grain(int x, int y, uint32_t seed);

QRgb Blend(QRgb a, QRgb b, double t);
QRgb Scale(QRgb colour, double factor);

}  // namespace atlasgen
