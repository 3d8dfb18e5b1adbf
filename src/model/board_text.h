// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Boards as text, one line per row, top row first: "." empty, "1".."8"
// ordinary blocks, "a" "b" "c" the fixed blocks 253, 254, 255.
#pragma once

#include <string>
#include <vector>

namespace quarrion {

struct BoardParse {
    std::string cells;  // row-major cell codes, valid when error is empty
    std::string error;  // what is wrong, naming the line and column
};

BoardParse ParseBoardRows(const std::vector<std::string>& rows, int cols, int rowCount);

// Cell codes from rows of text; throws std::invalid_argument on bad text.
// For fixtures: BoardFromRows({"....", "..11"}).
std::string BoardFromRows(const std::vector<std::string>& rows);

std::vector<std::string> BoardToRows(const std::string& cells, int cols);
char CellChar(unsigned char code);

}  // namespace quarrion
