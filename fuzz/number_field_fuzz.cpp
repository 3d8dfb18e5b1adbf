// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fuzz target: CheckNumberField, what a number box of the setup dialogs
// makes of the text typed into it.
//
// Input: the first eight bytes are two 32-bit bounds (the smaller one is
// the minimum), the rest, as UTF-8, is the typed text.
//
// Checked after every input:
// - an accepted text is a whole number in decimal digits, inside the
//   bounds; when the trimmed text was a plain decimal number it is that
//   number rounded (halves to even) and clamped; the light-blue word gives
//   the minimum; an empty text gives 0;
// - a refused text is the typed text trimmed, and it never reads as a
//   number (and is not empty while 0 is inside the bounds);
// - nothing throws, no crash, no sanitizer report.
//
// Run: make fuzz (all targets), or build-fuzz/fuzz/number_field_fuzz DIR.

#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "fuzz_checks.h"
#include "persist/number_field.h"

namespace quarrion::fuzz {
namespace {

// A plain decimal number's value, or nothing: the oracle, written apart
// from the game's own parsing on purpose.
std::optional<double> PlainNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *$)"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const std::string ascii = text.toStdString();
    errno = 0;
    const double value = std::strtod(ascii.c_str(), nullptr);
    // Too big for a double (1e999), or so small that not even a denormal
    // holds it (9e-592): Qt's reading fails, and the box refuses it like any
    // other text that is no number.
    if (!std::isfinite(value) || (errno == ERANGE && value == 0)) return std::nullopt;
    return value;
}

int32_t ReadInt32(const uint8_t* bytes) {
    int32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace
}  // namespace quarrion::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarrion;
    using namespace quarrion::fuzz;
    if (size < 8) return 0;
    const int32_t a = ReadInt32(data), b = ReadInt32(data + 4);
    const int32_t minimum = std::min(a, b), maximum = std::max(a, b);
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 8), static_cast<qsizetype>(size - 8));
    const std::string shown = "\"" + typed.toStdString() + "\" in " + std::to_string(minimum) + ".." + std::to_string(maximum);

    NumberFieldResult r;
    try {
        r = CheckNumberField(typed, minimum, maximum);
    } catch (...) {
        Broken("CheckNumberField threw for " + shown);
    }

    const QString trimmed = typed.trimmed();
    const bool blueWord = IsLightBlueWord(trimmed);
    Require(r.lightBlueWord == blueWord, "the light-blue word was not told for " + shown);
    const std::optional<double> number = blueWord ? std::optional<double>(minimum) : PlainNumber(trimmed);
    const bool emptyZero = !blueWord && trimmed.isEmpty() && minimum <= 0 && 0 <= maximum;

    if (r.accepted) {
        static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
        Require(whole.match(r.text).hasMatch(), "accepted as \"" + r.text.toStdString() + "\": " + shown);
        bool ok = false;
        const qlonglong value = r.text.toLongLong(&ok);
        Require(ok && value >= minimum && value <= maximum,
                "accepted as " + r.text.toStdString() + ", outside the bounds: " + shown);
        Require(number.has_value() || emptyZero, "accepted a text that is not a number: " + shown);
        if (number) {
            const double expected = std::nearbyint(std::clamp(*number, double(minimum), double(maximum)));
            Require(double(value) == expected, "accepted as " + r.text.toStdString() + " instead of " +
                                                   std::to_string(static_cast<long long>(expected)) + ": " + shown);
        } else {
            Require(value == 0, "an empty text became " + r.text.toStdString());
        }
    } else {
        Require(!number && !emptyZero, "refused a number: " + shown);
        Require(r.text == trimmed, "a refused text was changed: " + shown);
    }
    return 0;
}
