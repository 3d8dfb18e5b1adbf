// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The built desktop entry and metainfo carry every language of po/LINGUAS,
// the translations there are complete, and each language's help page has
// the English page's sections, anchors and links.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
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

// The start tags of a page, each with the attributes that make its
// structure: "h2 id=goal", "a href=#goal", "td class=menu".
struct Tag {
    QString name, id, href, cssClass, language;
};

QList<Tag> StartTags(const QString& page) {
    static const QRegularExpression tag(R"re(<([a-zA-Z][a-zA-Z0-9]*)([^>]*)>)re");
    static const QRegularExpression attribute(R"re(([a-z:]+)="([^"]*)")re");
    QList<Tag> tags;
    for (const QRegularExpressionMatch& m : tag.globalMatch(page)) {
        Tag& t = tags.emplace_back();
        t.name = m.captured(1).toLower();
        for (const QRegularExpressionMatch& a : attribute.globalMatch(m.captured(2))) {
            const QString name = a.captured(1), value = a.captured(2);
            if (name == u"id") t.id = value;
            if (name == u"href") t.href = value;
            if (name == u"class") t.cssClass = value;
            if (name == u"lang") t.language = value;
        }
    }
    return tags;
}

std::string Describe(const Tag& t) {
    return QString("<%1 id=%2 href=%3 class=%4>").arg(t.name, t.id, t.href, t.cssClass).toStdString();
}

QString Title(const QString& page) {
    static const QRegularExpression title("<title>([^<]*)</title>");
    return title.match(page).captured(1);
}

TEST(TranslatedHelp, HasTheSectionsAnchorsAndLinksOfTheEnglishPage) {
    const QString english = QString::fromUtf8(ReadAll(test::SourcePath("assets/help.htm")));
    const QList<Tag> englishTags = StartTags(english);
    ASSERT_GT(englishTags.size(), 100);
    ASSERT_FALSE(Languages().isEmpty());
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        const QString name = "help_" + language + ".htm";
        const QByteArray bytes = ReadAll(test::SourcePath("assets/" + name));
        ASSERT_FALSE(bytes.isEmpty()) << "no " << name.toStdString();
        const QString page = QString::fromUtf8(bytes);
        EXPECT_EQ(page.toUtf8(), bytes) << "not UTF-8";
        const QList<Tag> tags = StartTags(page);
        // The same elements in the same order: headings, tables, lists,
        // links, keys and menu names, with the same ids, targets and classes.
        ASSERT_EQ(tags.size(), englishTags.size());
        for (qsizetype i = 0; i < tags.size(); ++i) {
            const Tag &t = tags[i], &e = englishTags[i];
            ASSERT_TRUE(t.name == e.name && t.id == e.id && t.href == e.href && t.cssClass == e.cssClass)
                << "tag " << i << ": " << Describe(t) << " where the English page has " << Describe(e);
        }
        EXPECT_EQ(tags[0].name, "html");
        EXPECT_EQ(tags[0].language, language);
        EXPECT_FALSE(Title(page).isEmpty());
        EXPECT_NE(Title(page), Title(english));
        // Translated, not copied: hardly a paragraph reads as in English.
        static const QRegularExpression paragraph("<p>([^<]{20,})");
        int paragraphs = 0, englishOnes = 0;
        for (const QRegularExpressionMatch& m : paragraph.globalMatch(page)) {
            ++paragraphs;
            if (english.contains(m.captured(1))) ++englishOnes;
        }
        EXPECT_GT(paragraphs, 10);
        EXPECT_EQ(englishOnes, 0);
        // The build puts the same page beside the program.
        EXPECT_EQ(ReadAll(test::BinPath(name)), bytes) << test::BinPath(name).toStdString();
    }
}

// Every link inside a page leads to an anchor of that page.
TEST(TranslatedHelp, EveryLinkFindsItsAnchor) {
    QStringList names = {"help.htm"};
    for (const QString& language : Languages()) names << "help_" + language + ".htm";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QList<Tag> tags = StartTags(QString::fromUtf8(ReadAll(test::SourcePath("assets/" + name))));
        QStringList ids, links;
        for (const Tag& t : tags) {
            if (!t.id.isEmpty()) ids << t.id;
            if (!t.href.isEmpty()) links << t.href;
        }
        ASSERT_GT(links.size(), 10);
        for (const QString& link : links) {
            EXPECT_TRUE(link.startsWith('#') && ids.contains(link.mid(1))) << link.toStdString();
        }
        EXPECT_EQ(ids.removeDuplicates(), 0) << "an id given twice";
    }
}

}  // namespace
}  // namespace quarrion
