// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The test program's switch for virtual pads, read from the environment:
// QUARRION_TEST_VIRTUAL_PADS=n (1 to 4 virtual pads) and
// QUARRION_TEST_PAD_SCRIPT=file (see GamepadOptions::padScript). Without
// them the options are the defaults. Never part of the shipped program.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/gamepads.h"

namespace quarrion::test {

inline GamepadOptions TestPadSwitch() {
    GamepadOptions options;
    if (const char* count = std::getenv("QUARRION_TEST_VIRTUAL_PADS")) {
        int n = 0;
        const char* end = count + std::strlen(count);
        const auto [ptr, ec] = std::from_chars(count, end, n);
        if (ec == std::errc() && ptr == end && ptr != count && n > 0) {
            options.virtualPads = std::min(n, MaxVirtualPads);
            options.virtualOnly = true;
        }
    }
    if (const char* script = std::getenv("QUARRION_TEST_PAD_SCRIPT"); script && options.virtualPads > 0) {
        options.padScript = script;
    }
    return options;
}

}  // namespace quarrion::test
