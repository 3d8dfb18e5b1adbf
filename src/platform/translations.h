// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The program's texts in the desktop's language: our own translation of
// the game and Qt's translation of its standard buttons ("Yes", "No",
// "Cancel").
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

namespace quarrion {

// The file names of a language's translations: "quarrion_de.qm" and
// "qtbase_de.qm" for "de".
QString GameTranslationFile(const QString& language);
QString QtTranslationFile(const QString& language);

// The translation files chosen for a list of languages, best first.
struct TranslationChoice {
    QString language;  // empty: the built-in English texts
    QString gamePath;  // our translation; empty for English
    QString qtPath;    // Qt's own; empty when it has none for the language
};

// The first language in languages that the game speaks wins: English
// (any "en" or "en_XX") with its built-in texts, or a language whose
// quarrion_<language>.qm findGameFile finds. Qt's qtbase_<language>.qm is
// taken from qtFolder when it is there, trying the language's full code,
// then its code without the country. No language found: English.
TranslationChoice ChooseTranslation(const QStringList& languages,
                                    const std::function<QString(const QString& fileName)>& findGameFile,
                                    const QString& qtFolder);

// Loads the chosen files and installs them in the application; a file that
// cannot be loaded is left out, silently (the texts stay English). The
// translators live as long as the returned list.
std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const TranslationChoice& choice);

// The whole start-up step: the desktop's languages, our files in the data
// folders, Qt's in its translations folder.
std::vector<std::unique_ptr<QTranslator>> InstallDesktopTranslations();

}  // namespace quarrion
