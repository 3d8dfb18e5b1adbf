// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Uniform random numbers in [0, 1). The program seeds one from the clock;
// tests seed it with a fixed value or replace it with a scripted sequence.
#pragma once

#include <cstdint>
#include <random>

namespace quarrion {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    double Next() override {
        // 53 random bits give every double in [0, 1) on a 2^-53 grid.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace quarrion
