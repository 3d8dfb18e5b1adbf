// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "canvas.h"

#include <stdexcept>

namespace atlasgen {

// Alpha is forced to opaque before lookup, so colours that differ only in alpha share one entry.
// New colours take the next index in order of first use: the first colour gets 0, the next new one
// 1, and a repeated colour returns its existing index.
uint8_t Palette::Index(QRgb colour) {
    colour |= 0xFF000000u;
    if (auto it = lookup_.find(colour); it != lookup_.end()) return it->second;
    // 256 entries already exist, so the next index would not fit in uint8_t (0..255).
    if (colours_.size() >= 256) throw std::runtime_error("palette holds more than 256 colours");
    const auto index = static_cast<uint8_t>(colours_.size());
    colours_.push_back(colour);
    lookup_.emplace(colour, index);
    return index;
}

// Every pixel starts at black's index. Building a canvas therefore adds black to the palette, as
// entry 0 if the palette is still empty.
Canvas::Canvas(int width, int height, Palette& palette)
    : width_(width), height_(height), palette_(palette),
      pixels_(static_cast<std::size_t>(width * height), palette.Index(qRgb(0, 0, 0))) {}

void Canvas::Set(int x, int y, uint8_t index) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Pixels are stored row by row: (x, y) is at y * width + x. For example, (3, 2) on a width of
    // 10 is entry 23.
    pixels_[static_cast<std::size_t>(y * width_ + x)] = index;
}

// Copies by colour rather than by index, so each colour is looked up again in this canvas's
// palette. Target pixels outside this canvas are dropped by Set.
void Canvas::Blit(const Canvas& source, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetRgb(dx + x, dy + y, source.RgbAt(sx + x, sy + y));
}

QImage Canvas::ToImage() const {
    QImage image(width_, height_, QImage::Format_Indexed8);
    // The colour table is a snapshot of the palette at this call. Colours added to the palette
    // later do not appear in an image already made.
    QList<QRgb> table(palette_.Colours().begin(), palette_.Colours().end());
    image.setColorTable(table);
    for (int y = 0; y < height_; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width_; ++x) line[x] = At(x, y);
    }
    return image;
}

}  // namespace atlasgen
