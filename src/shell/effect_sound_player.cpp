#include "shell/effect_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

#include "platform/app_files.h"

namespace quarrion {

EffectSoundPlayer::EffectSoundPlayer(std::function<QString(const QString&)> pathOf)
    : pathOf_(pathOf ? std::move(pathOf) : [](const QString& name) { return AppFilePath(name); }) {}

EffectSoundPlayer::~EffectSoundPlayer() = default;

QSoundEffect* EffectSoundPlayer::Effect(const QString& fileName) {
    const QString path = pathOf_(fileName);
    // Checked at every use: the file may have been replaced since the
    // start. A named pipe would hang the loader, and the program's end
    // with it; anything but a regular file is silence.
    if (!IsRegularFile(path)) return nullptr;
    QSoundEffect*& effect = effects_[fileName];
    if (!effect) {
        effect = new QSoundEffect(&owner_);
        effect->setSource(QUrl::fromLocalFile(path));  // loads in the background
    }
    return effect;
}

void EffectSoundPlayer::Load() {
    for (const QString& name : {QStringLiteral("Level.wav"), QStringLiteral("Line.wav"), QStringLiteral("Over.wav")}) {
        Effect(name);
    }
}

void EffectSoundPlayer::Play(const QString& fileName) {
    QSoundEffect* effect = Effect(fileName);
    if (!effect) return;
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    effect->play();  // plays once loaded; a file that fails to load stays silent
}

}  // namespace quarrion
