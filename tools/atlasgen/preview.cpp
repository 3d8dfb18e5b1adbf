// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "preview.h"

#include <QDir>
#include <QPainter>
#include <stdexcept>

#include "atlas.h"
#include "ramp.h"
#include "shape.h"

namespace atlasgen {

namespace {

// Nearest-neighbour resampling at pixel centres: from a 50-pixel source at w = 19, x = 0 reads
// column 50 / 38 = 1 and x = 18 reads column (37 * 50) / 38 = 48.
QImage Stretch(const QImage& atlas, QRect from, int w, int h) {
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = from.x() + ((2 * x + 1) * from.width()) / (2 * w);
            const int sy = from.y() + ((2 * y + 1) * from.height()) / (2 * h);
            out.setPixel(x, y, atlas.pixel(sx, sy));
        }
    return out;
}

// Flood fill of exact white from (x, y), 4-connected.
void FloodBlack(QImage& image, int x0, int y0) {
    const QRgb white = qRgb(255, 255, 255);
    // A start pixel that is not white leaves the image unchanged.
    if (image.pixel(x0, y0) != white) return;
    std::vector<QPoint> stack{{x0, y0}};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // Bounds are checked on popping, so neighbours can be pushed freely; each white pixel
        // turns black when first reached, so it is never filled twice.
        if (p.x() < 0 || p.y() < 0 || p.x() >= image.width() || p.y() >= image.height()) continue;
        if (image.pixel(p) != white) continue;
        image.setPixel(p, qRgb(0, 0, 0));
        stack.push_back(p + QPoint(1, 0));
        stack.push_back(p + QPoint(-1, 0));
        stack.push_back(p + QPoint(0, 1));
        stack.push_back(p + QPoint(0, -1));
    }
}

// Turns a failed write into an exception naming the path.
void Save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

// Qt's default fast transformation repeats pixels, so the enlargement stays hard-edged.
QImage Scaled(const QImage& image, int factor) { return image.scaled(image.size() * factor); }

}  // namespace

QImage ComposeBlock(const QImage& atlas, int style, int colour, int bs, int k) {
    const Detail d{k};
    // Every atlas rect is scaled by k, so a detailed atlas is read at its own positions.
    QImage tile = Stretch(atlas, d.Px(atlas::BlockColour(style, colour)), bs, bs);
    const QImage mask = Stretch(atlas, d.Px(atlas::BlockMask), bs, bs);
    const QImage bevel = Stretch(atlas, d.Px(atlas::BevelOverlay), bs, bs);
    QImage filled = mask;
    // The mask is white inside and in the corners with a black ring between; flooding from the
    // centre blackens the inside, leaving white only in the corners the ring cuts off.
    FloodBlack(filled, bs / 2, bs / 2);
    for (int y = 0; y < bs; ++y)
        for (int x = 0; x < bs; ++x) {
            // The mask's black ring zeroes the texture there and the xor writes in the bevel's
            // greys; the bevel's alpha bits are dropped first.
            QRgb c = (tile.pixel(x, y) & mask.pixel(x, y)) ^ (bevel.pixel(x, y) & 0xFFFFFF);
            // Where filled is white, its inverse has zero colour bits, so the corners go black;
            // elsewhere the colour passes unchanged.
            c &= ~filled.pixel(x, y) | 0xFF000000u;
            tile.setPixel(x, y, c | 0xFF000000u);
        }
    return tile;
}

QImage MakeIcon(const QImage& atlas, int size, int k) {
    const int bs = size / 2;
    // Stretch cannot add detail beyond the atlas cell of 50 * k pixels: size 512 at k = 4 composes
    // 200 pixels and enlarges them to 256, while size 32 at k = 1 composes 16 with no enlargement.
    const int composed = std::min(bs, 50 * k);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // The corner map is built once and serves all four blocks.
    QImage filled = Stretch(atlas, Detail{k}.Px(atlas::BlockMask), composed, composed);
    FloodBlack(filled, composed / 2, composed / 2);
    // Powder blocks in blue, red, yellow and green.
    static constexpr int colours[4] = {0, 2, 5, 1};
    for (int i = 0; i < 4; ++i) {
        // Converted to ARGB so the corner pixels can take zero alpha.
        QImage block = ComposeBlock(atlas, 0, colours[i], composed, k).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < composed; ++y)
            for (int x = 0; x < composed; ++x)
                if (filled.pixel(x, y) == qRgb(255, 255, 255)) block.setPixel(x, y, qRgba(0, 0, 0, 0));
        if (composed != bs) block = block.scaled(bs, bs, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&icon);
        // Block i goes left to right, then top to bottom: 0 upper left, 3 lower right.
        painter.drawImage(QPoint((i % 2) * bs, (i / 2) * bs), block);
    }
    return icon;
}

namespace {

// Drops alpha and pads to six lowercase hex digits: 0xFF00A0FF gives "#00a0ff".
QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }

// A shade in [0, 1] along a hue's three key colours, as the ramps spread it.
QRgb Shade(int hue, double t) {
    const auto& keys = InkKeys[static_cast<std::size_t>(hue)];
    // The lower half of t spans keys 0 to 1, the upper half keys 1 to 2: t = 0.66 blends keys 1
    // and 2 at 0.32, t = 0.38 keys 0 and 1 at 0.76.
    return t < 0.5 ? Blend(keys[0], keys[1], 2 * t) : Blend(keys[1], keys[2], 2 * t - 1);
}

}  // namespace

QString MakeSvgIcon() {
    // Powder blocks in blue, red, yellow and green, as in the PNGs; one
    // block is 50 units, the shape's own size in the atlas. Only shapes and
    // gradients, no clipping, which not every SVG renderer does: the
    // bevel's lit and shaded halves are a gradient that changes colour at
    // once across the diagonal.
    static constexpr int colours[4] = {0, 2, 5, 1};
    const double r = CornerRadius, ring = RingWidth, half = RingWidth / 2;
    // Two stops at offset 0.5 make a hard edge halfway along the box's diagonal gradient, a line
    // from its upper right to its lower left corner.
    const auto split = [](const QString& id, const QString& lit, const QString& shaded) {
        return QStringLiteral(
                   "    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
                   "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"0.5\" stop-color=\"%2\"/>"
                   "<stop offset=\"0.5\" stop-color=\"%3\"/><stop offset=\"1\" stop-color=\"%3\"/>"
                   "</linearGradient>\n")
            .arg(id, lit, shaded);
    };
    // Insets the 50-unit square evenly and shrinks the corner radius by the same amount, so nested
    // outlines stay parallel.
    const auto square = [](double inset, double radius, const QString& fill) {
        return QStringLiteral("    <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"url(#%4)\"/>\n")
            .arg(inset)
            .arg(TileSize - 2 * inset)
            .arg(radius)
            .arg(fill);
    };
    // The 100-unit viewBox holds two 50-unit blocks a side.
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 100 100\">\n"
        "  <defs>\n");
    svg += split(QStringLiteral("outer-ring"), QStringLiteral("#cccccc"), QStringLiteral("#333333"));
    svg += split(QStringLiteral("inner-ring"), QStringLiteral("#999999"), QStringLiteral("#666666"));
    for (int i = 0; i < 4; ++i) {
        // The face's shade runs from 0.66 at the upper left to 0.38 at the
        // lower right, the powder texture's light without its noise.
        svg += QStringLiteral(
                   "    <linearGradient id=\"face%1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
                   "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/></linearGradient>\n")
                   .arg(i)
                   .arg(Hex(Shade(colours[i], 0.66)), Hex(Shade(colours[i], 0.38)));
    }
    svg += QStringLiteral("  </defs>\n");
    for (int i = 0; i < 4; ++i) {
        svg += QStringLiteral("  <g transform=\"translate(%1 %2)\">\n").arg((i % 2) * TileSize).arg((i / 2) * TileSize);
        // Each square paints over the one before: 0 to 2.5 units from the edge shows the outer
        // greys, 2.5 to 5 the inner ones, and the face starts at 5 with radius 11 - 5 = 6.
        svg += square(0, r, QStringLiteral("outer-ring"));
        svg += square(half, r - half, QStringLiteral("inner-ring"));
        svg += square(ring, r - ring, QStringLiteral("face%1").arg(i));
        svg += QStringLiteral("  </g>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

void WritePreviews(const QImage& atlas, const QString& folder) {
    // mkpath creates any missing parent folders as well.
    QDir().mkpath(folder);
    Save(Scaled(atlas.convertToFormat(QImage::Format_RGB32), 4), folder + "/atlas-4x.png");
    // Every style at three block sizes: per style a strip of the eight
    // colours drawn over three backgrounds, as blocks stand in a well.
    for (int bs : {8, 19, 42}) {
        // Ten columns are the eight colours with a block of margin each side; each style takes
        // three block rows from (style * 3 + 1) * bs, and the fixed blocks sit on row 19.
        const int cols = 8 + 2, rows = 6 * 3 + 3;
        // Three panels of cols * bs with a block-wide gap after the first two, hence the extra 2 *
        // bs.
        QImage sheet(cols * bs * 3 + 2 * bs, rows * bs, QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        for (int panel = 0; panel < 3; ++panel) {
            // Panels 0, 1 and 2 use backgrounds 1, 6 and 11, modulo the count.
            const int background = (panel * 5 + 1) % atlas::BackgroundCount;
            const QImage tileBg = atlas.copy(atlas::Background(background)).convertToFormat(QImage::Format_RGB32);
            const int left = panel * (cols * bs + bs);
            // Copies the background in 50-pixel tiles, clipping the last row and column at the
            // panel's edge so they stay out of the gap.
            for (int y = 0; y < rows * bs; y += 50)
                for (int x = 0; x < cols * bs; x += 50)
                    painter.drawImage(QPoint(left + x, y), tileBg, QRect(0, 0, std::min(50, cols * bs - x), std::min(50, rows * bs - y)));
            for (int style = 0; style < atlas::StyleCount; ++style)
                for (int k = 0; k < atlas::ColourCount; ++k) {
                    const QImage block = ComposeBlock(atlas, style, k, bs);
                    const QPoint at(left + (k + 1) * bs, (style * 3 + 1) * bs);
                    const QImage filled = [&] {
                        // ComposeBlock runs here at its default k = 1, so the mask rect needs no
                        // scaling.
                        QImage m = Stretch(atlas, atlas::BlockMask, bs, bs);
                        FloodBlack(m, bs / 2, bs / 2);
                        return m;
                    }();
                    for (int y = 0; y < bs; ++y)
                        for (int x = 0; x < bs; ++x) {
                            const QRgb under = sheet.pixel(at.x() + x, at.y() + y);
                            // In the corners filled is white, so the background survives and the
                            // block's black leaves it unchanged under xor; inside, the background
                            // is cleared and the block's colour written.
                            sheet.setPixel(at.x() + x, at.y() + y, ((under & filled.pixel(x, y)) ^ (block.pixel(x, y) & 0xFFFFFF)) | 0xFF000000u);
                        }
                    // A second row, touching, to show how neighbours meet.
                    if (k % 2 == 0) {
                        // Even colours get a copy one block lower, so the two blocks touch.
                        for (int y = 0; y < bs; ++y)
                            for (int x = 0; x < bs; ++x) {
                                const QRgb under = sheet.pixel(at.x() + x, at.y() + bs + y);
                                sheet.setPixel(at.x() + x, at.y() + bs + y, ((under & filled.pixel(x, y)) ^ (block.pixel(x, y) & 0xFFFFFF)) | 0xFF000000u);
                            }
                    }
                }
            // The fixed blocks, opaque, beside ordinary blocks of the first style.
            for (int i = 1; i <= 3; ++i) {
                const QImage fixed = Stretch(atlas, atlas::FixedBlock(i), bs, bs);
                // Fixed blocks take columns 1, 3 and 5 of row 19, each followed by an ordinary
                // block of colour 2, 4 or 6.
                painter.drawImage(QPoint(left + (2 * i - 1) * bs, 19 * bs), fixed);
                const QImage block = ComposeBlock(atlas, 0, i * 2, bs);
                for (int y = 0; y < bs; ++y)
                    for (int x = 0; x < bs; ++x) {
                        const QPoint at(left + 2 * i * bs + x, 19 * bs + y);
                        // Only non-black pixels are copied, so the ordinary block's black corners
                        // leave the background beneath.
                        if (block.pixel(x, y) != qRgb(0, 0, 0)) sheet.setPixel(at, block.pixel(x, y));
                    }
            }
        }
        // Ends painting on the sheet before it is scaled and saved.
        painter.end();
        // The 8-pixel sheet is enlarged threefold; the larger sheets are saved unscaled.
        Save(bs < 19 ? Scaled(sheet, 3) : sheet, folder + QString("/blocks-%1.png").arg(bs));
    }
    // The backgrounds tiled 3 x 3 (to show seams) at 2x.
    QImage backs(14 * 160, 160, QImage::Format_RGB32);
    backs.fill(Qt::black);
    // Each background gets a 160-pixel slot: 3 x 50 pixels of copies, then a 10-pixel black gap.
    for (int c = 0; c < atlas::BackgroundCount; ++c) {
        const QImage t = atlas.copy(atlas::Background(c)).convertToFormat(QImage::Format_RGB32);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                for (int y = 0; y < 50; ++y)
                    for (int x = 0; x < 50; ++x) backs.setPixel(c * 160 + i * 50 + x, j * 50 + y, t.pixel(x, y));
    }
    Save(backs, folder + "/backgrounds.png");
}

}  // namespace atlasgen
