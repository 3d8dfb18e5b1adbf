// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/window_activity.h"

namespace quarrion {

bool CountsAsActive(const WindowActivity& window) {
    if (window.active) return true;
    if (window.otherWindowActive || !window.shown) return false;
    // Nothing is active: the keyboard went to another program, or the
    // desktop does not report activation at all.
    return !window.everActivated;
}

}  // namespace quarrion
