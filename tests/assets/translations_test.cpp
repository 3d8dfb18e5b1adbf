// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The built desktop entry and metainfo carry every language of po/LINGUAS,
// and the translations there are complete.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "asset_paths.h"

namespace quarrion {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The languages named in po/LINGUAS, one a line, "#" starting a comment.
QStringList Languages() {
    QStringList languages;
    for (const QByteArray& line : ReadAll(test::SourcePath("po/LINGUAS")).split('\n')) {
        const qsizetype comment = line.indexOf('#');
        const QString language = QString::fromUtf8(comment < 0 ? line : line.left(comment)).trimmed();
        if (!language.isEmpty()) languages << language;
    }
    return languages;
}

struct ToolRun {
    int status = -1;
    QString said;
};

ToolRun RunTool(const char* name, const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) return {-1, QString(name) + " is not installed (see scripts/install-deps)"};
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) return {-1, QString(name) + " did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

TEST(Translations, LinguasNamesGermanFrenchAndSpanish) {
    EXPECT_EQ(Languages(), QStringList({"de", "fr", "es"}));
}

// The keys of the [Desktop Entry] group, "Comment[de]" and the like included.
QMap<QString, QString> DesktopEntry(const QByteArray& text) {
    QMap<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith('[')) inEntry = line.trimmed() == "[Desktop Entry]";
        const qsizetype equals = line.indexOf('=');
        if (inEntry && equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
}

TEST(Translations, DesktopEntryIsTranslatedIntoEveryLanguage) {
    const QMap<QString, QString> keys = DesktopEntry(ReadAll(QUARRION_TEST_DESKTOP));
    ASSERT_FALSE(keys.isEmpty()) << QUARRION_TEST_DESKTOP;
    ASSERT_FALSE(Languages().isEmpty());
    for (const QString& language : Languages()) {
        for (const QString key : {"GenericName", "Comment", "Keywords"}) {
            const QString translated = keys.value(key + '[' + language + ']');
            EXPECT_FALSE(translated.isEmpty()) << "no " << key.toStdString() << " in " << language.toStdString();
            EXPECT_NE(translated, keys.value(key)) << key.toStdString() << " in " << language.toStdString();
        }
        EXPECT_TRUE(keys.value("Keywords[" + language + "]").endsWith(';')) << language.toStdString();
        // The name is the game's own in every language.
        EXPECT_FALSE(keys.contains("Name[" + language + "]")) << language.toStdString();
    }
    EXPECT_EQ(keys.value("Name"), "Quarrion");
}

TEST(Translations, MetainfoIsTranslatedIntoEveryLanguage) {
    // How many elements of each kind each language has ("" for English).
    QMap<QString, QMap<QString, int>> counts;
    QXmlStreamReader xml(ReadAll(QUARRION_TEST_METAINFO));
    QStringList path;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) path.removeLast();
        if (token != QXmlStreamReader::StartElement) continue;
        path << xml.name().toString();
        const QString language = xml.attributes().value("xml:lang").toString();
        const QString parent = path.size() > 1 ? path[path.size() - 2] : QString();
        // Each translatable element, named by where it stands.
        if (path.size() == 2 && (path[1] == u"name" || path[1] == u"summary")) ++counts[language][path[1]];
        if (parent == u"description" && path[1] == u"description") ++counts[language]["description " + path.last()];
        if (path.last() == u"li" && path[1] == u"description") ++counts[language]["description li"];
        if (path.last() == u"keyword") ++counts[language]["keyword"];
        if (path.last() == u"caption") ++counts[language]["caption"];
        if (path.last() == u"p" && path.contains("release")) ++counts[language]["release p"];
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const QMap<QString, int> english = counts.value(QString());
    for (const char* kind : {"name", "summary", "description p", "description ul", "description li", "keyword",
                             "caption", "release p"})
        EXPECT_GT(english.value(kind), 0) << kind;
    ASSERT_FALSE(Languages().isEmpty());
    for (const QString& language : Languages()) {
        QMap<QString, int> expected = english;
        expected.remove("name");  // the game's own name stays as it is
        expected.remove("description ul");  // a list holds its items in every language
        EXPECT_EQ(counts.value(language), expected) << language.toStdString();
    }
}

// Software centres learn from it which languages the program speaks: those
// of its Qt translations, quarrion_<language>.qm.
TEST(Translations, MetainfoNamesTheQtTranslations) {
    QXmlStreamReader xml(ReadAll(QUARRION_TEST_METAINFO));
    QStringList translations;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"translation") continue;
        const QString type = xml.attributes().value("type").toString();
        translations << type + ':' + xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(translations, QStringList{"qt:quarrion"});
}

// Every text of the two templates has a translation in each language: the
// messages gettext extracts from them now, not the ones of an old template.
TEST(Translations, PoFilesTranslateEveryTextOfTheTemplates) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pot = folder.filePath("current.pot");
    const ToolRun desktop = RunTool("xgettext", {"--from-code=UTF-8", "-o", pot, "-L", "Desktop", "-k",
                                             "--keyword=GenericName", "--keyword=Comment", "--keyword=Keywords",
                                             test::SourcePath("assets/io.github.quarrion.Quarrion.desktop.in")});
    ASSERT_EQ(desktop.status, 0) << desktop.said.toStdString();
    const ToolRun metainfo = RunTool("xgettext", {"--from-code=UTF-8", "-j", "-o", pot,
                                              test::SourcePath("assets/io.github.quarrion.Quarrion.metainfo.xml.in")});
    ASSERT_EQ(metainfo.status, 0) << metainfo.said.toStdString();
    ASSERT_GE(ReadAll(pot).count("msgid \""), 15) << "the templates gave too few texts";
    ASSERT_FALSE(Languages().isEmpty());
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        const QString po = test::SourcePath("po/" + language + ".po");
        // Well-formed, and neither untranslated nor fuzzy messages.
        const ToolRun check = RunTool("msgfmt", {"--check", "--statistics", "-o", "/dev/null", po});
        EXPECT_EQ(check.status, 0) << check.said.toStdString();
        EXPECT_TRUE(check.said.contains("translated message")) << check.said.toStdString();
        EXPECT_FALSE(check.said.contains("untranslated") || check.said.contains("fuzzy")) << check.said.toStdString();
        // msgcmp counts an untranslated message as missing.
        const ToolRun compare = RunTool("msgcmp", {po, pot});
        EXPECT_EQ(compare.status, 0) << compare.said.toStdString();
    }
}

}  // namespace
}  // namespace quarrion
