// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/ui_language.h"

#include <cstdlib>

namespace quarrion {
namespace {

// These names carry no language preference, so they add nothing.
bool IsPlainLocale(const QString& name) {
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

// "de_DE.UTF-8@euro" -> "de_DE"; anything that is not a language name -> "".
QString LanguageOf(QString name) {
    // Only ASCII letters and underscores may remain: "sr_RS@latin" becomes "sr_RS", while a name
    // with a digit or a slash gives empty.
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    for (QChar c : name) {
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_')) return QString();
    }
    return name;
}

void AddLanguage(QStringList& languages, const QString& entry) {
    const QString language = LanguageOf(entry);
    // The dot is already cut, so "C.UTF-8" arrives here as "C".
    if (language.isEmpty() || IsPlainLocale(language)) return;
    if (!languages.contains(language)) languages.append(language);
    // Each full code is followed by its base, each added once: "pt_BR" adds "pt_BR" then "pt", and
    // a later "pt" is not repeated.
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    if (!base.isEmpty() && !languages.contains(base)) languages.append(base);
}

}  // namespace

QString ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

QStringList DesktopLanguages(const EnvironmentReader& read) {
    QString locale;
    // The first non-empty of these is the locale, in this order of precedence.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = read(name);
        if (!locale.isEmpty()) break;
    }
    QStringList languages;
    // LANGUAGE is a colon-separated list of preferences: "fr:de_AT" gives fr, de_AT, de.
    for (const QString& entry : read("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        AddLanguage(languages, entry);
    }
    // The locale is used only when LANGUAGE yields no language at all.
    if (languages.isEmpty()) AddLanguage(languages, locale);
    return languages;
}

}  // namespace quarrion
