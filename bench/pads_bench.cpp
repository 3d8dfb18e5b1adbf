// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// One poll of the pads with two of SDL's virtual pads attached, as the
// window's pad timer runs it: quiet, and with a button changing every poll;
// and one poll with no pad at all.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gamepads.h"

namespace {

using namespace quarrion;

struct TwoPads {
    std::unique_ptr<GamepadSource> source;
    std::unique_ptr<VirtualPad> first, second;
    std::vector<PadEvent> events;

    bool Open() {
        GamepadOptions options;
        options.virtualOnly = true;
        source = OpenGamepads(options);
        first = AttachVirtualPad();
        second = AttachVirtualPad();
        if (!source->Available() || !first || !second) return false;
        source->Poll(events);  // the two arrivals
        return true;
    }
};

void BM_PollTwoPadsQuiet(benchmark::State& state) {
    TwoPads pads;
    if (!pads.Open()) {
        state.SkipWithError("no SDL2 virtual pads in this build");
        return;
    }
    for (auto _ : state) {
        pads.events.clear();
        pads.source->Poll(pads.events);
        benchmark::DoNotOptimize(pads.events.data());
    }
}
BENCHMARK(BM_PollTwoPadsQuiet)->Unit(benchmark::kMicrosecond);

void BM_PollTwoPadsPressing(benchmark::State& state) {
    TwoPads pads;
    if (!pads.Open()) {
        state.SkipWithError("no SDL2 virtual pads in this build");
        return;
    }
    bool down = false;
    int64_t events = 0;
    for (auto _ : state) {
        down = !down;
        pads.first->SetButton(PadButton::Right, down);
        pads.second->SetButton(PadButton::South, down);
        pads.events.clear();
        pads.source->Poll(pads.events);
        events += static_cast<int64_t>(pads.events.size());
    }
    state.counters["events_per_poll"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PollTwoPadsPressing)->Unit(benchmark::kMicrosecond);

// The poll the title screen makes a few times a second with no pad there.
void BM_PollNoPad(benchmark::State& state) {
    GamepadOptions options;
    options.virtualOnly = true;
    const auto source = OpenGamepads(options);
    std::vector<PadEvent> events;
    for (auto _ : state) {
        events.clear();
        source->Poll(events);
        benchmark::DoNotOptimize(events.data());
    }
}
BENCHMARK(BM_PollNoPad)->Unit(benchmark::kMicrosecond);

}  // namespace
