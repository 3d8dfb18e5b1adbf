// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/about_layout.h"

#include <algorithm>

namespace quarrion {

// Lays the About box out from top to bottom, each place following from the ones above it. The text
// column starts one margin right of the icon, at 2 * 8 + 33 = 49, and ends one margin before the
// right edge, so it is 271 - 8 - 49 = 214 pixels wide by default. The body starts two margins
// below the heading. The buttons sit one button height below the lower of body and icon. The web
// button is at least 137 wide, otherwise the wish capped by the room left of OK (182 - 16 = 166).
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
