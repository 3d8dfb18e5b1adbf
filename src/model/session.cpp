// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "model/session.h"

namespace quarrion {

Session::Session(uint64_t seed)
    : ownRandom_(std::make_unique<SeededRandom>(seed)), random_(ownRandom_.get()) {
    for (GameData& board : PlayerBoards) board.attach(this);
}

}  // namespace quarrion
