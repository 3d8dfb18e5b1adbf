// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Ending the program at once, without the close question and without
// saving anything (the out-of-memory case). Tests replace it.
#pragma once

#include <cstdlib>

namespace quarrion {

class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void EndProgram() = 0;
};

class ImmediateExit final : public ProgramExit {
public:
    void EndProgram() override { std::_Exit(EXIT_FAILURE); }
};

}  // namespace quarrion
