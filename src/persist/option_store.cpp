// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "persist/option_store.h"

namespace quarrion {

int ReadOption(IOFunctions& io, const OptionRow& row) {
    const QString section = QString::fromLatin1(row.section), key = QString::fromLatin1(row.key);
    // A Boolean row skips the range: its default counts as true when nonzero, and the result is
    // always 0 or 1.
    if (row.IsBoolean()) return io.ReadBooleanSetting(section, key, row.defaultValue != 0) ? 1 : 0;
    return io.ReadLongSetting(section, key, row.defaultValue, row.minimum, row.maximum);
}

void LoadOptions(Options& options, IOFunctions& io) {
    // Rows are read in table order, each on its own; a missing or unreadable key gives that row
    // its default.
    for (const OptionRow& row : OptionTable) SetOptionValue(options, row, ReadOption(io, row));
}

void StoreOption(IOFunctions& io, const Options& options, const OptionRow& row) {
    const int value = OptionValue(options, row);
    io.WriteSetting(QString::fromLatin1(row.section), QString::fromLatin1(row.key),
                    row.IsBoolean() ? BooleanText(value != 0) : QString::number(value));
}

}  // namespace quarrion
