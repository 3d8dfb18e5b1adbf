// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The help page and the desktop integration files pass their validators.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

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
    arguments.last() = test::SourcePath(arguments.last());
    ASSERT_TRUE(QFile::exists(arguments.last())) << arguments.last().toStdString();
    QProcess process;
    process.start(tool, arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray said = process.readAllStandardOutput() + process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << said.toStdString();
    if (QString(check.tool) != "appstreamcli") {
        EXPECT_TRUE(said.trimmed().isEmpty()) << said.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Assets, Validator,
    ::testing::Values(Check{"tidy", {"-errors", "-q", "assets/help.htm"}},
                      Check{"desktop-file-validate", {"assets/io.github.quarrion.Quarrion.desktop"}},
                      Check{"appstreamcli", {"validate", "--no-net", "assets/io.github.quarrion.Quarrion.metainfo.xml"}}),
    [](const ::testing::TestParamInfo<Check>& info) {
        QString name = info.param.tool;
        return name.remove('-').toStdString();
    });

TEST(HelpPage, KeepsTheCheatWordsSecret) {
    QFile file(test::SourcePath("assets/help.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).toUpper();
    for (const char* word : {"MNQYBMR", "WHULLNT", "UKJQP", "CQMVXSM", "VMFXPRDA", "MSZLZN", "ZORBEL", "NOCDEKSDH"})
        EXPECT_FALSE(page.contains(word)) << word;
}

}  // namespace
}  // namespace quarrion
