// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Whether the main window counts as the active window, for the tick that
// pauses a game whose window is not.
//
// Most desktops tell a window when it gains and when it loses the keyboard.
// A Wayland compositor without a keyboard (a kiosk, a headless compositor)
// tells it neither, and a game that waited to hear "active" would pause at
// its first tick, forever. So a window pauses when the desktop has said it
// is inactive (it had the keyboard and lost it, or one of the program's own
// dialogs has it), never merely because nothing was said.
#pragma once

namespace quarrion {

struct WindowActivity {
    bool active = false;             // the desktop reports the window active now
    bool otherWindowActive = false;  // another window of the program (a dialog, a box) is
    bool shown = false;              // shown and not minimised
    bool everActivated = false;      // the desktop has reported it active at some time
};

bool CountsAsActive(const WindowActivity& window);

}  // namespace quarrion
