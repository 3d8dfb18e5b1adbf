#include "render/text.h"

#include <QFontMetrics>
#include <QPainter>

#include "model/session.h"

namespace quarrion {

QFont GameFont(bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    // 10 points at the classic 96 dots per inch, fixed in pixels so that
    // the result does not depend on the surface's resolution.
    font.setPixelSize(13);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    return font;
}

void DrawText(QImage& image, const QRect& rect, const QString& text, QRgb colour, const QFont& font,
              TextLayout layout) {
    if (image.isNull() || rect.isEmpty()) return;
    QPainter painter(&image);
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
    case TextLayout::WrapFromTop:
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        break;
    }
}

QString LevelText(int level) {
    if (IsPractise(level)) return QStringLiteral("Practising");
    if (IsDemo(level)) return QStringLiteral("Demo");
    if (level <= LastLevelOfPlay) return QString::number(level);
    return QStringLiteral("Secret ") + QString::number(level - LastLevelOfPlay);
}

}  // namespace quarrion
