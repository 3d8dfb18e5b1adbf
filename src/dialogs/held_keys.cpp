// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/held_keys.h"

namespace quarrion {

void HeldKeys::SettleRelease(const Event& next, bool& repeatPair) {
    repeatPair = false;
    if (!released_) return;
    const Event release = *released_;
    released_.reset();
    repeatPair = next.press && next.key == release.key && next.time == release.time;
    if (!repeatPair) down_.erase(release.key);
}

HeldKeys::Kind HeldKeys::Take(const Event& event) {
    bool repeatPair = false;
    SettleRelease(event, repeatPair);
    const auto known = down_.find(event.key);
    const bool stale = known != down_.end() && known->second;
    if (event.press) {
        if (repeatPair) return stale ? Kind::Stale : Kind::Repeat;
        if (event.autoRepeat) {
            // A repeat of a key whose press came before this window saw any
            // event is as old as the mark, or older.
            if (known == down_.end()) {
                down_[event.key] = true;
                return Kind::Stale;
            }
            return stale ? Kind::Stale : Kind::Repeat;
        }
        down_[event.key] = false;
        return Kind::Fresh;
    }
    if (known == down_.end()) {
        // The release of a key whose press came before this window saw any
        // event: held since before the mark, and perhaps the first half of
        // a repeat.
        down_[event.key] = true;
        released_ = event;
        return Kind::Stale;
    }
    if (event.autoRepeat) return stale ? Kind::Stale : Kind::Repeat;
    released_ = event;
    return stale ? Kind::Stale : Kind::Fresh;
}

void HeldKeys::Mark() {
    for (auto& [key, beforeMark] : down_) beforeMark = true;
}

}  // namespace quarrion
