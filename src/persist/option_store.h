// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The options of the option table in the settings store: a Boolean as
// "True" or "False", a whole number as its digits.
#pragma once

#include "model/option_table.h"
#include "persist/io_functions.h"

namespace quarrion {

// A row's value as stored: its default when the store holds nothing
// usable, else clamped to the row's range.
int ReadOption(IOFunctions& io, const OptionRow& row);
// Every row of the table into options.
void LoadOptions(Options& options, IOFunctions& io);
// A row's value in options to the store.
void StoreOption(IOFunctions& io, const Options& options, const OptionRow& row);

// Sets a member and stores it at once.
template <typename T>
void ChangeOption(Options& options, IOFunctions& io, T Options::*member, T value) {
    options.*member = value;
    StoreOption(io, options, OptionFor(member));
}

}  // namespace quarrion
