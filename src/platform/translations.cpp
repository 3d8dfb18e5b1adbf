// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/app_files.h"
#include "platform/ui_language.h"

namespace quarrion {

namespace {

// A code that merely begins with "en", without the underscore, is not English.
bool IsEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

// "de_DE" is also looked for as "de".
QStringList WithBaseLanguage(const QString& language) {
    // The full code comes first so that a country's own file is preferred; an underscore at index
    // 0 adds no base.
    QStringList codes{language};
    const qsizetype underscore = language.indexOf(QLatin1Char('_'));
    if (underscore > 0) codes.append(language.left(underscore));
    return codes;
}

}  // namespace

QString GameTranslationFile(const QString& language) { return QStringLiteral("quarrion_%1.qm").arg(language); }

QString QtTranslationFile(const QString& language) { return QStringLiteral("qtbase_%1.qm").arg(language); }

TranslationChoice ChooseTranslation(const QStringList& languages,
                                    const std::function<QString(const QString& fileName)>& findGameFile,
                                    const QString& qtFolder) {
    // Languages are tried in the given order, and the first one with a game file wins.
    for (const QString& language : languages) {
        // Only a plain code names a file: nothing of a path may come in.
        if (language.isEmpty() || language.contains(QLatin1Char('/')) || language.contains(QLatin1Char('.'))) continue;
        // English ends the search at once with an empty choice, even when a later language has a
        // file, since the built-in texts are English.
        if (IsEnglish(language)) return {};
        const QString gamePath = findGameFile(GameTranslationFile(language));
        // Both a path that findGameFile leaves empty and one that is not a regular file move on to
        // the next language.
        if (gamePath.isEmpty() || !IsRegularFile(gamePath)) continue;
        TranslationChoice choice{language, gamePath, QString()};
        // Qt's file is optional: without a folder, or when neither code has a file, qtPath stays
        // empty and the game's translation is still used.
        if (!qtFolder.isEmpty()) {
            for (const QString& code : WithBaseLanguage(language)) {
                const QString qtPath = JoinPath(qtFolder, QtTranslationFile(code));
                if (IsRegularFile(qtPath)) {
                    choice.qtPath = qtPath;
                    break;
                }
            }
        }
        return choice;
    }
    return {};
}

std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const TranslationChoice& choice) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    // Qt's file is installed before the game's; Qt searches the last installed translator first,
    // so the game's texts win where both translate the same source text.
    for (const QString& path : {choice.qtPath, choice.gamePath}) {
        if (path.isEmpty()) continue;
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load or to install is destroyed at the end of this pass, so
        // the list holds only installed ones.
        if (!translator->load(path)) continue;
        if (QCoreApplication::installTranslator(translator.get())) installed.push_back(std::move(translator));
    }
    return installed;
}

std::vector<std::unique_ptr<QTranslator>> InstallDesktopTranslations() {
    const QStringList languages = DesktopLanguages();
    // No desktop language leaves the built-in English texts.
    if (languages.isEmpty()) return {};
    return InstallTranslations(
        ChooseTranslation(languages, AppFilePath, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

}  // namespace quarrion
