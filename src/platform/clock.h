// Wall-clock time for the play-time count.
#pragma once

#include <QDateTime>
#include <cstdint>

namespace quarrion {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() = 0;  // milliseconds of real time
};

class SystemClock final : public Clock {
public:
    int64_t NowMs() override { return QDateTime::currentMSecsSinceEpoch(); }
};

}  // namespace quarrion
