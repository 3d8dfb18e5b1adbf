// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace atlasgen {

namespace {

// The shapes are drawn in a 50 x 50 cell around its centre and kept
// within the block's bevel, about half the cell across, so that a block of
// 7 pixels still shows a blob of its own outline.
QPainterPath Symbol(int code) {
    QPainterPath path;
    const QPointF c(25, 25);
    switch (code) {
        case 0:  // dot
            path.addEllipse(c, 8, 8);
            break;
        case 1:  // ring
            path.addEllipse(c, 12, 12);
            path.addEllipse(c, 6, 6);
            path.setFillRule(Qt::OddEvenFill);
            break;
        case 2: {  // cross
            QPainterPath bar;
            bar.addRect(QRectF(-14, -4, 28, 8));
            path = QTransform().translate(25, 25).rotate(45).map(bar).united(
                QTransform().translate(25, 25).rotate(-45).map(bar));
            break;
        }
        case 3:  // bar
            path.addRect(QRectF(11, 21, 28, 8));
            break;
        case 4:  // triangle
            path.moveTo(25, 11);
            path.lineTo(39, 36);
            path.lineTo(11, 36);
            path.closeSubpath();
            break;
        case 5:  // square
            path.addRect(QRectF(15, 15, 20, 20));
            break;
        case 6:  // diamond
            path.moveTo(25, 10);
            path.lineTo(39, 25);
            path.lineTo(25, 40);
            path.lineTo(11, 25);
            path.closeSubpath();
            break;
        default: {  // star
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 == 0 ? 15.0 : 6.5;
                const double a = -M_PI / 2 + i * M_PI / 5;
                const QPointF p(25 + r * std::cos(a), 26 + r * std::sin(a));
                if (i == 0) path.moveTo(p);
                else path.lineTo(p);
            }
            path.closeSubpath();
            break;
        }
    }
    return path;
}

}  // namespace

QImage DrawBlockSymbols(int scale) {
    QImage image(8 * SymbolCell * scale, SymbolCell * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (int code = 0; code < 8; ++code) {
        painter.save();
        painter.translate(code * SymbolCell, 0);
        const QPainterPath path = Symbol(code);
        // The dark edge first, then the white shape over its inner half.
        painter.strokePath(path, QPen(QColor(0, 0, 0, 210), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, QColor(255, 255, 255, 235));
        painter.restore();
    }
    painter.end();
    return image;
}

}  // namespace atlasgen
