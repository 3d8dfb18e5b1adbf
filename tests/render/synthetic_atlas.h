// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A small atlas that follows the map and its black-and-white rules with
// plain, recognisable contents, so that tests can name the pixels they
// expect without depending on the artwork.
#pragma once

#include <QImage>

namespace quarrion::test {

// Rounded squares of the synthetic mask: outer radius 10, a ring 4 pixels
// wide. Coordinates are within a 50 x 50 cell.
enum class MaskPart { Corner, Ring, Inside };
MaskPart SyntheticMaskPart(int x, int y);

// The colour of background tile c, block colour (style s, colour k) and
// fixed block i at a pixel of its 50 x 50 cell.
QRgb SyntheticBackground(int c, int x, int y);
QRgb SyntheticBlockColour(int s, int k, int x, int y);
QRgb SyntheticFixedBlock(int i);
// Bevel greys: light along the top and left, dark along the bottom and right.
QRgb SyntheticBevel(int x, int y);
// Decorations cover the top 6 of their 21 rows, except the two top corners.
bool SyntheticDecorated(int x, int y);

QImage SyntheticAtlas();

}  // namespace quarrion::test
