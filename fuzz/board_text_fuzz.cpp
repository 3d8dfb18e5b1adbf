// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fuzz target: the board text that quarrion-sim reads from its standard
// input ("." empty, "1".."8" blocks, "a".."c" fixed blocks, one line a row).
//
// Input: the first byte chooses the columns (10..20), the second the rows
// (16..30), the rest is the text. It goes through the simulator's ReadBoard
// (as a stream, carriage returns and a final empty line allowed) and through
// ParseBoardRows (split at line ends, nothing forgiven).
//
// Checked after every input:
// - on success: exactly columns x rows cells, each of a valid code (0, 1..8,
//   253..255), and the cells written back as text read the same again;
// - on failure: no cells, and an error that names a line ("line N") between
//   1 and one past the last line of the text;
// - no crash, no sanitizer report.
//
// Run: make fuzz (all targets), or build-fuzz/fuzz/board_text_fuzz DIR.

#include <regex>
#include <sstream>

#include "fuzz_checks.h"
#include "model/board_text.h"
#include "options.h"

namespace quarrion::fuzz {
namespace {

void RequireCells(const std::string& cells, int cols, int rows, const char* reader) {
    Require(cells.size() == static_cast<std::size_t>(cols * rows),
            std::string(reader) + ": " + std::to_string(cells.size()) + " cells for " + std::to_string(cols) + "x" +
                std::to_string(rows));
    for (char c : cells) {
        const auto code = static_cast<unsigned char>(c);
        Require(code <= 8 || code >= 253, std::string(reader) + ": cell code " + std::to_string(code));
    }
    const BoardParse again = ParseBoardRows(BoardToRows(cells, cols), cols, rows);
    Require(again.error.empty() && again.cells == cells, std::string(reader) + ": the board does not read back");
}

void RequireLineNamed(const std::string& error, std::size_t lineCount, const char* reader) {
    static const std::regex line("line ([0-9]+)");
    std::smatch m;
    Require(std::regex_search(error, m, line), std::string(reader) + ": the error names no line: " + error);
    const unsigned long n = std::stoul(m[1].str());
    Require(n >= 1 && n <= lineCount + 1, std::string(reader) + ": the error names line " + m[1].str() + " of " +
                                              std::to_string(lineCount) + ": " + error);
}

}  // namespace
}  // namespace quarrion::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarrion;
    using namespace quarrion::fuzz;
    if (size < 2) return 0;
    const int cols = 10 + data[0] % 11;
    const int rows = 16 + data[1] % 15;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));

    const BoardParse parse = ParseBoardRows(lines, cols, rows);
    if (parse.error.empty()) {
        RequireCells(parse.cells, cols, rows, "ParseBoardRows");
        Require(BoardToRows(parse.cells, cols) == lines, "ParseBoardRows: the text does not come back");
    } else {
        Require(parse.cells.empty(), "ParseBoardRows: cells beside an error");
        RequireLineNamed(parse.error, lines.size(), "ParseBoardRows");
    }

    std::istringstream in(text);
    std::string cells, error;
    if (sim::ReadBoard(in, cols, rows, cells, error)) {
        Require(error.empty(), "ReadBoard: an error beside success");
        RequireCells(cells, cols, rows, "ReadBoard");
    } else {
        Require(cells.empty(), "ReadBoard: cells beside an error");
        RequireLineNamed(error, lines.size(), "ReadBoard");
    }
    return 0;
}
