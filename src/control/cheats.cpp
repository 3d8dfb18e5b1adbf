// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/cheats.h"

namespace quarrion {

bool EndsWith(const QString& text, const QString& suffix) {
    // The size is checked first, so right() never asks for more than the text holds. The
    // comparison is case-sensitive.
    return text.size() >= suffix.size() && text.right(suffix.size()) == suffix;
}

std::optional<Cheat> TypedCheat(const QString& typed, std::span<const CheatWord> words) {
    // Words are tried in array order and the first one that ends the text wins.
    for (const CheatWord& w : words) {
        if (EndsWith(typed, QString::fromLatin1(w.word))) return w.cheat;
    }
    return std::nullopt;
}

}  // namespace quarrion
