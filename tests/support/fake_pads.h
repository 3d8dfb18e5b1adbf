// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A gamepad source whose events a test writes.
#pragma once

#include "shell/main_form.h"

#include <vector>

#include "platform/gamepads.h"

namespace quarrion::test {

class FakePadSource final : public GamepadSource {
public:
    bool Available() const override { return true; }
    void Poll(std::vector<PadEvent>& events) override {
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
        ++polls;
    }

    void Add(int pad) { Queue(PadEvent::Kind::Added, pad); }
    void Remove(int pad) { Queue(PadEvent::Kind::Removed, pad); }
    void Down(int pad, PadButton button) { Queue(PadEvent::Kind::ButtonDown, pad, button); }
    void Up(int pad, PadButton button) { Queue(PadEvent::Kind::ButtonUp, pad, button); }
    void Stick(int pad, int x, PadAxis axis = PadAxis::LeftX) {
        PadEvent e;
        e.kind = PadEvent::Kind::AxisMoved;
        e.pad = pad;
        e.axis = axis;
        e.value = x;
        queued.push_back(e);
    }

    std::vector<PadEvent> queued;
    int polls = 0;

private:
    void Queue(PadEvent::Kind kind, int pad, PadButton button = PadButton::South) {
        PadEvent e;
        e.kind = kind;
        e.pad = pad;
        e.button = button;
        queued.push_back(e);
    }
};

// The window's way of opening pads, giving it `pads` (which the test keeps
// and drives) whatever the settings say.
inline GamepadOpener OpenFakePads(FakePadSource& pads) {
    struct Borrowed final : GamepadSource {
        explicit Borrowed(FakePadSource& p) : pads(p) {}
        bool Available() const override { return pads.Available(); }
        void Poll(std::vector<PadEvent>& events) override { pads.Poll(events); }
        FakePadSource& pads;
    };
    return [&pads](bool) { return std::make_unique<Borrowed>(pads); };
}

}  // namespace quarrion::test
