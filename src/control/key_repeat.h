// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game's own key repeat, for players who find the desktop's too slow:
// while a key of a player's Move Left, Move Right or Quick Drop is held, it
// is pressed again after a delay and then at every interval, from the
// game's timer. Each held key keeps its own times, so two players holding
// keys never hold each other up. Turning and dropping to the floor never
// repeat. Off (the desktop's repeat) unless the options give both times.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/session.h"

namespace quarrion {

struct RepeatTiming {
    int delayMs = 0;     // 0: the desktop's repeat
    int intervalMs = 0;
    bool On() const { return delayMs > 0 && intervalMs > 0; }
};
constexpr int MinRepeatDelay = 50, MaxRepeatDelay = 1000;
constexpr int MinRepeatInterval = 10, MaxRepeatInterval = 500;
// The times the options ask for, within their limits; off when either is 0.
RepeatTiming RepeatTimingOf(const Options& options);

class KeyRepeat {
public:
    explicit KeyRepeat(const Session& session) : session_(session) {}

    bool On() const { return RepeatTimingOf(session_.options).On(); }
    // A key went down (a press of the player's, not a repeat of the desktop's).
    void Pressed(int keyCode, int64_t nowMs);
    void Released(int keyCode);
    // The window lost the keyboard: no key is held any more.
    void ReleaseAll() { held_.clear(); }
    // Whether a repeat of the desktop's is left out: the game repeats the
    // keys of the players' controls itself, or not at all.
    bool IgnoresDesktopRepeat(int keyCode) const;
    // The keys to press again now, in the order they were pressed.
    std::vector<int> Due(int64_t nowMs);
    // When the next repeat is due; nothing while no key repeats.
    std::optional<int64_t> NextDueMs() const;

private:
    // Whether the key is bound to a control of a player who plays now, of
    // the repeating controls only or of any.
    bool Bound(int keyCode, bool repeatingOnly) const;

    struct Held {
        int keyCode;
        int64_t nextMs;
    };
    const Session& session_;
    std::vector<Held> held_;
};

}  // namespace quarrion
