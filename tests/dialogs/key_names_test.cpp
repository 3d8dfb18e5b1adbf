// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "dialogs/controls_dlg.h"
#include "platform/key_codes.h"

namespace quarrion::test {
namespace {

// Each row pairs a code with the exact text KeyName must return. An empty text means the code has
// no name, and the second group of rows probes codes just outside and between the named runs, such
// as 47 between Delete and 0, and 58 past 9.
TEST(KeyName, NamesTheKeysThatCanBeBound) {
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        {0, "(None)"},         {8, "Backspace"},     {9, "Tab"},          {13, "Enter"},
        {16, "Shift"},         {17, "Control"},      {32, "Spacebar"},    {33, "Page Up"},
        {34, "Page Down"},     {35, "End"},          {36, "Home"},        {37, "Left Arrow"},
        {38, "Up Arrow"},      {39, "Right Arrow"},  {40, "Down Arrow"},  {45, "Insert"},
        {46, "Delete"},        {48, "0"},            {53, "5"},           {57, "9"},
        {65, "A"},             {77, "M"},            {90, "Z"},           {96, "Numpad 0"},
        {101, "Numpad 5"},     {105, "Numpad 9"},    {106, "Numpad *"},   {107, "Numpad +"},
        {109, "Numpad -"},     {110, "Numpad ."},    {111, "Numpad /"},
        // Keys without a name cannot be bound.
        {-1, ""}, {1, ""}, {12, ""}, {18, ""}, {20, ""}, {27, ""}, {31, ""}, {41, ""}, {47, ""},
        {58, ""}, {64, ""}, {91, ""}, {95, ""}, {108, ""}, {112, ""}, {123, ""}, {255, ""}, {1000, ""},
    };
    // QString::fromUtf8 of an empty literal gives an empty string, so every unnamed code must come
    // back empty rather than as "(None)". "(None)" is kept for code 0 alone. Streaming c.code
    // names the failing row.
    for (const Case& c : cases) EXPECT_EQ(KeyName(c.code), QString::fromUtf8(c.name)) << c.code;
}

TEST(KeyName, ListsSixtyEightKeysInCodeOrder) {
    // ListedKeyCodes returns the codes in the order the list shows them. The size, the ends, the
    // sort and the duplicate checks together require 68 strictly increasing codes from 0 to 111.
    const std::vector<int> codes = ListedKeyCodes();
    ASSERT_EQ(codes.size(), 68u);
    EXPECT_EQ(codes.front(), 0);
    EXPECT_EQ(codes.back(), 111);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    // Nothing named is left out: every code from 0 to 255 with a name is listed.
    int named = 0;
    // Counting every code from 0 to 255 that KeyName names, and matching that count to the list's
    // size, keeps a newly named key from going unlisted.
    for (int code = 0; code < 256; ++code) named += KeyName(code).isEmpty() ? 0 : 1;
    EXPECT_EQ(named, 68);
}

TEST(ControlName, NamesEveryControl) {
    const char* names[] = {"Move Left",  "Move Right",    "Rotate Left", "Rotate Right",
                           "Quick Drop", "Drop To Floor", "Hold"};
    // Tying the table's length to ControlCount makes adding a control fail to compile until its
    // name is added here.
    static_assert(std::size(names) == ControlCount);
    for (int k = 0; k < ControlCount; ++k) EXPECT_EQ(ControlName(k), QString::fromUtf8(names[k])) << k;
    // Index 7 is the first index past the seven named controls, and -1 is the first before them.
    // Both, like 12 and 100, must give an empty string.
    for (int k : {-1, 7, 12, 100}) EXPECT_EQ(ControlName(k), QString()) << k;
}

// FirstSharedKey returns the index of the earliest entry that repeats a nonzero code found before
// it, or -1 when there is none. Code 0 may repeat any number of times.
TEST(FirstSharedKey, NoneMayRepeatButNoKeyMay) {
    using Codes = std::array<int, ControlListCount>;
    struct Case {
        Codes codes;
        // In the last row, 37 sits at indices 0 and 1 and 38 at 2 and 3, so the answer is 1, where
        // the first repeat shows up. In the row above it, 39 at 1 recurs at 11, so the answer is
        // 11.
        int expected;
    } cases[] = {
        {{37, 39, 38, 0, 40, 0, 0, 90, 67, 83, 0, 88, 0, 0, 0}, -1},     // the built-in keys
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},             // nothing bound at all
        {{65, 39, 38, 0, 40, 0, 0, 90, 67, 83, 0, 88, 0, 0, 65}, 14},    // a player's key as the boss key
        {{37, 39, 38, 0, 40, 37, 0, 90, 67, 83, 0, 88, 0, 0, 0}, 5},     // one player twice
        {{37, 39, 38, 0, 40, 0, 0, 90, 67, 83, 0, 39, 0, 0, 0}, 11},     // both players
        {{37, 37, 38, 38, 40, 0, 0, 90, 67, 83, 0, 88, 0, 0, 0}, 1},     // the first pair counts
    };
    for (const Case& c : cases) EXPECT_EQ(FirstSharedKey(c.codes), c.expected);
}

}  // namespace
}  // namespace quarrion::test
