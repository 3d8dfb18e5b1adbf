// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "model/option_table.h"

#include <algorithm>
#include <stdexcept>

namespace quarrion {

// Each row writes its default into its member, so every option in the table starts at its default.
Options::Options() {
    for (const OptionRow& row : OptionTable) SetOptionValue(*this, row, row.defaultValue);
}

const OptionRow& OptionFor(int Options::*member) {
    // A linear search matching the member pointer. A member that has no row throws
    // std::logic_error.
    const auto* row = std::find_if(OptionTable.begin(), OptionTable.end(),
                                   [member](const OptionRow& r) { return r.number == member; });
    if (row == OptionTable.end()) throw std::logic_error("an option without a row");
    return *row;
}

const OptionRow& OptionFor(bool Options::*member) {
    const auto* row =
        std::find_if(OptionTable.begin(), OptionTable.end(), [member](const OptionRow& r) { return r.flag == member; });
    if (row == OptionTable.end()) throw std::logic_error("an option without a row");
    return *row;
}

int OptionValue(const Options& options, const OptionRow& row) {
    // The row's flag or number member is read through its member pointer.
    return row.IsBoolean() ? (options.*row.flag ? 1 : 0) : options.*row.number;
}

void SetOptionValue(Options& options, const OptionRow& row, int value) {
    if (row.IsBoolean()) {
        // Any nonzero value sets a Boolean true. Values are not checked against the row's minimum
        // and maximum here.
        options.*row.flag = value != 0;
    } else {
        options.*row.number = value;
    }
}

}  // namespace quarrion
