// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A stand-in language for the tests: every text of the program comes back
// with accented letters and 40 % longer, so that a text the program does
// not translate shows at once, and a box too small for longer words does
// too.
#pragma once

#include <QTranslator>

namespace quarrion::test {

// "Next Piece" becomes "Ñéxţ Þíéçé ŴŴŴŴ": letters accented, placeholders
// ("%1"), access keys ("&") and line breaks kept, and each line lengthened
// by a word of wide letters as long as 40 % of the line.
QString PseudoText(const QString& text);

class PseudoTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace quarrion::test
