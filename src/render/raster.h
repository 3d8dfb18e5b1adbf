// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Pixel copies over QImage surfaces (Format_RGB32). Results are exact: the
// raster operations work bitwise on the 24-bit colour value, the stretch
// picks whole source pixels, and everything is clipped to both surfaces.
#pragma once

#include <QImage>

namespace quarrion {

enum class RasterOp {
    Copy,    // S
    And,     // D and S
    Xor,     // D xor S
    Erase,   // S and not D
    AndNot,  // D and not S
};

// Copies the w x h rectangle at (sx, sy) of src to (x, y) of dst. src may be
// dst itself; overlapping self-copies read the source before writing.
void BitBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, RasterOp op);

// The two copies that draw a masked picture, in one pass: dst := (dst and
// mask) xor src, over the w x h rectangle at (x, y); the mask is read at
// (mx, my) and the picture at (sx, sy). Neither source may be dst.
void MaskedBlt(QImage& dst, int x, int y, int w, int h, const QImage& mask, int mx, int my, const QImage& src,
               int sx, int sy);

// Mixes the w x h picture at (sx, sy) of src into dst at (x, y): alpha/256
// of the picture and the rest of what dst shows, wherever the mask at
// (mx, my) is black; elsewhere dst stays. alpha runs from 0 to 256.
void BlendBlt(QImage& dst, int x, int y, int w, int h, const QImage& mask, int mx, int my, const QImage& src,
              int sx, int sy, int alpha);

// Maps the source rectangle onto the destination rectangle by nearest-pixel
// selection (whole rows and columns are dropped or repeated, colours never
// mixed). src must not be dst.
void StretchBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                RasterOp op);

// Fills the 4-connected region of pixels of exactly `surface` colour around
// (x, y) with `fill`. Nothing happens when (x, y) is not of that colour.
void ExtFloodFill(QImage& image, int x, int y, QRgb surface, QRgb fill);

// Fills (x, y, w, h) of dst with copies of the source tile, the tile's top
// left at (x, y). Each copy after the first doubles the filled area by
// copying dst onto itself, so the number of copies grows with the logarithm
// of the area.
void TileBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, int tileW, int tileH);

// Fills the rectangle (clipped to the image) with one opaque colour.
void FillRect(QImage& image, const QRect& rect, QRgb colour);

}  // namespace quarrion
