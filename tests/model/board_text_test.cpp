// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "model/board_text.h"

namespace quarrion {
namespace {

// Every refusal names the line to look at, whatever is wrong: a wrong
// character, a wrong length, or rows missing or left over.
TEST(ParseBoardRows, EveryErrorNamesALine) {
    struct Case {
        std::vector<std::string> rows;
        const char* error;
    } cases[] = {
        {{"...", "..x", "..."}, "line 2, column 3: unknown cell character 'x'"},
        {{"...", "....", "..."}, "line 2: expected 3 characters, got 4"},
        {{"...", "..."}, "line 3: expected 3 rows, got 2"},
        {{}, "line 1: expected 3 rows, got 0"},
        {{"...", "...", "...", "...", "..."}, "line 4: expected 3 rows, got 5"},
    };
    for (const Case& c : cases) {
        const BoardParse p = ParseBoardRows(c.rows, 3, 3);
        EXPECT_EQ(p.error, c.error);
        EXPECT_TRUE(p.cells.empty()) << c.error;
    }
}

TEST(ParseBoardRows, ReadsEveryCode) {
    const BoardParse p = ParseBoardRows({".12345", "678abc"}, 6, 2);
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.cells, std::string("\0\1\2\3\4\5\6\7\10\375\376\377", 12));
    EXPECT_EQ(BoardToRows(p.cells, 6), (std::vector<std::string>{".12345", "678abc"}));
}

}  // namespace
}  // namespace quarrion
