#include "shell/effect_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

#include "platform/app_files.h"

namespace quarrion {

EffectSoundPlayer::EffectSoundPlayer() = default;
EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::Play(const QString& fileName) {
    QSoundEffect*& effect = effects_[fileName];
    if (!effect) {
        effect = new QSoundEffect(&owner_);
        effect->setSource(QUrl::fromLocalFile(AppFilePath(fileName)));
    }
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    effect->play();  // plays once loaded; a file that fails to load stays silent
}

}  // namespace quarrion
