// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Timestamps of the start-up, for finding where the time to the first frame
// goes. Off unless the environment holds QUARRION_TRACE_STARTUP=1; then each
// stage writes one line to standard error:
//   quarrion startup: 123.4 ms <stage> (at 1765600000.123)
// milliseconds since the trace began (the start of main), and the wall
// clock in seconds, to set against the moment the program was started.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

namespace quarrion {

class StartupTrace {
public:
    using Writer = std::function<void(const QString& line)>;

    // Writes nothing when not enabled; writes to standard error unless a
    // writer is given.
    explicit StartupTrace(bool enabled, Writer write = {});
    // Enabled by QUARRION_TRACE_STARTUP=1.
    static bool Requested();

    bool enabled() const { return enabled_; }
    void Mark(const QString& stage);

private:
    bool enabled_;
    Writer write_;
    QElapsedTimer elapsed_;
};

}  // namespace quarrion
