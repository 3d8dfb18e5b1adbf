// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The help page and the desktop integration files pass their validators.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "asset_paths.h"

namespace quarrion {
namespace {

struct Check {
    const char* tool;
    QStringList arguments;
};

// Names the check by its tool in test listings.
void PrintTo(const Check& check, std::ostream* os) { *os << check.tool; }

class Validator : public ::testing::TestWithParam<Check> {};

// A validator's verdict: its exit status and what it said.
TEST_P(Validator, AcceptsTheFile) {
    const Check& check = GetParam();
    const QString tool = QStandardPaths::findExecutable(check.tool);
    ASSERT_FALSE(tool.isEmpty()) << check.tool << " is not installed (see scripts/install-deps)";
    QStringList arguments = check.arguments;
    if (QFileInfo(arguments.last()).isRelative()) arguments.last() = test::SourcePath(arguments.last());
    ASSERT_TRUE(QFile::exists(arguments.last())) << arguments.last().toStdString();
    QProcess process;
    process.start(tool, arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray said = process.readAllStandardOutput() + process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << said.toStdString();
    if (QString(check.tool) != "appstreamcli") {
        EXPECT_TRUE(said.trimmed().isEmpty()) << said.toStdString();
    } else {
        // Pedantic notes and information may stay; warnings and errors may not.
        for (const QByteArray& line : said.split('\n'))
            EXPECT_FALSE(line.startsWith("W:") || line.startsWith("E:")) << said.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Assets, Validator,
    ::testing::Values(Check{"tidy", {"-errors", "-q", "assets/help.htm"}},
                      Check{"desktop-file-validate", {QUARRION_TEST_DESKTOP}},
                      Check{"appstreamcli", {"validate", "--pedantic", "--no-net", QUARRION_TEST_METAINFO}}),
    [](const ::testing::TestParamInfo<Check>& info) {
        QString name = info.param.tool;
        return name.remove('-').toStdString();
    });

// The translated help pages pass the same check as the English one.
INSTANTIATE_TEST_SUITE_P(
    TranslatedHelp, Validator,
    ::testing::Values(Check{"tidy", {"-errors", "-q", "assets/help_de.htm"}},
                      Check{"tidy", {"-errors", "-q", "assets/help_fr.htm"}},
                      Check{"tidy", {"-errors", "-q", "assets/help_es.htm"}}),
    [](const ::testing::TestParamInfo<Check>& info) {
        return info.param.arguments.last().section('_', -1).section('.', 0, 0).toStdString();
    });

// What app stores read from the installed metainfo beyond the validator's
// checks: a short summary in every language, and addresses made from the
// configured web address.
TEST(Metainfo, HasAShortSummaryAndTheConfiguredAddresses) {
    QFile file(QUARRION_TEST_METAINFO);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << QUARRION_TEST_METAINFO;
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains('@')) << "a placeholder was left unfilled";
    QStringList summaries;
    QString developer;
    QStringList addresses;
    bool developerName = false;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (name == u"developer") developer = xml.attributes().value("id").toString();
        if (name == u"developer_name") developerName = true;
        if (name == u"summary" || name == u"url" || name == u"image") {
            const QString value = xml.readElementText();
            (name == u"summary" ? summaries.emplace_back() : addresses.emplace_back()) = value;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The English summary and each translation of it.
    ASSERT_FALSE(summaries.isEmpty());
    for (const QString& summary : summaries) {
        EXPECT_FALSE(summary.isEmpty());
        EXPECT_LE(summary.size(), 35) << summary.toStdString();
    }
    EXPECT_FALSE(developer.isEmpty());
    EXPECT_FALSE(developerName) << "developer_name is replaced by developer";
    ASSERT_EQ(addresses.size(), 3);
    for (const QString& address : addresses)
        EXPECT_TRUE(address.startsWith(QUARRION_WEB_ADDRESS)) << address.toStdString();
}

TEST(HelpPage, KeepsTheCheatWordsSecret) {
    for (const char* name : {"help.htm", "help_de.htm", "help_fr.htm", "help_es.htm"}) {
        SCOPED_TRACE(name);
        QFile file(test::SourcePath(QString("assets/") + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll()).toUpper();
        for (const char* word :
             {"MNQYBMR", "WHULLNT", "UKJQP", "CQMVXSM", "VMFXPRDA", "MSZLZN", "ZORBEL", "NOCDEKSDH"})
            EXPECT_FALSE(page.contains(word)) << word;
    }
}

}  // namespace
}  // namespace quarrion
