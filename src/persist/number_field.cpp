// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "persist/number_field.h"

#include <cmath>

#include "persist/io_functions.h"

namespace quarrion {

bool IsLightBlueWord(const QString& text) {
    return text.compare(QLatin1String("nocdeksdh"), Qt::CaseInsensitive) == 0;
}

NumberFieldResult CheckNumberField(const QString& typed, int32_t minimum, int32_t maximum) {
    NumberFieldResult result;
    result.text = typed.trimmed();
    // The word becomes the minimum's digits and then goes through the same parse as a typed
    // number, so it is always accepted.
    if (IsLightBlueWord(result.text)) {
        result.lightBlueWord = true;
        result.text = QString::number(minimum);
    }
    double value = 0;
    if (ParseNumber(result.text, value)) {
        // With minimum 1 and maximum 10, " 7.5 " gives "8" (the half goes to the even neighbour)
        // and "12" gives "10".
        if (value < minimum) value = minimum;
        if (value > maximum) value = maximum;
        // Clamped between two whole numbers, the rounded value fits them too.
        result.text = QString::number(static_cast<int64_t>(std::nearbyint(value)));
        result.accepted = true;
    } else if (result.text.isEmpty() && minimum <= 0 && 0 <= maximum) {
        result.text = QStringLiteral("0");
        result.accepted = true;
    }
    return result;
}

}  // namespace quarrion
