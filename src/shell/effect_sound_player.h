// The three sounds through QSoundEffect: played in the background, a new
// sound stops the one still playing, a missing device or file is silence.
#pragma once

#include <QHash>
#include <QObject>
#include <memory>

#include "platform/sound_player.h"

class QSoundEffect;

namespace quarrion {

class EffectSoundPlayer final : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    void Play(const QString& fileName) override;

private:
    QObject owner_;  // parent of the effects, which load once and are reused
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace quarrion
