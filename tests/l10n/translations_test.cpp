// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Which translation the program loads for the desktop's languages, and
// that a loaded translation reaches the texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include "platform/translations.h"
#include "qt_app.h"
#include "render/screen_texts.h"

namespace quarrion::test {
namespace {

class ChooseTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.isValid());
        ASSERT_TRUE(qt.isValid());
        for (const char* name : {"quarrion_de.qm", "quarrion_fr.qm", "quarrion_pt_BR.qm"}) Touch(game.path(), name);
        for (const char* name : {"qtbase_de.qm", "qtbase_fr_CA.qm"}) Touch(qt.path(), name);
    }
    static void Touch(const QString& folder, const char* name) {
        QFile file(QDir(folder).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Finds our files in the game folder only.
    TranslationChoice Choose(const QStringList& languages) const {
        const QString folder = game.path();
        return ChooseTranslation(
            languages, [folder](const QString& name) { return QDir(folder).filePath(name); }, qt.path());
    }
    QTemporaryDir game, qt;
};

TEST_F(ChooseTranslationTest, TheFirstLanguageTheGameSpeaksWins) {
    struct Case {
        QStringList languages;
        QString language, game, qt;  // file names; empty: none
    };
    const Case cases[] = {
        {{}, {}, {}, {}},
        {{"de_DE", "de"}, "de", "quarrion_de.qm", "qtbase_de.qm"},
        {{"it", "fr"}, "fr", "quarrion_fr.qm", {}},  // no qtbase_fr.qm here
        {{"fr_CA", "fr"}, "fr", "quarrion_fr.qm", {}},
        {{"pt_BR", "pt"}, "pt_BR", "quarrion_pt_BR.qm", {}},
        // English first: the built-in texts, whatever follows.
        {{"en_GB", "en", "de"}, {}, {}, {}},
        {{"en", "de"}, {}, {}, {}},
        // Nothing spoken: English.
        {{"it", "ja_JP"}, {}, {}, {}},
        // A code that would reach another folder is never a file name.
        {{"../de", "./de", "de/../fr", "es"}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages.join(QLatin1Char(':')).toStdString());
        const TranslationChoice choice = Choose(c.languages);
        EXPECT_EQ(choice.language, c.language);
        EXPECT_EQ(choice.gamePath, c.game.isEmpty() ? QString() : QDir(game.path()).filePath(c.game));
        EXPECT_EQ(choice.qtPath, c.qt.isEmpty() ? QString() : QDir(qt.path()).filePath(c.qt));
    }
}

TEST_F(ChooseTranslationTest, QtsFileForTheLanguageWithoutItsCountry) {
    Touch(game.path(), "quarrion_de_AT.qm");
    const TranslationChoice choice = Choose({"de_AT"});
    EXPECT_EQ(choice.language, "de_AT");
    EXPECT_EQ(choice.qtPath, QDir(qt.path()).filePath("qtbase_de.qm"));
}

TEST_F(ChooseTranslationTest, AFolderOfTheNameIsNoTranslation) {
    ASSERT_TRUE(QDir(game.path()).mkdir("quarrion_es.qm"));
    EXPECT_EQ(Choose({"es", "de"}).language, "de");
}

// The built files: each language turns a drawn text into its own words, an
// empty or damaged file leaves the English.
TEST(InstallTranslationsTest, ABuiltTranslationReachesTheTextsAndADamagedOneIsLeftOut) {
    EnsureApp();
    const QString bin = QStringLiteral(QUARRION_TEST_BIN_DIR);
    const struct {
        const char* language;
        const char* equal;
    } cases[] = {{"de", "Beide gleichauf"}, {"fr", "Égalité"}, {"es", "Empate"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString path = QDir(bin).filePath(QStringLiteral("quarrion_%1.qm").arg(QLatin1String(c.language)));
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        {
            const auto installed = InstallTranslations({QLatin1String(c.language), path, QString()});
            ASSERT_EQ(installed.size(), 1u);
            EXPECT_EQ(QCoreApplication::translate("ScreenTexts", "Both players are equal"), QString::fromUtf8(c.equal));
        }
        // Gone with its translator.
        EXPECT_EQ(QCoreApplication::translate("ScreenTexts", "Both players are equal"), "Both players are equal");
    }
    QTemporaryDir dir;
    const QString damaged = dir.filePath("quarrion_de.qm");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a translation");
    file.close();
    EXPECT_TRUE(InstallTranslations({"de", damaged, dir.filePath("qtbase_de.qm")}).empty());
    EXPECT_EQ(QCoreApplication::translate("ScreenTexts", "Both players are equal"), "Both players are equal");
}

}  // namespace
}  // namespace quarrion::test
