// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A random source that returns a fixed sequence, then repeats its last value.
#pragma once

#include <vector>

#include "model/random_source.h"

namespace quarrion::test {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
    double Next() override {
        ++draws;
        if (next_ < values_.size()) return values_[next_++];
        return values_.empty() ? 0.0 : values_.back();
    }
    void Set(std::vector<double> values) {
        values_ = std::move(values);
        next_ = 0;
    }
    int draws = 0;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace quarrion::test
