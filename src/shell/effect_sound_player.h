// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The three sounds through QSoundEffect: played in the background, a new
// sound stops the one still playing, a missing device or file is silence.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

#include "platform/sound_player.h"

class QSoundEffect;

namespace quarrion {

class EffectSoundPlayer final : public SoundPlayer {
public:
    // pathOf finds a sound's file; the program's own data folders unless a
    // test gives another.
    explicit EffectSoundPlayer(std::function<QString(const QString&)> pathOf = {});
    ~EffectSoundPlayer() override;
    void Play(const QString& fileName) override;
    void Load() override;

    // Qt's sound cache hangs the program's exit when a sound is still
    // loading then (its loader thread and its exit handler wait for each
    // other), so the program waits for the loads under way before it ends,
    // at most maxMs.
    void FinishLoading(int maxMs);
    bool Loading() const;

    // Whether a sound of that name has been handed to the sound system.
    bool HasLoaded(const QString& fileName) const { return effects_.contains(fileName); }

private:
    // The effect of that sound, made and handed its file on first use; null
    // for anything but a regular file.
    QSoundEffect* Effect(const QString& fileName);

    std::function<QString(const QString&)> pathOf_;
    QObject owner_;  // parent of the effects, which load once and are reused
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace quarrion
