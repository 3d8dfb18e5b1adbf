// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/about_content.h"

#include <QCoreApplication>
#include <QVersionNumber>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/build_info.h"
#include "platform/text_helpers.h"

namespace quarrion {

namespace {

// One word for one of the unit and another for more (or none).
QString Counted(const QString& number, int64_t count, const char* one, const char* many) {
    // The singular text is chosen only when count is exactly 1, so 0 and every other count take
    // the plural. The number comes in as text, so a grouped form such as "1,234" can be shown
    // while the raw count still picks the word.
    return QCoreApplication::translate("AboutContent", count == 1 ? one : many).arg(number);
}

QString Counted(int64_t count, const char* one, const char* many) {
    return Counted(QString::number(count), count, one, many);
}

}  // namespace

// Worked example: 90061 seconds gives 1 day (90061 / 86400), 1 hour ((90061 / 3600) % 24 = 25 %
// 24), 1 minute ((90061 / 60) % 60 = 1501 % 60) and 1 second (90061 % 60). Once a larger unit is
// reached, every smaller one is shown, even when it is 0.
QString FormatDuration(int32_t seconds) {
    seconds = std::max<int32_t>(seconds, 0);
    QString text;
    // Days are added only from 86400 seconds up, and they alone are grouped by FormatNumber. Hours
    // are taken modulo 24 because the days already hold the rest.
    if (seconds >= 86400) {
        const int32_t days = seconds / 86400;
        text += Counted(FormatNumber(days), days, QT_TRANSLATE_NOOP("AboutContent", "%1 day"),
                        QT_TRANSLATE_NOOP("AboutContent", "%1 days")) +
                QStringLiteral(", ");
    }
    if (seconds >= 3600) {
        text += Counted((seconds / 3600) % 24, QT_TRANSLATE_NOOP("AboutContent", "%1 hour"),
                        QT_TRANSLATE_NOOP("AboutContent", "%1 hours")) +
                QStringLiteral(", ");
    }
    const QString secondsText = Counted(seconds % 60, QT_TRANSLATE_NOOP("AboutContent", "%1 second"),
                                        QT_TRANSLATE_NOOP("AboutContent", "%1 seconds"));
    // Under a minute only the seconds are shown. From a minute up, minutes and seconds are joined
    // by the translated "and".
    if (seconds < 60) return text + secondsText;
    const QString minutesText = Counted((seconds / 60) % 60, QT_TRANSLATE_NOOP("AboutContent", "%1 minute"),
                                        QT_TRANSLATE_NOOP("AboutContent", "%1 minutes"));
    return text + QCoreApplication::translate("AboutContent", "%1 and %2").arg(minutesText, secondsText);
}

ProgramVersion BuiltVersion() {
    // A part that the version text lacks reads as 0 from QVersionNumber.
    const QVersionNumber version = QVersionNumber::fromString(BuildVersion());
    return {version.majorVersion(), version.minorVersion()};
}

QString AboutCaption(const QString& appTitle) {
    return QCoreApplication::translate("AboutContent", "About %1").arg(appTitle);
}

QString AboutHeading(const QString& appTitle, ProgramVersion version) {
    return QCoreApplication::translate("AboutContent", "%1 version %2")
        .arg(appTitle, QString::number(version.major) + QLatin1Char('.') + QString::number(version.minor));
}

QString LegalNotice() {
    return QCoreApplication::translate(
        "AboutContent",
        "Copyright \u00A9 2026 the Quarrion developers.\n"
        "Quarrion is free software under the GNU General Public License, version 3 or later, "
        "and comes with no warranty.");
}

int32_t TotalPlaySeconds(const PlayTime& time) {
    // The sum is kept in a double, so a large stored count plus the stretch cannot overflow before
    // the clamp. For example, 10 stored seconds and a 2500 ms stretch make 10 + nearbyint(2.5) =
    // 12.
    double total = std::max<int32_t>(time.playSeconds, 0);
    // A clock set back while the game ran gives a negative stretch: it adds nothing.
    if (time.gameRunning && time.runningStretchMs > 0)
        total += std::nearbyint(static_cast<double>(time.runningStretchMs) / 1000.0);
    return static_cast<int32_t>(std::min(total, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

QString AboutBody(const PlayTime& time, const QString& legalNotice) {
    // Only the stored seconds decide whether the sentence appears, so a first game still running
    // with nothing stored shows just the notice.
    if (time.playSeconds <= 0) return legalNotice;
    return QCoreApplication::translate("AboutContent", "You have now wasted %1 playing this game.")
               .arg(FormatDuration(TotalPlaySeconds(time))) +
           QStringLiteral("\n\n") + legalNotice;
}

}  // namespace quarrion
