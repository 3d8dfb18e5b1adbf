// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The one rounded-square geometry that the bevel overlay, the block mask, the
// decorations and the block textures all share.
#pragma once

namespace atlasgen {

constexpr int TileSize = 50;
constexpr double CornerRadius = 11.0;
constexpr double RingWidth = 5.0;

// Signed distance from the centre of pixel (x, y) of a 50 x 50 tile to the
// outline of the rounded square: negative inside.
double EdgeDistance(int x, int y);

enum class ShapePart { Corner, Ring, Inside };
ShapePart PartAt(int x, int y);

}  // namespace atlasgen
