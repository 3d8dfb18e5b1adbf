// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The words of the About box: its caption, the version heading, the play
// time and the legal notice.
#pragma once

#include <QString>
#include <cstdint>

namespace quarrion {

// "1 day, 0 hours, 0 minutes and 0 seconds": every unit from the largest
// one reached down to seconds, days grouped in thousands. Negative counts
// read as 0 seconds.
QString FormatDuration(int32_t seconds);

struct ProgramVersion {
    int major = 0;
    int minor = 0;
};

// The version this program was built as.
ProgramVersion BuiltVersion();

// "About Quarrion".
QString AboutCaption(const QString& appTitle);
// "Quarrion version 1.0": plain decimal numbers, so minor 10 reads "1.10".
QString AboutHeading(const QString& appTitle, ProgramVersion version);

// The copyright line and the licence, one sentence a line.
QString LegalNotice();

// The play time as the About box sees it, without reaching into the game:
// the stored total, and whether a game is running now and for how long
// this stretch has run.
struct PlayTime {
    int32_t playSeconds = 0;
    bool gameRunning = false;
    int64_t runningStretchMs = 0;
};

// Stored seconds plus the running stretch rounded to whole seconds (halves
// to even), kept within 0 to the largest 32-bit count.
int32_t TotalPlaySeconds(const PlayTime& time);

// The play-time sentence and an empty line when any time has been stored,
// then the legal notice.
QString AboutBody(const PlayTime& time, const QString& legalNotice);

}  // namespace quarrion
