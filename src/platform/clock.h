// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The clock: the desktop's date and time, and a steady count of elapsed
// time for the play-time count.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <cstdint>

namespace quarrion {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the epoch by the desktop's clock, which the user or
    // the network may set forward or back at any moment.
    virtual int64_t NowMs() = 0;
    // Milliseconds from a fixed point of this run that only ever moves
    // forward at the pace of real time: for measuring how long things take.
    virtual int64_t MonotonicMs() = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { elapsed_.start(); }
    int64_t NowMs() override { return QDateTime::currentMSecsSinceEpoch(); }
    int64_t MonotonicMs() override { return elapsed_.elapsed(); }

private:
    QElapsedTimer elapsed_;  // monotonic wherever the system offers it
};

}  // namespace quarrion
