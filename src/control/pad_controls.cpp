// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/pad_controls.h"

#include <algorithm>

#include "control/game_controller.h"
#include "control/game_window.h"
#include "model/session.h"
#include "platform/clock.h"

namespace quarrion {

PadControls::PadControls(GamepadSource& source, GameController& game, Session& session, const GameWindow& window,
                         Clock& clock)
    : source_(source),
      game_(game),
      s_(session),
      window_(window),
      clock_(clock) {}

int PadControls::Poll() {
    // A command started from a pad may open a modal dialog (the high score
    // table), whose event loop runs the caller's timer again: that call must
    // not touch the pads this one is still working through.
    if (polling_) return pad_timing::PlayPollMs;
    polling_ = true;
    events_.clear();
    source_.Poll(events_);
    const int64_t now = clock_.MonotonicMs();
    for (const PadEvent& e : events_) Handle(e, now);
    for (Pad& pad : pads_) Repeat(pad, now);
    polling_ = false;
    if (pads_.empty()) return pad_timing::IdlePollMs;
    return s_.GameState == GameState::Running ? pad_timing::PlayPollMs : pad_timing::QuietPollMs;
}

int PadControls::PlayerOf(int pad) const {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; });
    return it == pads_.end() ? 0 : PlayerOf(*it);
}

int PadControls::PlayerOf(const Pad& pad) const { return s_.players.PlayerCount == 1 ? 1 : pad.seat; }

int PadControls::FreeSeat() const {
    for (int seat = 1; seat <= 2; ++seat) {
        if (std::none_of(pads_.begin(), pads_.end(), [seat](const Pad& p) { return p.seat == seat; })) return seat;
    }
    return 0;
}

PadControls::Pad* PadControls::Find(int id) {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

void PadControls::Handle(const PadEvent& e, int64_t now) {
    if (e.kind == PadEvent::Kind::Added) {
        Added(e.pad);
        return;
    }
    if (e.kind == PadEvent::Kind::Removed) {
        Removed(e.pad);
        return;
    }
    Pad* pad = Find(e.pad);
    if (!pad) return;
    switch (e.kind) {
    case PadEvent::Kind::ButtonDown: Pressed(*pad, e.button, now); break;
    case PadEvent::Kind::ButtonUp:
        if (e.button == PadButton::Left) pad->dpadLeft = false;
        if (e.button == PadButton::Right) pad->dpadRight = false;
        UpdateDirection(*pad, now);
        break;
    case PadEvent::Kind::AxisMoved:
        if (e.axis == PadAxis::LeftX) {
            Stick(*pad, e.value);
            UpdateDirection(*pad, now);
        }
        break;
    default: break;
    }
}

void PadControls::Added(int id) {
    if (Find(id)) return;
    Pad pad;
    pad.id = id;
    pad.seat = FreeSeat();
    pads_.push_back(pad);
}

void PadControls::Removed(int id) {
    const Pad* pad = Find(id);
    if (!pad) return;
    // A player whose pad is pulled out cannot play on: hold the game, as
    // losing the focus does.
    if (PlayerOf(*pad) != 0 && s_.GameState == GameState::Running) game_.SetGameState(GameState::Paused);
    pads_.erase(pads_.begin() + (pad - pads_.data()));
}

void PadControls::Pressed(Pad& pad, PadButton button, int64_t now) {
    // A pad connected while both seats were taken gets a seat freed since
    // at its first press.
    if (pad.seat == 0) pad.seat = FreeSeat();
    if (button == PadButton::Left || button == PadButton::Right) {
        (button == PadButton::Left ? pad.dpadLeft : pad.dpadRight) = true;
        UpdateDirection(pad, now);
        return;
    }
    // Pads act on the game only while its window is the active one, as the
    // keys do; a dialog in front of it keeps them out.
    if (!window_.IsActiveWindow()) return;
    if (button == PadButton::Start) {
        game_.TogglePause();
        return;
    }
    if (button == PadButton::Back) {
        if (!GameInProgress(s_.GameState)) game_.NewGame(1);
        return;
    }
    const int player = PlayerOf(pad);
    if (player == 0) return;
    switch (button) {
    case PadButton::South: game_.PlayerControl(player, RotateRight); break;
    case PadButton::East: game_.PlayerControl(player, RotateLeft); break;
    case PadButton::Down: game_.PlayerControl(player, QuickDrop); break;
    case PadButton::Up:
    case PadButton::North: game_.PlayerControl(player, DropToFloor); break;
    default: break;
    }
}

void PadControls::Stick(Pad& pad, int value) {
    using namespace pad_timing;
    if (pad.stick == 0 || pad.stick * value < StickRelease) {
        pad.stick = value >= StickPush ? 1 : value <= -StickPush ? -1 : 0;
    }
}

void PadControls::UpdateDirection(Pad& pad, int64_t now) {
    const bool left = pad.dpadLeft || pad.stick < 0;
    const bool right = pad.dpadRight || pad.stick > 0;
    const int direction = (right ? 1 : 0) - (left ? 1 : 0);
    if (direction == pad.direction) return;
    pad.direction = direction;
    if (direction == 0) return;
    Move(pad, direction);
    pad.nextRepeat = now + pad_timing::RepeatDelayMs;
}

void PadControls::Repeat(Pad& pad, int64_t now) {
    using namespace pad_timing;
    if (pad.direction == 0) return;
    if (pad.nextRepeat - now > RepeatDelayMs) pad.nextRepeat = now + RepeatDelayMs;  // the clock went back
    if (now < pad.nextRepeat) return;
    Move(pad, pad.direction);
    pad.nextRepeat += RepeatIntervalMs;
    // A late poll gives one step, not a burst of the steps it missed.
    if (pad.nextRepeat <= now) pad.nextRepeat = now + RepeatIntervalMs;
}

void PadControls::Move(const Pad& pad, int direction) {
    if (!window_.IsActiveWindow()) return;
    const int player = PlayerOf(pad);
    if (player != 0) game_.PlayerControl(player, direction < 0 ? MoveLeft : MoveRight);
}

}  // namespace quarrion
