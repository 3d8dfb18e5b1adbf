// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "pseudo_translator.h"

#include <QStringList>
#include <cmath>

namespace quarrion::test {

namespace {

// A character of the first list becomes the one at the same index of the second; every other one,
// "&" included, is returned unchanged.
QChar Accented(QChar c) {
    static const QString plain = QStringLiteral("aceinorstuyzACEINORSTUYZ");
    static const QString accented = QStringLiteral("àçéîñöŕşţüýžÀÇÉÎÑÖŔŞŢÜÝŽ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : accented[at];
}

QString PseudoLine(const QString& line) {
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // "%1" stays a placeholder.
        if (line[i] == QLatin1Char('%') && i + 1 < line.size() && line[i + 1].isDigit()) {
            out += line.mid(i, 2);
            ++i;
            continue;
        }
        out += Accented(line[i]);
    }
    // Ten characters give ceil(4.0) = 4, appended as a space and three wide letters; two
    // characters give 1, and nothing is appended.
    const int extra = static_cast<int>(std::ceil(line.size() * 0.4));
    if (extra > 1) out += QLatin1Char(' ') + QString(extra - 1, QChar(0x0174));  // Ŵ
    return out;
}

}  // namespace

QString PseudoText(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) line = PseudoLine(line);
    return lines.join(QLatin1Char('\n'));
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    // A null or empty source gives an empty result, which Qt treats as no translation.
    if (!sourceText || !*sourceText) return {};
    return PseudoText(QString::fromUtf8(sourceText));
}

}  // namespace quarrion::test
