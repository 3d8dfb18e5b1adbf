// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/effect_sound_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <algorithm>

#include "platform/app_files.h"

namespace quarrion {

EffectSoundPlayer::EffectSoundPlayer(std::function<QString(const QString&)> pathOf)
    : pathOf_(pathOf ? std::move(pathOf) : [](const QString& name) { return AppFilePath(name); }) {}

EffectSoundPlayer::~EffectSoundPlayer() = default;

QSoundEffect* EffectSoundPlayer::Effect(const QString& fileName) {
    const QString path = pathOf_(fileName);
    // Checked at every use: the file may have been replaced since the
    // start. A named pipe would hang the loader, and the program's end
    // with it, and a huge file would fill the memory; anything but a
    // regular file of a sound's size is silence.
    if (!IsUsableSoundFile(path)) return nullptr;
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

bool EffectSoundPlayer::Loading() const {
    return std::any_of(effects_.cbegin(), effects_.cend(),
                       [](const QSoundEffect* effect) { return effect && effect->status() == QSoundEffect::Loading; });
}

void EffectSoundPlayer::FinishLoading(int maxMs) {
    const QDeadlineTimer deadline(maxMs);
    while (Loading() && !deadline.hasExpired()) {
        // The effects learn that their sample is ready through queued calls.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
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
