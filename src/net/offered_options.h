// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The options the host's games are played with: the well's size, the
// piece set, Intelligence, the speed, the well upside down, the landing
// shadow and the hold piece. The side that joins plays its games with them;
// its own settings stay as they are, and nothing else the host sends is
// taken.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/session.h"

namespace quarrion::net {

using OptionList = std::vector<std::pair<std::string, int>>;

// The host's options as its greeting carries them ("Section/Key", value).
OptionList OfferedOptions(const Options& options);
// Sets, in the options of a game, those of the list that the host governs,
// each held within its range; anything else in the list is left out.
void TakeOfferedOptions(Options& options, const OptionList& offered);

}  // namespace quarrion::net
