#include "levels/scratch_painter.h"

#include <algorithm>
#include <cstdlib>

namespace quarrion {

// Both rounding rules below are among the choices listed in level_table.cpp.

int StretchSource(int i, int source, int target) {
    // Centre of target cell i, in source pixels, is (2i + 1) * source / (2 * target);
    // a centre exactly on a boundary takes the pixel to its right or below.
    return (2 * i + 1) * source / (2 * target);
}

int LineOffset(int k, int n, int delta) {
    // Nearest to k * delta / n; an exact half-way point moves on, away from
    // the line's start, so a mirrored line picks the mirrored cell.
    const int magnitude = (2 * k * std::abs(delta) + n) / (2 * n);
    return delta < 0 ? -magnitude : magnitude;
}

void ScratchPainter::Clear() {
    Box(0, 0, cols_ - 1, rows_ - 1, 0x000000);
}

void ScratchPainter::Pixel(int c, int r, BgrColour colour) {
    const int x = ScratchLeft + c;
    const int y = ScratchTop + r;
    if (picture_.valid(x, y)) picture_.setPixel(x, y, ToQRgb(colour));
}

void ScratchPainter::Line(int c1, int r1, int c2, int r2, BgrColour colour) {
    const int dx = c2 - c1;
    const int dy = r2 - r1;
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k < n; ++k) {
        if (std::abs(dx) >= std::abs(dy)) {
            Pixel(c1 + (dx > 0 ? k : -k), r1 + LineOffset(k, n, dy), colour);
        } else {
            Pixel(c1 + LineOffset(k, n, dx), r1 + (dy > 0 ? k : -k), colour);
        }
    }
}

void ScratchPainter::Box(int c1, int r1, int c2, int r2, BgrColour colour) {
    for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r) {
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) Pixel(c, r, colour);
    }
}

void ScratchPainter::Copy(int srcX, int srcY, int w, int h, int c, int r) {
    StretchCopy(srcX, srcY, w, h, c, r, w, h);
}

void ScratchPainter::StretchCopy(int srcX, int srcY, int w, int h, int c, int r, int targetW, int targetH) {
    if (w <= 0 || h <= 0 || targetW <= 0 || targetH <= 0) return;
    // Read the whole source first, so that the copy does not depend on
    // whether source and target overlap.
    const QImage source = picture_.copy(srcX, srcY, w, h);
    for (int j = 0; j < targetH; ++j) {
        const int sy = StretchSource(j, h, targetH);
        for (int i = 0; i < targetW; ++i) {
            const QRgb p = source.pixel(StretchSource(i, w, targetW), sy);
            Pixel(c + i, r + j, (qBlue(p) << 16) | (qGreen(p) << 8) | qRed(p));
        }
    }
}

}  // namespace quarrion
