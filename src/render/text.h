// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Text as the game draws it: Arial 10 points (Liberation Sans stands in),
// transparent background, "&" taken literally.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace quarrion {

enum class TextLayout {
    SingleLine,          // one line, centred both ways
    SingleLineEllipsis,  // the same, cut with an ellipsis where it does not fit
    WrapFromTop,         // broken by WrapText, each line centred, from the top
};

// The pixel size of the game's text on a screen that is not scaled.
constexpr int GameFontPixels = 13;

QFont GameFont(bool bold, bool italic = false, int pixelSize = GameFontPixels);

// Whether text, laid out in rect as DrawText lays it out, shows whole: no
// line wider than the rectangle and, when wrapped, every line inside its
// height. Text cut with an ellipsis always fits.
bool TextFits(const QRect& rect, const QString& text, const QFont& font, TextLayout layout);
// font itself when the text fits; else the same font at the largest pixel
// size at which it does (at least 1 pixel), so that a long caption is
// drawn smaller rather than cut.
QFont FittedFont(const QRect& rect, const QString& text, const QFont& font, TextLayout layout);

// How wide a line of text is and how far apart lines stand, so that text
// can be wrapped with a font or, in a test, with simple numbers.
struct TextMetrics {
    std::function<int(const QString&)> width;
    int lineHeight = 0;
};

TextMetrics FontTextMetrics(const QFont& font);

// Breaks text into lines no wider than width: at its line breaks, and
// between words at spaces, nowhere else (a web address stays whole). A
// word wider than a whole line stands alone on its line, unbroken. An
// empty text gives no lines; an empty paragraph gives an empty line.
QStringList WrapText(const QString& text, int width, const TextMetrics& metrics);

// Draws text into rect of image, clipped to rect.
void DrawText(QImage& image, const QRect& rect, const QString& text, QRgb colour, const QFont& font,
              TextLayout layout);

// "Practising", "Demo", the level number, or "Secret " and the extra level.
QString LevelText(int level);

}  // namespace quarrion
