// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Pictures of the atlas read as cell codes: the obstacle pictures of the
// levels and the title logo are painted in colours that stand for codes.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

#include "model/cell_grid.h"

namespace quarrion {

// Much blue: a fixed block 253 + red / 100. Otherwise red / 100 + 3 x
// (green / 100), so black is empty and weak blue gives codes 1 to 8.
constexpr uint8_t ColourCode(int red, int green, int blue) {
    return blue >= 100 ? static_cast<uint8_t>(FirstFixedCode + red / 100) : static_cast<uint8_t>(red / 100 + 3 * (green / 100));
}

inline uint8_t ColourCode(QRgb rgb) { return ColourCode(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// The codes of count pixels from (x, y) rightwards, one byte per pixel.
// Pixels outside the picture read as empty.
std::string ReadPictureRow(const QImage& picture, int x, int y, int count);

// The codes of a rectangle of the picture.
CellGrid ReadCellGrid(const QImage& picture, const QRect& area);

// The obstacle pictures 'A' to 'F' of the atlas.
ObstaclePictures ReadObstaclePictures(const QImage& atlas);

// The 60 x 23 board string of the atlas's title logo.
std::string ReadTitleScreenData(const QImage& atlas);

}  // namespace quarrion
