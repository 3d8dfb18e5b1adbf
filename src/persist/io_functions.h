// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The settings routines every other part uses to read and write the store.
// Reads never fail (they fall back to the caller's default and clamp);
// writes and deletes ignore every error.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/settings_store.h"

namespace quarrion {

// Swaps every character 32..255 with 287 minus it (so 32..255 maps onto
// itself and every name round-trips); control characters become spaces and
// characters above 255 stay as they are. Applied twice it is the identity
// for text without control characters.
QString ScrambleText(const QString& text);

// How the store keeps a Boolean: "True" or "False".
QString BooleanText(bool value);

// Whether a value is kept as it is or passed through ScrambleText.
enum class Scramble : bool { No = false, Yes = true };

// How ReadStringSetting takes the text it reads: trimmed of spaces (and cut
// to the length when too long, instead of falling back), whether an empty
// text counts, and whether it was scrambled.
struct TextRead {
    bool tidy = true;
    bool allowEmpty = false;
    Scramble scrambled = Scramble::No;
};

class IOFunctions {
public:
    explicit IOFunctions(SettingsStore& store) : store_(store) {}

    void WriteSetting(const QString& section, const QString& key, const QString& text,
                      Scramble scramble = Scramble::No);
    int32_t ReadLongSetting(const QString& section, const QString& key, int32_t defaultValue, int32_t minimum,
                            int32_t maximum, Scramble scrambled = Scramble::No);
    bool ReadBooleanSetting(const QString& section, const QString& key, bool defaultValue,
                            Scramble scrambled = Scramble::No);
    QString ReadStringSetting(const QString& section, const QString& key, const QString& defaultValue,
                              int maxLength, TextRead how = {});
    // An empty key deletes the whole section.
    void DeleteSettings(const QString& section, const QString& key = QString());

    SettingsStore& store() { return store_; }

private:
    SettingsStore& store_;
};

// Whether text reads as a number: surrounding spaces, an optional sign,
// digits with an optional decimal point and exponent. On success, value
// holds it.
bool ParseNumber(const QString& text, double& value);

}  // namespace quarrion
