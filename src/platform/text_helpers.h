// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Small text helpers shared by the settings, the screen and the dialogs.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace quarrion {

// The text without leading and trailing spaces (other white space stays).
QString TrimSpaces(const QString& text);

// The first maxLength characters of text, one fewer when the cut would split
// a character made of two UTF-16 units.
QString CutToLength(QString text, int maxLength);

// Spaces trimmed, cut to maxLength, and the spaces a cut leaves at the end
// trimmed as well, so that the text reads back the same once stored.
QString TidyToLength(const QString& text, int maxLength);

// Digits grouped in threes with the locale's separator: 1,234,567.
QString FormatNumber(int64_t value, const QLocale& locale = QLocale());

}  // namespace quarrion
