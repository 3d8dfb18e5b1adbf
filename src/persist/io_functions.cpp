// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "persist/io_functions.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "platform/text_helpers.h"

namespace quarrion {

namespace {
constexpr int ScrambleKey = 287;
}  // namespace

// Each UTF-16 unit is mapped on its own, so the length is kept: 'A' (65) becomes 222 and 222
// becomes 65 again, which is why a read undoes a scrambled write by calling this same function.
QString ScrambleText(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 32) {
            result[i] = QLatin1Char(' ');
        } else if (c <= 255) {
            result[i] = QChar(static_cast<char16_t>(ScrambleKey - c));
        } else {
            // Both halves of a surrogate pair lie above 255, so characters outside the Basic
            // Multilingual Plane pass through whole.
            result[i] = text[i];
        }
    }
    return result;
}

bool ParseNumber(const QString& text, double& value) {
    static const QRegularExpression number(
        QStringLiteral(R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *$)"));
    if (!number.match(text).hasMatch()) return false;
    bool ok = false;
    value = TrimSpaces(text).toDouble(&ok);
    return ok && std::isfinite(value);
}

QString BooleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

void IOFunctions::WriteSetting(const QString& section, const QString& key, const QString& text, Scramble scramble) {
    store_.Save(section, key, scramble == Scramble::Yes ? ScrambleText(text) : text);
}

int32_t IOFunctions::ReadLongSetting(const QString& section, const QString& key, int32_t defaultValue,
                                     int32_t minimum, int32_t maximum, Scramble scrambled) {
    QString text = store_.Get(section, key).value_or(QString());
    if (scrambled == Scramble::Yes) text = ScrambleText(text);
    double value = 0;
    if (!ParseNumber(text, value)) return defaultValue;
    // Rounding uses the current mode, halves to even by default, so "2.5" reads as 2. The range
    // test comes before the cast because converting an out-of-range double to int32_t is
    // undefined; "1e12" gives the default, not the maximum.
    value = std::nearbyint(value);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return defaultValue;
    }
    auto result = static_cast<int32_t>(value);
    if (result < minimum) result = minimum;
    if (result > maximum) result = maximum;
    return result;
}

bool IOFunctions::ReadBooleanSetting(const QString& section, const QString& key, bool defaultValue,
                                     Scramble scrambled) {
    QString text = store_.Get(section, key).value_or(QString());
    if (scrambled == Scramble::Yes) text = ScrambleText(text);
    double value = 0;
    // Numbers are tried before words: "0.0" reads as false and "-1" as true. A missing key reads
    // as empty text, which matches neither list and yields the default.
    if (ParseNumber(text, value)) return value != 0;
    const QString word = TrimSpaces(text).toLower();
    for (const char* yes : {"on", "yes", "true", "y", "t", "+", "ok"}) {
        if (word == QLatin1String(yes)) return true;
    }
    for (const char* no : {"off", "no", "false", "n", "f", "-"}) {
        if (word == QLatin1String(no)) return false;
    }
    return defaultValue;
}

QString IOFunctions::ReadStringSetting(const QString& section, const QString& key, const QString& defaultValue,
                                       int maxLength, TextRead how) {
    const std::optional<QString> stored = store_.Get(section, key);
    QString text = stored.value_or(defaultValue);
    if (how.scrambled == Scramble::Yes && stored) text = ScrambleText(text);
    if (how.tidy) text = TrimSpaces(text);
    // Trimming comes first, so a value of spaces alone counts as empty.
    if (text.isEmpty() && !how.allowEmpty) return defaultValue;
    if (text.size() <= maxLength) return text;
    // An untidy read falls back to the default rather than cut; a tidy one with maxLength 5 hands
    // the trimmed "abcdefg", seven units long, to TidyToLength.
    if (!how.tidy) return defaultValue;
    return TidyToLength(text, maxLength);
}

void IOFunctions::DeleteSettings(const QString& section, const QString& key) {
    if (key.isEmpty()) {
        store_.DeleteSection(section);
    } else {
        store_.DeleteKey(section, key);
    }
}

}  // namespace quarrion
