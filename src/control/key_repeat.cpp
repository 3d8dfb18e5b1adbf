// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/key_repeat.h"

#include <algorithm>

namespace quarrion {

RepeatTiming RepeatTimingOf(const Options& options) {
    // Either time at zero or below turns the game's repeat off: the empty RepeatTiming has both
    // times 0, so On() is false.
    if (options.RepeatDelay <= 0 || options.RepeatInterval <= 0) return {};
    // Each time is kept within its limits: a delay of 20 becomes 50, and an interval of 900
    // becomes 500.
    return {std::clamp(options.RepeatDelay, MinRepeatDelay, MaxRepeatDelay),
            std::clamp(options.RepeatInterval, MinRepeatInterval, MaxRepeatInterval)};
}

bool KeyRepeat::Bound(int keyCode, bool repeatingOnly) const {
    // A key code of 0 is never reported as bound, even where a binding holds 0.
    if (keyCode == 0) return false;
    // Only players 1 up to PlayerCount are searched, so in a one-player game player 2's keys count
    // as unbound.
    for (int p = 1; p <= session_.players.PlayerCount; ++p) {
        const auto& keys = session_.Player(p).KeyBindings;
        for (int c = 0; c < ControlCount; ++c) {
            if (keys[static_cast<std::size_t>(c)] != keyCode) continue;
            if (!repeatingOnly || c == MoveLeft || c == MoveRight || c == QuickDrop) return true;
        }
    }
    return false;
}

void KeyRepeat::Pressed(int keyCode, int64_t nowMs) {
    // The key's entry is dropped first, so a second press of the same key replaces it: each key is
    // held at most once.
    Released(keyCode);
    const RepeatTiming timing = RepeatTimingOf(session_.options);
    if (!timing.On() || !Bound(keyCode, true)) return;
    // The first repeat comes one delay after the press. Pressed at 1000 with a delay of 300, the
    // key is due at 1300.
    held_.push_back({keyCode, nowMs + timing.delayMs});
}

void KeyRepeat::Released(int keyCode) {
    std::erase_if(held_, [keyCode](const Held& h) { return h.keyCode == keyCode; });
}

// Turning keys are bound but never held, so while the game's repeat is on they do not repeat at
// all.
bool KeyRepeat::IgnoresDesktopRepeat(int keyCode) const { return On() && Bound(keyCode, false); }

std::vector<int> KeyRepeat::Due(int64_t nowMs) {
    std::vector<int> due;
    const RepeatTiming timing = RepeatTimingOf(session_.options);
    // Turning the option off drops every held key, so turning it back on fires no stale repeats.
    if (!timing.On()) {
        held_.clear();
        return due;
    }
    for (Held& h : held_) {
        if (h.nextMs > nowMs) continue;
        due.push_back(h.keyCode);
        // A late timer makes one repeat, not a burst of the missed ones.
        h.nextMs += timing.intervalMs;
        // With an interval of 50, nextMs 1000 and now 1180, the sum 1050 is already past, so the
        // next repeat is due at 1230.
        if (h.nextMs <= nowMs) h.nextMs = nowMs + timing.intervalMs;
    }
    return due;
}

std::optional<int64_t> KeyRepeat::NextDueMs() const {
    if (held_.empty()) return std::nullopt;
    return std::min_element(held_.begin(), held_.end(),
                            [](const Held& a, const Held& b) { return a.nextMs < b.nextMs; })
        ->nextMs;
}

}  // namespace quarrion
