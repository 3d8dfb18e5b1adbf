// Plays one of the game's sound files in the background. A new sound takes
// the place of one still playing; a file that cannot be played is silence.
#pragma once

#include <QString>

namespace quarrion {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString& fileName) = 0;  // "Level.wav", "Line.wav", "Over.wav"
};

}  // namespace quarrion
