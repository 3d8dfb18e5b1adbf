// Where the About box puts its icon, texts and buttons. The dialog has a
// fixed width; its height follows from the wrapped heading and body.
#pragma once

#include <QRect>
#include <QStringList>
#include <functional>

class QFont;

namespace quarrion {

// How wide a line of text is and how far apart lines stand, so that the
// layout can be computed with a font or, in a test, with simple numbers.
struct TextMetrics {
    std::function<int(const QString&)> width;
    int lineHeight = 0;
};

TextMetrics FontTextMetrics(const QFont& font);

// Breaks text into lines no wider than width: at its line breaks, and
// between words at spaces. A word wider than a whole line is cut between
// characters rather than let run past the edge. An empty text gives no
// lines; an empty paragraph gives an empty line.
QStringList WrapText(const QString& text, int width, const TextMetrics& metrics);

namespace about_box {
inline constexpr int ClientWidth = 271;
inline constexpr QRect Icon{8, 8, 33, 33};
inline constexpr QSize WebButton{137, 25};
inline constexpr QSize OkButton{81, 25};
}  // namespace about_box

struct AboutLayout {
    QRect heading;
    QStringList headingLines;
    QRect body;
    QStringList bodyLines;
    QRect webButton;
    QRect okButton;
    QSize clientSize;
};

// The heading (measured with headingMetrics, the bold font) beside the
// icon, the body under it (bodyMetrics), and the two buttons one button
// height below the lower of the body and the icon. The web button widens
// to webButtonWish when its caption needs more room, but always leaves a
// margin's gap before OK.
AboutLayout LayOutAbout(const QString& heading, const QString& body, const TextMetrics& headingMetrics,
                        const TextMetrics& bodyMetrics, int clientWidth = about_box::ClientWidth,
                        int webButtonWish = 0);

}  // namespace quarrion
