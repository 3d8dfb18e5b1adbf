#include "render/about_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

namespace quarrion {

TextMetrics FontTextMetrics(const QFont& font) {
    const QFontMetrics metrics(font);
    return {[metrics](const QString& line) { return metrics.horizontalAdvance(line); }, metrics.lineSpacing()};
}

namespace {

// Appends the pieces of a word too wide for a line, each as long as fits
// (at least one character, so that the loop always ends); the last piece
// becomes the current line, which the next word may join.
void CutWord(const QString& word, int width, const TextMetrics& metrics, QStringList& lines, QString& line) {
    QString rest = word;
    while (rest.size() > 1 && metrics.width(rest) > width) {
        int take = 1;
        while (take < rest.size() && metrics.width(rest.left(take + 1)) <= width) ++take;
        lines.append(rest.left(take));
        rest.remove(0, take);
    }
    line = rest;
}

void WrapParagraph(const QString& paragraph, int width, const TextMetrics& metrics, QStringList& lines) {
    QString line;
    bool started = false;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (started) {
            const QString longer = line + QLatin1Char(' ') + word;
            if (metrics.width(longer) <= width) {
                line = longer;
                continue;
            }
            lines.append(line);
        }
        started = true;
        if (metrics.width(word) <= width) {
            line = word;
        } else {
            CutWord(word, width, metrics, lines, line);
        }
    }
    lines.append(line);
}

}  // namespace

QStringList WrapText(const QString& text, int width, const TextMetrics& metrics) {
    QStringList lines;
    if (text.isEmpty()) return lines;
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : unified.split(QLatin1Char('\n'))) WrapParagraph(paragraph, width, metrics, lines);
    return lines;
}

AboutLayout LayOutAbout(const QString& heading, const QString& body, const TextMetrics& headingMetrics,
                        const TextMetrics& bodyMetrics, int clientWidth, int webButtonWish) {
    using namespace about_box;
    AboutLayout layout;
    const int left = 2 * Icon.left() + Icon.width();
    const int right = clientWidth - Icon.left();
    const int textWidth = std::max(right - left, 1);

    // Each rectangle starts one pixel high and grows to its wrapped text.
    layout.headingLines = WrapText(heading, textWidth, headingMetrics);
    const int headingHeight =
        std::max<int>(layout.headingLines.size() * headingMetrics.lineHeight, 1);
    layout.heading = QRect(left, Icon.top(), textWidth, headingHeight);

    const int bodyTop = Icon.top() + headingHeight + 2 * Icon.top();
    layout.bodyLines = WrapText(body, textWidth, bodyMetrics);
    const int bodyHeight = std::max<int>(layout.bodyLines.size() * bodyMetrics.lineHeight, 1);
    layout.body = QRect(left, bodyTop, textWidth, bodyHeight);

    // The buttons keep clear of the icon when the text is short.
    const int above = std::max(bodyTop + bodyHeight, Icon.top() + Icon.height());
    const int buttonTop = above + OkButton.height();
    layout.okButton = QRect(QPoint(clientWidth - OkButton.width() - Icon.left(), buttonTop), OkButton);
    const int webRoom = layout.okButton.left() - Icon.left() - Icon.left();
    const int webWidth = std::max(WebButton.width(), std::min(webButtonWish, webRoom));
    layout.webButton = QRect(Icon.left(), buttonTop, webWidth, WebButton.height());
    layout.clientSize = QSize(clientWidth, buttonTop + OkButton.height() + Icon.top());
    return layout;
}

}  // namespace quarrion
