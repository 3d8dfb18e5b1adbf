// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Follows the keys held down in a window, to tell a key pressed now from one
// held since before some moment (the start of a key capture, or the window
// opening while keys were down elsewhere), whose repeats and release nothing
// should act on.
//
// An X server repeats a held key as pairs of a release and a press with the
// same time stamp, and Qt does not always mark them as repeats: a release
// counts as the key going up only once the next event shows that it was not
// the first half of such a pair.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace quarrion {

class HeldKeys {
public:
    struct Event {
        int64_t key = 0;          // one physical key: its press and release match
        bool press = true;        // false: a release
        bool autoRepeat = false;  // as the platform marked it
        uint64_t time = 0;        // the platform's time stamp, in milliseconds
    };

    enum class Kind {
        Fresh,   // a press (or a release) of a key pressed after the mark
        Repeat,  // a repeat of such a key, marked as one or not
        Stale,   // a repeat or the release of a key held since before the mark
    };

    // Takes every key event of the window, in order.
    Kind Take(const Event& event);
    // The keys down now are held since before the mark until released.
    void Mark();

private:
    // What a key just released turned out to be, once the next event shows it.
    void SettleRelease(const Event& next, bool& repeatPair);

    std::map<int64_t, bool> down_;   // key -> held since before the mark
    std::optional<Event> released_;  // a release that may be half of a repeat
};

}  // namespace quarrion
