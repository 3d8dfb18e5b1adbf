// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A host of a network game without a window, running the window's own
// code: control's NetworkGame over a real link, polled every 20 ms, the
// game ticked every 40 ms. Its player presses nothing (its pieces just
// fall; a game that ends starts again). It reports its resident memory as
// it goes, to show what another side can make it hold.
#pragma once

#include <cstdint>

namespace quarrion::soak {

// Hosts on the port (0: a free one) for one guest, and plays for `seconds`
// from the start of the game. Prints "listening on port P", "playing
// against NAME", VmRSS at the start of the game and every few seconds, and
// at the end the RSS at the start, its maximum and at the end, the CPU
// time, and whether the connection is still open. 0 when it lasted the
// whole time, 3 when it ended before (the reason printed), 2 when nothing
// could be hosted.
int NetHost(uint16_t port, int seconds);

}  // namespace quarrion::soak
