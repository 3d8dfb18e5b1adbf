// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What a number box makes of the text typed into it when it loses the
// focus, without the box: the widgets apply the result.
#pragma once

#include <QString>
#include <cstdint>

namespace quarrion {

struct NumberFieldResult {
    bool accepted = false;       // false: the box must say "Please enter a number."
    QString text;                // what the box shows afterwards
    bool lightBlueWord = false;  // the word that turns the dialog light blue was typed
};

// Trims the text; the light-blue word stands for the minimum; a number is
// clamped to minimum..maximum and rounded to a whole number (halves to the
// even neighbour); an empty text is 0 when 0 is in range. Anything else is
// refused and keeps its trimmed text. Never throws.
NumberFieldResult CheckNumberField(const QString& typed, int32_t minimum, int32_t maximum);

// Whether trimmed text is the word that turns a dialog light blue, in any case.
bool IsLightBlueWord(const QString& text);

}  // namespace quarrion
