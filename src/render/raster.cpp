// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/raster.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace quarrion {

namespace {

// The alpha byte of an RGB32 pixel; it is ORed into each combined result so that surfaces stay
// fully opaque whatever the operation leaves in those bits.
constexpr QRgb Opaque = 0xFF000000u;

// The colour part of a pixel combined bitwise; the alpha byte stays opaque
// so that RGB32 surfaces remain valid whatever the operation.
template <RasterOp Op, typename T>
inline T Combine(T d, T s, T opaque) {
    // The same template serves single QRgb values and four-lane vectors, where the bitwise
    // operators apply lane by lane; each branch works on all 32 bits and then forces alpha back to
    // opaque.
    if constexpr (Op == RasterOp::Copy) return s | opaque;
    if constexpr (Op == RasterOp::And) return (d & s) | opaque;
    if constexpr (Op == RasterOp::Xor) return (d ^ s) | opaque;
    // Erase keeps source bits only where the destination bit is clear: a source of 0x00FF00 over a
    // destination of 0x0000FF gives 0x00FF00, and over 0x00FFFF gives 0.
    if constexpr (Op == RasterOp::Erase) return (s & ~d) | opaque;
    if constexpr (Op == RasterOp::AndNot) return (d & ~s) | opaque;
}

// Four pixels at a time through the compiler's portable vector type; the
// rest one by one.
using Pixels4 = uint32_t __attribute__((vector_size(16)));

// Rows are moved into and out of the vector with memcpy, which assumes nothing about the alignment
// of QImage rows and stays within aliasing rules; __restrict promises that d and s do not overlap.
template <RasterOp Op>
void CombineRow(QRgb* __restrict d, const QRgb* __restrict s, int n) {
    const Pixels4 opaque4 = {Opaque, Opaque, Opaque, Opaque};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Pixels4 dv, sv;
        std::memcpy(&dv, d + i, sizeof dv);
        std::memcpy(&sv, s + i, sizeof sv);
        dv = Combine<Op>(dv, sv, opaque4);
        std::memcpy(d + i, &dv, sizeof dv);
    }
    // A row length that is not a multiple of four leaves up to three pixels, which are combined
    // one at a time: a row of 10 takes two vector steps and two single steps.
    for (; i < n; ++i) d[i] = Combine<Op>(d[i], s[i], Opaque);
}

// (d and m) xor s along a row, eight pixels at a time; built for AVX2 as
// well where the compiler can pick the variant at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void MaskedRow(QRgb* __restrict d, const QRgb* __restrict m, const QRgb* __restrict s, int n) {
    using Pixels8 = uint32_t __attribute__((vector_size(32)));
    const Pixels8 opaque8 = {Opaque, Opaque, Opaque, Opaque, Opaque, Opaque, Opaque, Opaque};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Pixels8 dv, mv, sv;
        std::memcpy(&dv, d + i, sizeof dv);
        std::memcpy(&mv, m + i, sizeof mv);
        std::memcpy(&sv, s + i, sizeof sv);
        // Where a mask lane is white (all ones), the destination survives and the source is XORed
        // into it; where it is black, the result is the source alone.
        dv = ((dv & mv) ^ sv) | opaque8;
        std::memcpy(d + i, &dv, sizeof dv);
    }
    for (; i < n; ++i) d[i] = ((d[i] & m[i]) ^ s[i]) | Opaque;
}

// The operation is chosen once per row, not per pixel. Copy bypasses the template and moves the
// row with memcpy, so the rows must not overlap; for that reason BitBlt sends overlapping
// self-copies through a temporary.
void CombineRow(RasterOp op, QRgb* d, const QRgb* s, int n) {
    switch (op) {
    case RasterOp::Copy: std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(QRgb)); break;
    case RasterOp::And: CombineRow<RasterOp::And>(d, s, n); break;
    case RasterOp::Xor: CombineRow<RasterOp::Xor>(d, s, n); break;
    case RasterOp::Erase: CombineRow<RasterOp::Erase>(d, s, n); break;
    case RasterOp::AndNot: CombineRow<RasterOp::AndNot>(d, s, n); break;
    }
}

// Only non-null 32-bit images are read or drawn on; any other image makes the calling function
// return without touching anything.
bool Usable(const QImage& image) { return !image.isNull() && image.depth() == 32; }

QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* Row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// Source pixels as 32-bit values: an atlas kept in another format is
// converted once per call rather than misread.
const QImage& As32(const QImage& src, QImage& holder) {
    // A null source is returned unchanged and Usable then rejects it. A source of another depth is
    // converted into holder, which lives in the caller's frame for as long as the reference is in
    // use.
    if (src.isNull() || src.depth() == 32) return src;
    holder = src.convertToFormat(QImage::Format_RGB32);
    return holder;
}

}  // namespace

void BitBlt(QImage& dst, int x, int y, int w, int h, const QImage& srcIn, int sx, int sy, RasterOp op) {
    QImage holder;
    const QImage& src = As32(srcIn, holder);
    if (!Usable(dst) || !Usable(src) || w <= 0 || h <= 0) return;
    // Clip against the source, then against the destination, moving both
    // rectangles together.
    auto clip = [&](int& a, int& b, int& len, int limitA, int limitB) {
        // A negative start on either side moves both starts by the same amount and shortens the
        // run: sx = -3, x = 10, w = 20 becomes sx = 0, x = 13, w = 17. The run is then cut to what
        // fits in both images.
        if (a < 0) { b -= a; len += a; a = 0; }
        if (b < 0) { a -= b; len += b; b = 0; }
        len = std::min({len, limitA - a, limitB - b});
    };
    clip(sx, x, w, src.width(), dst.width());
    clip(sy, y, h, src.height(), dst.height());
    if (w <= 0 || h <= 0) return;

    // Copying an image onto itself between overlapping rectangles would read pixels that were
    // already overwritten. The source rectangle is therefore copied out first, and the blit is
    // repeated from that copy, which cannot overlap.
    if (&src == &dst && QRect(x, y, w, h).intersects(QRect(sx, sy, w, h))) {
        const QImage part = dst.copy(sx, sy, w, h);
        BitBlt(dst, x, y, w, h, part, 0, 0, op);
        return;
    }
    // bits() detaches dst first, in case src shares its pixels; rows are
    // then stepped by hand, as scanLine() would check for sharing each time.
    uchar* d = dst.bits() + static_cast<qsizetype>(y) * dst.bytesPerLine() + x * 4;
    // Each pointer steps by its own image's bytesPerLine, because the two images may pad their
    // rows differently.
    const uchar* s = src.constBits() + static_cast<qsizetype>(sy) * src.bytesPerLine() + sx * 4;
    for (int r = 0; r < h; ++r, d += dst.bytesPerLine(), s += src.bytesPerLine()) {
        CombineRow(op, reinterpret_cast<QRgb*>(d), reinterpret_cast<const QRgb*>(s), w);
    }
}

void MaskedBlt(QImage& dst, int x, int y, int w, int h, const QImage& mask, int mx, int my, const QImage& src,
               int sx, int sy) {
    if (!Usable(dst) || !Usable(mask) || !Usable(src) || w <= 0 || h <= 0) return;
    // Clip all three rectangles together, one edge at a time.
    const int left = std::max({0, -x, -mx, -sx});
    const int top = std::max({0, -y, -my, -sy});
    const int right = std::min({w, dst.width() - x, mask.width() - mx, src.width() - sx});
    const int bottom = std::min({h, dst.height() - y, mask.height() - my, src.height() - sy});
    // left and top are the first column and row, counted within the rectangle, where all three
    // images have a pixel; right and bottom are just past the last ones. For example, x = -2 with
    // mx = sx = 0 gives left = 2.
    if (left >= right || top >= bottom) return;
    const int n = right - left;
    const qsizetype dpl = dst.bytesPerLine(), mpl = mask.bytesPerLine(), spl = src.bytesPerLine();
    // Each image is entered at its own origin plus the clipped offset, so the three rectangles
    // stay aligned pixel for pixel.
    uchar* d = dst.bits() + (y + top) * dpl + (x + left) * 4;
    const uchar* m = mask.constBits() + (my + top) * mpl + (mx + left) * 4;
    const uchar* s = src.constBits() + (sy + top) * spl + (sx + left) * 4;
    for (int r = top; r < bottom; ++r, d += dpl, m += mpl, s += spl) {
        MaskedRow(reinterpret_cast<QRgb*>(d), reinterpret_cast<const QRgb*>(m), reinterpret_cast<const QRgb*>(s), n);
    }
}

void BlendBlt(QImage& dst, int x, int y, int w, int h, const QImage& mask, int mx, int my, const QImage& src,
              int sx, int sy, int alpha) {
    if (!Usable(dst) || !Usable(mask) || !Usable(src) || w <= 0 || h <= 0) return;
    // An alpha outside 0..256 is pinned to that range. At 0 dst stays as it is; at 256 the
    // picture's colour goes in unchanged.
    alpha = std::clamp(alpha, 0, 256);
    const int left = std::max({0, -x, -mx, -sx});
    const int top = std::max({0, -y, -my, -sy});
    const int right = std::min({w, dst.width() - x, mask.width() - mx, src.width() - sx});
    const int bottom = std::min({h, dst.height() - y, mask.height() - my, src.height() - sy});
    if (left >= right || top >= bottom) return;
    // Red and blue in one product, green in another: each weighted sum of
    // a channel stays within its own 16 bits.
    const uint32_t keep = static_cast<uint32_t>(256 - alpha), take = static_cast<uint32_t>(alpha);
    auto mix = [keep, take](QRgb d, QRgb s) {
        // keep + take is always 256, so each channel's sum is at most 255 x 256 = 65280 and cannot
        // spill into its neighbour; the shift by 8 then divides by 256. Red 200 mixed into red 100
        // at alpha 64 gives (100 x 192 + 200 x 64) / 256 = 125.
        const uint32_t rb = (((d & 0xFF00FFu) * keep + (s & 0xFF00FFu) * take) >> 8) & 0xFF00FFu;
        const uint32_t g = (((d & 0x00FF00u) * keep + (s & 0x00FF00u) * take) >> 8) & 0x00FF00u;
        return Opaque | rb | g;
    };
    const qsizetype dpl = dst.bytesPerLine(), mpl = mask.bytesPerLine(), spl = src.bytesPerLine();
    // These row bases point at the unclipped origins, and r and c count from there starting at top
    // and left, so the clipped rows and columns are skipped.
    uchar* dRow = dst.bits() + y * dpl + x * 4;
    const uchar* mRow = mask.constBits() + my * mpl + mx * 4;
    const uchar* sRow = src.constBits() + sy * spl + sx * 4;
    for (int r = top; r < bottom; ++r) {
        auto* d = reinterpret_cast<QRgb*>(dRow + r * dpl);
        const auto* m = reinterpret_cast<const QRgb*>(mRow + r * mpl);
        const auto* s = reinterpret_cast<const QRgb*>(sRow + r * spl);
        for (int c = left; c < right; ++c) {
            // Only pixels whose mask colour is pure black take the mix; the mask's alpha byte is
            // ignored.
            if ((m[c] & 0xFFFFFFu) == 0) d[c] = mix(d[c], s[c]);
        }
    }
}

void StretchBlt(QImage& dst, int x, int y, int w, int h, const QImage& srcIn, int sx, int sy, int sw, int sh,
                RasterOp op) {
    QImage holder;
    const QImage& src = As32(srcIn, holder);
    if (!Usable(dst) || !Usable(src) || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    // When the sizes are equal no resampling is needed, so the call goes straight to BitBlt.
    if (w == sw && h == sh) {
        BitBlt(dst, x, y, w, h, src, sx, sy, op);
        return;
    }
    // Each destination pixel takes the source pixel under its centre.
    auto sourceIndex = [](int i, int dstLen, int srcLen) {
        // Maps destination index i to the source pixel under its centre, (2i + 1) x srcLen / (2 x
        // dstLen), computed in 64 bits. Stretching 2 pixels to 4 gives 0, 0, 1, 1; shrinking 4
        // pixels to 2 gives 1 and 3.
        return static_cast<int>((static_cast<int64_t>(2 * i + 1) * srcLen) / (2 * static_cast<int64_t>(dstLen)));
    };
    // Only the destination is clipped here; source positions that fall outside src are dropped
    // pixel by pixel further down.
    const int x0 = std::max(0, -x), x1 = std::min(w, dst.width() - x);
    const int y0 = std::max(0, -y), y1 = std::min(h, dst.height() - y);
    if (x0 >= x1 || y0 >= y1) return;
    std::vector<int> cols;
    cols.reserve(static_cast<std::size_t>(x1 - x0));
    for (int i = x0; i < x1; ++i) cols.push_back(sx + sourceIndex(i, w, sw));
    std::vector<QRgb> line(cols.size());
    // dst is detached once, before any source row is read.
    dst.bits();
    for (int r = y0; r < y1; ++r) {
        const int srcY = sy + sourceIndex(r, h, sh);
        if (srcY < 0 || srcY >= src.height()) continue;
        const QRgb* s = Row(src, srcY);
        QRgb* d = Row(dst, y + r) + x + x0;
        bool inside = true;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const int c = cols[i];
            inside = inside && c >= 0 && c < src.width();
            // Columns outside src get a 0 that is never written out, and inside stays true only if
            // every column of the row is in range.
            line[i] = (c >= 0 && c < src.width()) ? s[c] : 0;
        }
        // A fully covered row is combined in one call. Otherwise each in-range pixel is combined
        // on its own, and the rest of dst is left untouched.
        if (inside) {
            CombineRow(op, d, line.data(), static_cast<int>(line.size()));
        } else {
            for (std::size_t i = 0; i < cols.size(); ++i) {
                if (cols[i] >= 0 && cols[i] < src.width()) CombineRow(op, d + i, line.data() + i, 1);
            }
        }
    }
}

void ExtFloodFill(QImage& image, int x, int y, QRgb surface, QRgb fill) {
    if (!Usable(image) || !image.rect().contains(x, y)) return;
    // Colours are compared on their 24 colour bits only, and the fill is written opaque.
    const QRgb want = surface & 0xFFFFFF;
    fill = (fill & 0xFFFFFF) | Opaque;
    // If the fill colour equalled the surface colour, every filled pixel would still match and its
    // runs would be seeded again without end, so such a call does nothing.
    if (want == (fill & 0xFFFFFF)) return;
    auto matches = [&](int px, int py) { return (Row(image, py)[px] & 0xFFFFFF) == want; };
    if (!matches(x, y)) return;
    image.bits();
    // Scanline fill: each popped seed fills its whole run, then seeds the
    // runs above and below.
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [px, py] = seeds.back();
        seeds.pop_back();
        // A seed may already have been filled by an earlier run after it was pushed; it is then
        // skipped.
        if (!matches(px, py)) continue;
        int left = px, right = px;
        while (left > 0 && matches(left - 1, py)) --left;
        while (right < image.width() - 1 && matches(right + 1, py)) ++right;
        QRgb* row = Row(image, py);
        std::fill(row + left, row + right + 1, fill);
        // Only the first pixel of each matching run in the rows above and below becomes a seed,
        // which keeps the stack to one entry per run rather than one per pixel.
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= image.height()) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool m = matches(i, ny);
                if (m && !inRun) seeds.emplace_back(i, ny);
                inRun = m;
            }
        }
    }
}

void TileBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, int tileW, int tileH) {
    if (w <= 0 || h <= 0 || tileW <= 0 || tileH <= 0) return;
    // The first tile comes from src, and each later step copies what is already in dst, so doneW
    // stays a multiple of tileW and the pattern lines up. With w = 10 and tileW = 3, copies of 3,
    // 3 and 4 columns are made while doneW goes 3, 6, 12.
    int doneW = std::min(w, tileW);
    int doneH = std::min(h, tileH);
    BitBlt(dst, x, y, doneW, doneH, src, sx, sy, RasterOp::Copy);
    while (doneW < w) {
        const int n = w < 2 * doneW ? w - doneW : doneW;
        // The copied span starts at x and reaches at most the end of the filled part, so source
        // and destination never overlap.
        BitBlt(dst, x + doneW, y, n, doneH, dst, x, y, RasterOp::Copy);
        doneW *= 2;
    }
    while (doneH < h) {
        const int m = h < 2 * doneH ? h - doneH : doneH;
        BitBlt(dst, x, y + doneH, w, m, dst, x, y, RasterOp::Copy);
        doneH *= 2;
    }
}

void FillRect(QImage& image, const QRect& rect, QRgb colour) {
    if (!Usable(image)) return;
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty()) return;
    colour |= Opaque;
    for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(Row(image, y) + r.left(), r.width(), colour);
}

}  // namespace quarrion
