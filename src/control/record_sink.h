// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Where the records of finished and abandoned games go.
#pragma once

#include "records/game_record.h"

namespace quarrion {

class RecordSink {
public:
    virtual ~RecordSink() = default;
    // Takes the record of a game that has just ended; must not hold up play.
    virtual void Keep(GameRecord record) = 0;
};

}  // namespace quarrion
