// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Plays one of the game's sound files in the background. A new sound takes
// the place of one still playing; a file that cannot be played is silence.
#pragma once

#include <QString>

namespace quarrion {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString& fileName) = 0;  // "Level.wav", "Line.wav", "Over.wav"
    // Starts loading the three sounds in the background, so that the first
    // of them to play does not wait for the sound system. Playing works
    // without it: a sound not yet loaded loads when first played. A player
    // with nothing to load (a silent one) keeps this default.
    virtual void Load() {}
};

}  // namespace quarrion
