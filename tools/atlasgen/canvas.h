// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// An indexed picture whose palette grows as colours are first used, so the
// same drawing steps always give the same palette order and the same bytes.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <map>
#include <vector>

namespace atlasgen {

class Palette {
public:
    // The index of colour, added on first use; throws past 256 colours.
    uint8_t Index(QRgb colour);
    QRgb Colour(uint8_t index) const { return colours_[index]; }
    const std::vector<QRgb>& Colours() const { return colours_; }

private:
    std::vector<QRgb> colours_;
    std::map<QRgb, uint8_t> lookup_;
};

class Canvas {
public:
    Canvas(int width, int height, Palette& palette);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Palette& Colours() { return palette_; }

    void Set(int x, int y, uint8_t index);
    void SetRgb(int x, int y, QRgb colour) { Set(x, y, palette_.Index(colour)); }
    uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    QRgb RgbAt(int x, int y) const { return palette_.Colour(At(x, y)); }
    bool IsBlack(int x, int y) const { return (RgbAt(x, y) & 0xFFFFFFu) == 0; }

    // Copies a w x h rectangle of source at (sx, sy) to (dx, dy).
    void Blit(const Canvas& source, int sx, int sy, int w, int h, int dx, int dy);

    QImage ToImage() const;

private:
    int width_, height_;
    Palette& palette_;
    std::vector<uint8_t> pixels_;
};

inline QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

}  // namespace atlasgen
