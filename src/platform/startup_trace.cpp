// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/startup_trace.h"

#include <QDateTime>
#include <cstdio>

namespace quarrion {

// The default writer flushes after each line so that every line is out before the next stage runs.
StartupTrace::StartupTrace(bool enabled, Writer write) : enabled_(enabled), write_(std::move(write)) {
    if (!write_) {
        write_ = [](const QString& line) {
            std::fprintf(stderr, "%s\n", qPrintable(line));
            std::fflush(stderr);
        };
    }
    // The timer starts here, so every Mark measures from the construction of this object.
    elapsed_.start();
}

bool StartupTrace::Requested() { return qEnvironmentVariable("QUARRION_TRACE_STARTUP") == QStringLiteral("1"); }

void StartupTrace::Mark(const QString& stage) {
    if (!enabled_) return;
    // Nanoseconds divided by 1e6 give milliseconds with a fraction, printed to one decimal:
    // 123456789 ns prints as 123.5.
    const double ms = static_cast<double>(elapsed_.nsecsElapsed()) / 1e6;
    const qint64 epochMs = QDateTime::currentMSecsSinceEpoch();
    // The wall clock is split into seconds and milliseconds, the latter padded to three digits:
    // 5007 ms prints as 5.007.
    write_(QStringLiteral("quarrion startup: %1 ms %2 (at %3.%4)")
               .arg(ms, 0, 'f', 1)
               .arg(stage)
               .arg(epochMs / 1000)
               .arg(epochMs % 1000, 3, 10, QLatin1Char('0')));
}

}  // namespace quarrion
