// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "case_names.h"
#include "shell/window_activity.h"

namespace quarrion::test {
namespace {

// Each case gives a name used by CaseName, an input state, and the expected verdict.
struct ActivityCase {
    const char* name;
    WindowActivity window;
    bool countsAsActive;
};

class WindowActivityTest : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(WindowActivityTest, DecidesWhetherTheGamePauses) {
    EXPECT_EQ(CountsAsActive(GetParam().window), GetParam().countsAsActive);
}

// Designated initialisers leave unnamed fields at their defaults. A shown window that has never
// been activated counts as active. Once it has been activated, only a reported activation counts.
// A dialog of its own being active, or the window not being shown, means not active.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowActivityTest,
    ::testing::Values(
        ActivityCase{"reported active", {.active = true, .shown = true, .everActivated = true}, true},
        ActivityCase{"lost the keyboard to another program", {.shown = true, .everActivated = true}, false},
        ActivityCase{"one of its own dialogs is active",
                     {.otherWindowActive = true, .shown = true, .everActivated = true}, false},
        ActivityCase{"a dialog came up before any activation", {.otherWindowActive = true, .shown = true}, false},
        // A compositor without a keyboard reports no activation at all.
        ActivityCase{"never told either way", {.shown = true}, true},
        ActivityCase{"hidden or minimised", {.everActivated = false}, false},
        ActivityCase{"minimised after it was active", {.everActivated = true}, false}),
    CaseName<ActivityCase>);

}  // namespace
}  // namespace quarrion::test
