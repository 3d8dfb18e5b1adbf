// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Option parsing shared by the simulator's commands.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quarrion::sim {

// "--name value" pairs and "--flag" switches. Anything else is an error.
class Options {
public:
    // valued: options that take a value; flags: switches without one.
    bool Parse(const std::vector<std::string>& args, const std::set<std::string>& valued,
               const std::set<std::string>& flags);
    // A whole number within [min, max]. A missing option gives fallback when
    // there is one, else an error.
    std::optional<long long> Int(const std::string& name, long long min, long long max,
                                 std::optional<long long> fallback = std::nullopt);
    bool Flag(const std::string& name) const { return flags_.count(name) > 0; }
    const std::string& error() const { return error_; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::string error_;
};

// Reads exactly `rows` lines of `cols` characters from in. On failure,
// error names the line and column.
bool ReadBoard(std::istream& in, int cols, int rows, std::string& cells, std::string& error);

}  // namespace quarrion::sim
