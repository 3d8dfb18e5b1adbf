// Text as the game draws it: Arial 10 points (Liberation Sans stands in),
// transparent background, "&" taken literally.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

namespace quarrion {

enum class TextLayout {
    SingleLine,          // one line, centred both ways
    SingleLineEllipsis,  // the same, cut with an ellipsis where it does not fit
    WrapFromTop,         // broken at word boundaries, each line centred, from the top
};

QFont GameFont(bool bold, bool italic = false);

// Draws text into rect of image, clipped to rect.
void DrawText(QImage& image, const QRect& rect, const QString& text, QRgb colour, const QFont& font,
              TextLayout layout);

// "Practising", "Demo", the level number, or "Secret " and the extra level.
QString LevelText(int level);

}  // namespace quarrion
