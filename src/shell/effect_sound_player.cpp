#include "shell/effect_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

#include "platform/app_files.h"

namespace quarrion {

EffectSoundPlayer::EffectSoundPlayer(std::function<QString(const QString&)> pathOf)
    : pathOf_(pathOf ? std::move(pathOf) : [](const QString& name) { return AppFilePath(name); }) {}

EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::Play(const QString& fileName) {
    const QString path = pathOf_(fileName);
    // Checked at every play: the file may have been replaced since the
    // start. A named pipe would hang the loader, and the program's end
    // with it; anything but a regular file is silence.
    if (!IsRegularFile(path)) return;
    QSoundEffect*& effect = effects_[fileName];
    if (!effect) {
        effect = new QSoundEffect(&owner_);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    effect->play();  // plays once loaded; a file that fails to load stays silent
}

}  // namespace quarrion
