// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/text.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/session.h"

namespace quarrion {

namespace {

// Greedy: each word joins the line while the line still fits.
void WrapParagraph(const QString& paragraph, int width, const TextMetrics& metrics, QStringList& lines) {
    // An empty line means no word has been placed yet.
    QString line;
    // Only spaces split words, and runs of them collapse; any other character stays inside a word.
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (line.isEmpty()) {
            // The first word is taken whatever its width, which is how an over-wide word ends up
            // alone on its line.
            line = word;
            continue;
        }
        const QString longer = line + QLatin1Char(' ') + word;
        // With a width of 10 per character and a limit of 100, "hello" plus "world" measures 110,
        // so "hello" is closed and "world" starts the next line.
        if (metrics.width(longer) <= width) {
            line = longer;
        } else {
            lines.append(line);
            line = word;
        }
    }
    // Appended even when empty, so a blank paragraph, or one of spaces only, still gives a line.
    lines.append(line);
}

}  // namespace

TextMetrics FontTextMetrics(const QFont& font) {
    const QFontMetrics metrics(font);
    // The metrics are captured by value, so the returned width function does not depend on the
    // font argument living on.
    return {[metrics](const QString& line) { return metrics.horizontalAdvance(line); }, metrics.lineSpacing()};
}

QStringList WrapText(const QString& text, int width, const TextMetrics& metrics) {
    QStringList lines;
    // Only a wholly empty text gives no lines; "\n" splits into two empty paragraphs and so gives
    // two empty lines.
    if (text.isEmpty()) return lines;
    QString unified = text;
    // Without this, each "\r" would stay at the end of a line's last word and be measured and
    // drawn.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : unified.split(QLatin1Char('\n'))) WrapParagraph(paragraph, width, metrics, lines);
    return lines;
}

QFont GameFont(bool bold, bool italic, int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    // 10 points at the classic 96 dots per inch, fixed in pixels so that
    // the result does not depend on the surface's resolution; a scaled
    // screen asks for more pixels.
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    return font;
}

bool TextFits(const QRect& rect, const QString& text, const QFont& font, TextLayout layout) {
    const QFontMetrics metrics(font);
    switch (layout) {
    case TextLayout::SingleLineEllipsis: return true;
    // Only the width is checked here; the height of one line is not.
    case TextLayout::SingleLine: return metrics.horizontalAdvance(text) <= rect.width();
    case TextLayout::WrapFromTop: {
        const TextMetrics measure = FontTextMetrics(font);
        const QStringList lines = WrapText(text, rect.width(), measure);
        for (const QString& line : lines) {
            // Only a single word wider than the rectangle can trip this, since WrapText never
            // joins words past the width.
            if (measure.width(line) > rect.width()) return false;
        }
        // The last line's glyphs end within the rectangle.
        const int bottom =
            static_cast<int>(std::max<qsizetype>(lines.size() - 1, 0)) * measure.lineHeight + metrics.height();
        return lines.isEmpty() || bottom <= rect.height();
    }
    }
    return true;
}

QFont FittedFont(const QRect& rect, const QString& text, const QFont& font, TextLayout layout) {
    if (TextFits(rect, text, font, layout)) return font;
    QFont smaller = font;
    // Tries each smaller size in turn; when none fits, the loop ends with the font at 1 pixel,
    // which is returned.
    for (int size = font.pixelSize() - 1; size >= 1; --size) {
        smaller.setPixelSize(size);
        if (TextFits(rect, text, smaller, layout)) break;
    }
    return smaller;
}

void DrawText(QImage& image, const QRect& rect, const QString& text, QRgb colour, const QFont& font,
              TextLayout layout) {
    // A null image or an empty rectangle draws nothing.
    if (image.isNull() || rect.isEmpty()) return;
    QPainter painter(&image);
    // The clip keeps the lines drawn with TextDontClip inside the rectangle.
    painter.setClipRect(rect);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    switch (layout) {
    case TextLayout::SingleLine:
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        break;
    case TextLayout::SingleLineEllipsis: {
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, shown);
        break;
    }
    case TextLayout::WrapFromTop: {
        // Our own wrap, not Qt's, which would also break after "/" or "-".
        const TextMetrics metrics = FontTextMetrics(font);
        int top = rect.top();
        for (const QString& line : WrapText(text, rect.width(), metrics)) {
            // Stops once a line would start below the rectangle; a line that starts inside it but
            // runs past its bottom is drawn and clipped.
            if (top > rect.bottom()) break;
            // A line too wide for the rectangle stays centred on it, clipped
            // at both sides.
            painter.drawText(QRect(rect.left(), top, rect.width(), metrics.lineHeight),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line);
            top += metrics.lineHeight;
        }
        break;
    }
    }
}

QString LevelText(int level) {
    // The practise and demo checks come before the number, so those levels never show as numbers.
    if (IsPractise(level)) return QCoreApplication::translate("ScreenTexts", "Practising");
    if (IsDemo(level)) return QCoreApplication::translate("ScreenTexts", "Demo");
    if (level <= LastLevelOfPlay) return QString::number(level);
    // A level two past LastLevelOfPlay reads "Secret 2".
    return QCoreApplication::translate("ScreenTexts", "Secret %1").arg(level - LastLevelOfPlay);
}

}  // namespace quarrion
