// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/headless.h"

namespace quarrion {

// Each call takes the oldest queued text; once the queue is empty, every later call answers as
// Cancel.
std::optional<QString> QueuedAnswers::InputBox(const QString&, const QString&, const QString&) {
    if (queued.empty()) return std::nullopt;
    // Copied before pop_front, which destroys the front element.
    const std::string text = queued.front();
    queued.pop_front();
    return QString::fromStdString(text);
}

namespace {

// A missing maker, or one returning null, leaves the game drawing on the blank screen.
GameScreen& ScreenOf(const ScreenMaker& makeScreen, Session& session, GameScreen& blank) {
    GameScreen* screen = makeScreen ? makeScreen(session) : nullptr;
    return screen ? *screen : blank;
}

}  // namespace

// Every member the services refer to is declared before controller, so each exists when it is
// built; a null sound plays silently.
HeadlessGame::HeadlessGame(const ObstaclePictures& obstacles, const ScreenMaker& makeScreen, SoundPlayer* sound,
                           RecordSink* records)
    : controller(GameServices{session, ScreenOf(makeScreen, session, blank_), window_, answers,
                              sound ? *sound : silent_, clock_, io_, highScores_, obstacles, records}) {}

}  // namespace quarrion
