// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Where the About box puts its icon, texts and buttons. The dialog has a
// fixed width; its height follows from the wrapped heading and body.
#pragma once

#include <QRect>
#include <QStringList>

#include "render/text.h"

namespace quarrion {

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
