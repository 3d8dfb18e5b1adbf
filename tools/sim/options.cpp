// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "options.h"

#include <charconv>
#include <istream>

#include "model/board_text.h"

namespace quarrion::sim {

// Walks the words once, left to right, and stops at the first bad one. Values stored before that
// point are kept. A name found in both sets counts as a flag, because flags are checked first. A
// valued option takes the next word as its value even if that word starts with "--": "--seed
// --games" gives seed the text "--games". A repeated option keeps its last value.
bool Options::Parse(const std::vector<std::string>& args, const std::set<std::string>& valued,
                    const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // True only when the word starts with "--". rfind anchored at position 0 is a prefix test.
        if (a.rfind("--", 0) != 0) {
            error_ = "unexpected argument '" + a + "'";
            return false;
        }
        const std::string name = a.substr(2);
        if (flags.count(name)) {
            flags_.insert(name);
        } else if (valued.count(name)) {
            if (i + 1 >= args.size()) {
                error_ = "option --" + name + " needs a value";
                return false;
            }
            values_[name] = args[++i];
        } else {
            error_ = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// The error text is set only on failure, so a caller chaining several calls keeps the message from
// the first one that failed. A missing option with a fallback is not an error, and the fallback is
// not range-checked.
std::optional<long long> Options::Int(const std::string& name, long long min, long long max,
                                      std::optional<long long> fallback) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        if (!fallback) error_ = "option --" + name + " is required";
        return fallback;
    }
    const std::string& text = it->second;
    long long value = 0;
    // from_chars accepts no leading '+' or space. An out-of-range number also sets ec, so both
    // "12x" and a 30-digit number get the same message.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        error_ = "option --" + name + ": '" + text + "' is not a whole number";
        return std::nullopt;
    }
    // Both bounds are inclusive. With min 10 and max 20, both 10 and 20 pass and 21 fails.
    if (value < min || value > max) {
        error_ = "option --" + name + ": " + text + " is out of range (" + std::to_string(min) + " to " +
                 std::to_string(max) + ")";
        return std::nullopt;
    }
    return value;
}

bool ReadBoard(std::istream& in, int cols, int rows, std::string& cells, std::string& error) {
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Strips the carriage return of CRLF input, so such files parse like LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // A trailing empty line (a final newline twice) is not a row.
    while (!lines.empty() && lines.back().empty() && static_cast<int>(lines.size()) > rows) lines.pop_back();
    // Only empty lines past the rows-th are trimmed. An empty line within the first rows stays and
    // is judged by ParseBoardRows.
    BoardParse parse = ParseBoardRows(lines, cols, rows);
    if (!parse.error.empty()) {
        error = "board: " + parse.error;
        return false;
    }
    // cells is written only on success. On failure it is left as the caller passed it.
    cells = std::move(parse.cells);
    return true;
}

}  // namespace quarrion::sim
