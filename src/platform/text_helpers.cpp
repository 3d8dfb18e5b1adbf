// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/text_helpers.h"

namespace quarrion {

QString TrimSpaces(const QString& text) {
    // Only the space character counts; an all-space text ends with first equal to last and gives
    // an empty result.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

QString CutToLength(QString text, int maxLength) {
    if (text.size() <= maxLength) return text;
    text.truncate(maxLength);
    // A high surrogate left last means its low half was cut off, so that half is dropped too: "a😀"
    // (three units) cut to 2 gives "a".
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    return text;
}

QString TidyToLength(const QString& text, int maxLength) {
    // The second trim is needed because a cut can end on a space: "ab cd" cut to 3 is "ab " and
    // becomes "ab".
    return TrimSpaces(CutToLength(TrimSpaces(text), maxLength));
}

QString FormatNumber(int64_t value, const QLocale& locale) {
    QLocale grouped = locale;
    // Grouping is forced on a copy, so the caller's locale keeps its own options.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(static_cast<qlonglong>(value));
}

}  // namespace quarrion
