// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/about_content.h"

#include <QVersionNumber>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/build_info.h"
#include "platform/text_helpers.h"

namespace quarrion {

namespace {

QString Counted(const QString& number, int64_t count, const char* unit) {
    return number + QLatin1Char(' ') + QLatin1String(unit) + (count == 1 ? QString() : QStringLiteral("s"));
}

QString Counted(int64_t count, const char* unit) { return Counted(QString::number(count), count, unit); }

}  // namespace

QString FormatDuration(int32_t seconds) {
    seconds = std::max<int32_t>(seconds, 0);
    QString text;
    if (seconds >= 86400) {
        const int32_t days = seconds / 86400;
        text += Counted(FormatNumber(days), days, "day") + QStringLiteral(", ");
    }
    if (seconds >= 3600) text += Counted((seconds / 3600) % 24, "hour") + QStringLiteral(", ");
    if (seconds >= 60) text += Counted((seconds / 60) % 60, "minute") + QStringLiteral(" and ");
    return text + Counted(seconds % 60, "second");
}

ProgramVersion BuiltVersion() {
    const QVersionNumber version = QVersionNumber::fromString(BuildVersion());
    return {version.majorVersion(), version.minorVersion()};
}

QString AboutCaption(const QString& appTitle) { return QStringLiteral("About ") + appTitle; }

QString AboutHeading(const QString& appTitle, ProgramVersion version) {
    return appTitle + QStringLiteral(" version ") + QString::number(version.major) + QLatin1Char('.') +
           QString::number(version.minor);
}

QString LegalNotice() {
    return QStringLiteral(
        "Copyright \u00A9 2026 the Quarrion developers.\n"
        "Quarrion is free software under the GNU General Public License, version 3 or later, "
        "and comes with no warranty.");
}

int32_t TotalPlaySeconds(const PlayTime& time) {
    double total = std::max<int32_t>(time.playSeconds, 0);
    // A clock set back while the game ran gives a negative stretch: it adds nothing.
    if (time.gameRunning && time.runningStretchMs > 0)
        total += std::nearbyint(static_cast<double>(time.runningStretchMs) / 1000.0);
    return static_cast<int32_t>(std::min(total, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

QString AboutBody(const PlayTime& time, const QString& legalNotice) {
    if (time.playSeconds <= 0) return legalNotice;
    return QStringLiteral("You have now wasted ") + FormatDuration(TotalPlaySeconds(time)) +
           QStringLiteral(" playing this game.\n\n") + legalNotice;
}

}  // namespace quarrion
