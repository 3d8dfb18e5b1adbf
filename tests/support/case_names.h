// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Names of parameterised test cases from their own "name" field, with every
// character a test name cannot hold turned into an underscore.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quarrion::test {

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

}  // namespace quarrion::test
