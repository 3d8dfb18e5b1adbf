// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/headless.h"

namespace quarrion {

std::optional<QString> QueuedAnswers::InputBox(const QString&, const QString&, const QString&) {
    if (queued.empty()) return std::nullopt;
    const std::string text = queued.front();
    queued.pop_front();
    return QString::fromStdString(text);
}

HeadlessGame::HeadlessGame(const ObstaclePictures& obstacles, GameScreen* screen, SoundPlayer* sound,
                           RecordSink* records)
    : controller(GameServices{session, screen ? *screen : blank_, window_, answers, sound ? *sound : silent_, clock_,
                              io_, highScores_, obstacles, records}) {}

}  // namespace quarrion
