// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/held_keys.h"

namespace quarrion::test {
namespace {

using Kind = HeldKeys::Kind;

// One step of a sequence: "P" press, "R" release, "p" and "r" the same
// marked as repeats, "M" the mark (key and time unused), with the kind
// expected back.
struct Step {
    // Checks how HeldKeys sorts key events into Fresh, Stale and Repeat around Mark. A key already
    // down at the mark, or first seen through a release or a repeat, stays Stale through its
    // repeats and release until it is pressed anew. A key pressed after the mark is Fresh, and its
    // press that shares a time stamp with its release is a Repeat. Each case runs through its own
    // HeldKeys, so no state carries between cases.
    char what;
    int key;
    uint64_t time;
    Kind kind;
};

// Collects "step i " for each step whose kind differs, so one failure names every wrong step; an
// empty string means all matched.
std::string Mismatches(const std::vector<Step>& steps) {
    HeldKeys keys;
    std::string problems;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.what == 'M') {
            // Mark returns nothing, so the kind of an M step is never checked.
            keys.Mark();
            continue;
        }
        const bool press = s.what == 'P' || s.what == 'p';
        const bool repeat = s.what == 'p' || s.what == 'r';
        // Take receives key, press, repeat and time in that order and classifies the event at
        // once.
        const Kind kind = keys.Take({s.key, press, repeat, s.time});
        if (kind != s.kind) problems += "step " + std::to_string(i) + " ";
    }
    return problems;
}

// The numbers only tell keys apart; they match the scan codes the Controls tests send for Enter
// and A.
constexpr int Enter = 36, A = 38;

TEST(HeldKeys, TellsKeysHeldSinceTheMarkFromKeysPressedAfterIt) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a key pressed and released after the mark",
         {{'M', 0, 0, Kind::Fresh}, {'P', A, 10, Kind::Fresh}, {'R', A, 90, Kind::Fresh}}},
        {"repeats left unmarked: release and press with one time stamp",
         {{'P', Enter, 10, Kind::Fresh}, {'M', 0, 0, Kind::Fresh},
          {'R', Enter, 600, Kind::Stale}, {'P', Enter, 600, Kind::Stale},
          {'R', Enter, 640, Kind::Stale}, {'P', Enter, 640, Kind::Stale},
          {'R', Enter, 700, Kind::Stale},  // let go
          {'P', A, 900, Kind::Fresh}}},
        {"repeats marked as such, then the real release",
         {{'P', Enter, 10, Kind::Fresh}, {'M', 0, 0, Kind::Fresh},
          {'r', Enter, 600, Kind::Stale}, {'p', Enter, 600, Kind::Stale},
          {'R', Enter, 700, Kind::Stale}}},
        {"pressed again after letting go, it counts",
         {{'P', Enter, 10, Kind::Fresh}, {'M', 0, 0, Kind::Fresh}, {'R', Enter, 300, Kind::Stale},
          {'P', Enter, 500, Kind::Fresh}, {'R', Enter, 560, Kind::Fresh}}},
        {"a key pressed after the mark repeats as itself",
         {{'M', 0, 0, Kind::Fresh}, {'P', A, 10, Kind::Fresh}, {'R', A, 600, Kind::Fresh},
          {'P', A, 600, Kind::Repeat}, {'p', A, 640, Kind::Repeat}, {'R', A, 700, Kind::Fresh}}},
        {"another key pressed while the old one repeats",
         {{'P', Enter, 10, Kind::Fresh}, {'M', 0, 0, Kind::Fresh}, {'R', Enter, 600, Kind::Stale},
          {'P', Enter, 600, Kind::Stale}, {'P', A, 650, Kind::Fresh}, {'R', A, 700, Kind::Fresh},
          {'R', Enter, 800, Kind::Stale}}},
        {"the repeat of a key pressed before the window saw anything",
         {{'p', Enter, 600, Kind::Stale}, {'r', Enter, 640, Kind::Stale}, {'p', Enter, 640, Kind::Stale}}},
        {"a later mark leaves a key released meanwhile alone",
         {{'P', Enter, 10, Kind::Fresh}, {'R', Enter, 50, Kind::Fresh}, {'M', 0, 0, Kind::Fresh},
          {'P', Enter, 90, Kind::Fresh}}},
        {"unmarked repeats of a key held before the window saw anything",
         {{'R', Enter, 600, Kind::Stale}, {'P', Enter, 600, Kind::Stale}, {'R', Enter, 640, Kind::Stale},
          {'P', Enter, 640, Kind::Stale}, {'R', Enter, 700, Kind::Stale},  // let go
          {'P', Enter, 900, Kind::Fresh}, {'R', Enter, 950, Kind::Fresh}}},
        {"the release of a key held before the window saw anything",
         {{'R', A, 300, Kind::Stale}, {'P', Enter, 320, Kind::Fresh}, {'P', A, 500, Kind::Fresh}}},
        {"without a mark nothing is stale",
         {{'P', Enter, 10, Kind::Fresh}, {'R', Enter, 600, Kind::Fresh}, {'P', Enter, 600, Kind::Repeat},
          {'R', Enter, 700, Kind::Fresh}, {'P', Enter, 800, Kind::Fresh}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Mismatches(c.steps), "") << c.what;
}

}  // namespace
}  // namespace quarrion::test
