// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Contact sheets for looking at the art as the game shows it: the atlas at
// 4x, and every block style composed at several block sizes over the
// backgrounds.
#pragma once

#include <QImage>
#include <QString>

namespace atlasgen {

// A finished block tile of the given style and colour at size bs, composed
// as the game composes it (texture, mask ring, bevel, black corners).
// From a detailed atlas, k times the plain size, when k is given.
QImage ComposeBlock(const QImage& atlas, int style, int colour, int bs, int k = 1);

void WritePreviews(const QImage& atlas, const QString& folder);

// The application icon at size x size: four of the game's own blocks, two
// by two, with see-through corners. Each block is composed at its size up
// to the atlas's cell (50 x k pixels for an atlas k times the plain size),
// and smoothly enlarged from there.
QImage MakeIcon(const QImage& atlas, int size, int k = 1);
// The sizes up to this are drawn from the plain atlas, larger ones from the
// atlas at 4 times the size.
constexpr int LargestPlainIcon = 256;
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256, 512};

// The same icon drawn with shapes and gradients, as an SVG document: the
// blocks' rounded outline, the bevel's four greys and each face's light
// from the upper left, without the texture's grain.
QString MakeSvgIcon();

}  // namespace atlasgen
