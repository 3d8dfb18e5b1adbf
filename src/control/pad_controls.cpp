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

const PadPlayerSetup& PadControls::SetupOf(const Pad& pad) const { return setups_[PlayerOf(pad) == 2 ? 1 : 0]; }

int PadControls::SeatFor(const std::string& name) const {
    auto free = [this](int seat) {
        return std::none_of(pads_.begin(), pads_.end(), [seat](const Pad& p) { return p.seat == seat; });
    };
    for (int seat = 1; seat <= 2; ++seat) {
        const std::string& chosen = setups_[static_cast<std::size_t>(seat - 1)].padName;
        if (!chosen.empty() && chosen == name && free(seat)) return seat;
    }
    for (int seat = 1; seat <= 2; ++seat) {
        if (setups_[static_cast<std::size_t>(seat - 1)].padName.empty() && free(seat)) return seat;
    }
    return 0;
}

PadControls::Pad* PadControls::Find(int id) {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

void PadControls::SetSetups(const PadSetups& setups) {
    setups_ = setups;
    for (Pad& pad : pads_) {
        pad.seat = 0;
        pad.held.clear();
        pad.stick = {};
        pad.direction = 0;
    }
    for (Pad& pad : pads_) pad.seat = SeatFor(pad.name);
}

void PadControls::Listen(std::function<void(const PadInput&)> listener) { listener_ = std::move(listener); }

std::vector<std::string> PadControls::ConnectedPadNames() const {
    std::vector<std::string> names;
    for (const Pad& pad : pads_) names.push_back(pad.name);
    return names;
}

void PadControls::Handle(const PadEvent& e, int64_t now) {
    if (e.kind == PadEvent::Kind::Added) {
        Added(e.pad, e.name);
        return;
    }
    if (e.kind == PadEvent::Kind::Removed) {
        Removed(e.pad);
        return;
    }
    Pad* pad = Find(e.pad);
    if (!pad) return;
    switch (e.kind) {
    case PadEvent::Kind::ButtonDown:
        // A pad connected while no seat was free for it gets a seat freed
        // since at its first press.
        if (pad->seat == 0) pad->seat = SeatFor(pad->name);
        InputDown(*pad, PadInput::Button(e.button), now);
        break;
    case PadEvent::Kind::ButtonUp: InputUp(*pad, PadInput::Button(e.button), now); break;
    case PadEvent::Kind::AxisMoved: Stick(*pad, e.axis, e.value, now); break;
    default: break;
    }
}

void PadControls::Added(int id, const std::string& name) {
    if (Find(id)) return;
    Pad pad;
    pad.id = id;
    pad.name = name;
    pad.seat = SeatFor(name);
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

void PadControls::InputDown(Pad& pad, const PadInput& input, int64_t now) {
    if (listener_) {
        // Copied: the listener may end the listening.
        const auto listener = listener_;
        listener(input);
        return;
    }
    if (std::find(pad.held.begin(), pad.held.end(), input) == pad.held.end()) pad.held.push_back(input);
    const auto control = ControlOfPadInput(SetupOf(pad), input);
    if (control == MoveLeft || control == MoveRight) {
        UpdateDirection(pad, now);
        return;
    }
    // Pads act on the game only while its window is the active one, as the
    // keys do; a dialog in front of it keeps them out.
    if (!window_.IsActiveWindow()) return;
    if (input == PadInput::Button(PadButton::Start)) {
        game_.TogglePause();
        return;
    }
    if (input == PadInput::Button(PadButton::Back)) {
        if (!GameInProgress(s_.GameState)) game_.NewGame(1);
        return;
    }
    const int player = PlayerOf(pad);
    if (player == 0 || !control) return;
    game_.PlayerControl(player, *control);
}

void PadControls::InputUp(Pad& pad, const PadInput& input, int64_t now) {
    const auto it = std::find(pad.held.begin(), pad.held.end(), input);
    if (it == pad.held.end()) return;
    pad.held.erase(it);
    UpdateDirection(pad, now);
}

void PadControls::Stick(Pad& pad, PadAxis axis, int value, int64_t now) {
    using namespace pad_timing;
    int& stick = pad.stick[axis == PadAxis::LeftX ? 0 : 1];
    const int was = stick;
    if (stick == 0 || stick * value < StickRelease) {
        stick = value >= StickPush ? 1 : value <= -StickPush ? -1 : 0;
    }
    if (stick == was) return;
    if (was != 0) InputUp(pad, PadInput::Stick(axis, was), now);
    if (stick != 0) InputDown(pad, PadInput::Stick(axis, stick), now);
}

void PadControls::UpdateDirection(Pad& pad, int64_t now) {
    const PadPlayerSetup& setup = SetupOf(pad);
    bool left = false, right = false;
    for (const PadInput& input : pad.held) {
        const auto control = ControlOfPadInput(setup, input);
        left = left || control == MoveLeft;
        right = right || control == MoveRight;
    }
    const int direction = (right ? 1 : 0) - (left ? 1 : 0);
    if (direction == pad.direction) return;
    pad.direction = direction;
    if (direction == 0) return;
    Move(pad, direction);
    pad.nextRepeat = now + pad_timing::RepeatDelayMs;
}

void PadControls::Repeat(Pad& pad, int64_t now) {
    using namespace pad_timing;
    if (pad.direction == 0 || listener_) return;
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
