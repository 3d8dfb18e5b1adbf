// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "model/board_text.h"

#include "model/game_data.h"

#include <algorithm>
#include <stdexcept>

namespace quarrion {

namespace {
// Maps one text character to its cell code, or -1 when the text has no such character; 'a', 'b'
// and 'c' become 253, 254 and 255.
int CodeOf(char c) {
    if (c == '.') return 0;
    if (c >= '1' && c <= '8') return c - '0';
    if (c >= 'a' && c <= 'c') return FirstFixedCode + (c - 'a');
    return -1;
}
}  // namespace

// Reverses CodeOf; codes 9 to 252 have no character and come out as '?', so they do not survive a
// round trip through text.
char CellChar(unsigned char code) {
    if (code == 0) return '.';
    if (IsOrdinaryBlock(code)) return static_cast<char>('0' + code);
    if (IsFixedBlock(code)) return static_cast<char>('a' + (code - FirstFixedCode));
    return '?';
}

// Checks the row count first, then each row's length and characters in order, and stops at the
// first fault, so only one error is ever reported.
BoardParse ParseBoardRows(const std::vector<std::string>& rows, int cols, int rowCount) {
    BoardParse result;
    if (static_cast<int>(rows.size()) != rowCount) {
        // The first line that is missing, or the first one too many.
        const std::size_t line = std::min(rows.size(), static_cast<std::size_t>(std::max(rowCount, 0))) + 1;
        result.error = "line " + std::to_string(line) + ": expected " + std::to_string(rowCount) + " rows, got " +
                       std::to_string(rows.size());
        return result;
    }
    for (std::size_t line = 0; line < rows.size(); ++line) {
        const std::string& row = rows[line];
        if (static_cast<int>(row.size()) != cols) {
            result.error = "line " + std::to_string(line + 1) + ": expected " + std::to_string(cols) +
                           " characters, got " + std::to_string(row.size());
            // Earlier rows have already been pushed, so the cells are cleared to keep them empty
            // whenever error is set.
            result.cells.clear();
            return result;
        }
        for (std::size_t col = 0; col < row.size(); ++col) {
            const int code = CodeOf(row[col]);
            if (code < 0) {
                result.error = "line " + std::to_string(line + 1) + ", column " + std::to_string(col + 1) +
                               ": unknown cell character '" + std::string(1, row[col]) + "'";
                result.cells.clear();
                return result;
            }
            result.cells.push_back(static_cast<char>(code));
        }
    }
    return result;
}

std::string BoardFromRows(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every other row must match its length. No rows gives
    // 0 by 0 and an empty board.
    const int cols = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    BoardParse p = ParseBoardRows(rows, cols, static_cast<int>(rows.size()));
    if (!p.error.empty()) throw std::invalid_argument(p.error);
    return p.cells;
}

std::vector<std::string> BoardToRows(const std::string& cells, int cols) {
    std::vector<std::string> rows;
    // A width of zero or less gives no rows. A cell string that is not a multiple of cols long
    // leaves a short last row.
    for (std::size_t at = 0; cols > 0 && at < cells.size(); at += static_cast<std::size_t>(cols)) {
        std::string row;
        for (std::size_t i = at; i < at + static_cast<std::size_t>(cols) && i < cells.size(); ++i) {
            row.push_back(CellChar(static_cast<unsigned char>(cells[i])));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace quarrion
