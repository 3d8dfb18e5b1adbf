// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the game asks of its main window: the two timers, the two buttons,
// whether it is the desktop's active window, minimising it.
#pragma once

namespace quarrion {

class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual bool IsActiveWindow() const = 0;
    virtual void SetAnimateTimer(bool running) = 0;    // the game tick, every 40 ms
    virtual void SetParachuteTimer(bool running) = 0;  // the parachutist, every 100 ms
    virtual bool ParachuteTimerRunning() const = 0;
    virtual void ShowNewGameButton(bool shown) = 0;    // "Start a new game"
    virtual void ShowPausedButton(bool shown) = 0;     // "Paused"
    virtual void Minimise() = 0;
};

}  // namespace quarrion
