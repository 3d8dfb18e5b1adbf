// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/option_table.h"

namespace quarrion {
namespace {

// What every row must hold, whatever options are added later.
TEST(OptionTable, EveryRowHasItsOwnKeyAMemberAndADefaultInRange) {
    // Keys are joined as section, slash, key, so one key may appear under two sections; the set's
    // insert reports false in .second only on a repeat of the pair.
    std::set<std::string> keys;
    for (const OptionRow& row : OptionTable) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(keys.insert(std::string(row.section) + "/" + row.key).second) << "a key used twice";
        // Comparing the two null tests with != holds only when one pointer is set and the other is
        // null.
        EXPECT_NE(row.number == nullptr, row.flag == nullptr) << "exactly one member";
        EXPECT_LE(row.minimum, row.defaultValue);
        EXPECT_LE(row.defaultValue, row.maximum);
        if (row.IsBoolean()) {
            // OptionFor maps a member pointer back to a row; comparing addresses demands that it
            // finds this very row.
            EXPECT_EQ(&OptionFor(row.flag), &row);
            EXPECT_EQ(row.minimum, 0);
            EXPECT_EQ(row.maximum, 1);
        } else {
            EXPECT_EQ(&OptionFor(row.number), &row);
        }
    }
}

TEST(OptionTable, ANewOptionsHoldsTheDefaultsAndValuesGoToTheirMember) {
    Options options;
    for (const OptionRow& row : OptionTable) EXPECT_EQ(OptionValue(options, row), row.defaultValue) << row.key;
    for (const OptionRow& row : OptionTable) SetOptionValue(options, row, row.maximum);
    EXPECT_EQ(options.BoardCols, MaxBoardCols);
    EXPECT_EQ(options.Intelligence, intelligence::VeryCruel);
    EXPECT_TRUE(options.UpsideDown);
    // NoClipping has no row, so the loop above never sets it, and OptionFor throws
    // std::logic_error when asked for it.
    EXPECT_FALSE(options.NoClipping) << "the cheat is no stored option";
    EXPECT_THROW(OptionFor(&Options::NoClipping), std::logic_error);
}

}  // namespace
}  // namespace quarrion
