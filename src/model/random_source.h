// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Uniform random numbers in [0, 1). The program seeds one from the clock;
// tests seed it with a fixed value or replace it with a scripted sequence.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace quarrion {

// Where a seeded source stands: its seed and how many numbers it has given
// since. Enough to give the same numbers again (a game record keeps it).
struct RandomState {
    uint64_t seed = 0;
    uint64_t draws = 0;
    bool operator==(const RandomState&) const = default;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    // Where it stands, for a source that can be set there again.
    virtual std::optional<RandomState> State() const { return std::nullopt; }
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed), state_{seed, 0} {}
    // The source at state: it gives the numbers the one it was taken from
    // gave next.
    explicit SeededRandom(const RandomState& state) : engine_(state.seed), state_(state) {
        engine_.discard(state.draws);
    }
    double Next() override {
        ++state_.draws;
        // 53 random bits give every double in [0, 1) on a 2^-53 grid.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    std::optional<RandomState> State() const override { return state_; }

private:
    std::mt19937_64 engine_;
    RandomState state_;
};

}  // namespace quarrion
