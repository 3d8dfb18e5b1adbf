// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "net/offered_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/option_table.h"

namespace quarrion::net {

namespace {

// The eight "Section/Key" names a host governs. A key outside this list is never put in the
// greeting and never taken from one, even when OptionTable has a row for it.
constexpr std::array<std::string_view, 8> Governed = {
    "Settings/Columns", "Settings/Rows",  "Settings/Extended Block Set", "Settings/Intelligence",
    "Settings/Speed",   "Settings/Upside Down", "Settings/Landing Shadow", "Settings/Hold Piece",
};

// Builds the same "Section/Key" form that Governed and the greeting both use, so a plain string
// compare matches them.
std::string KeyOf(const OptionRow& row) { return std::string(row.section) + "/" + row.key; }

bool IsGoverned(const std::string& key) { return std::find(Governed.begin(), Governed.end(), key) != Governed.end(); }

}  // namespace

OptionList OfferedOptions(const Options& options) {
    OptionList list;
    for (const OptionRow& row : OptionTable) {
        if (IsGoverned(KeyOf(row))) list.emplace_back(KeyOf(row), OptionValue(options, row));
    }
    return list;
}

void TakeOfferedOptions(Options& options, const OptionList& offered) {
    for (const auto& [key, value] : offered) {
        if (!IsGoverned(key)) continue;
        for (const OptionRow& row : OptionTable) {
            // Each governed key is checked against every row, and only a row with that exact key
            // is set. The value is clamped to that row's range, so an offered 99 for a row of
            // 1..20 becomes 20.
            if (KeyOf(row) == key) SetOptionValue(options, row, std::clamp(value, row.minimum, row.maximum));
        }
    }
}

}  // namespace quarrion::net
