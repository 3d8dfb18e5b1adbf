// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "platform/startup_trace.h"

namespace quarrion::test {
namespace {

TEST(StartupTrace, WritesOneLinePerStageWithTheTimeSinceItBegan) {
    QStringList lines;
    // With tracing on, each Mark hands one formatted line to the sink, which this lambda collects
    // in order.
    StartupTrace trace(true, [&lines](const QString& line) { lines.append(line); });
    trace.Mark(QStringLiteral("window built"));
    trace.Mark(QStringLiteral("first frame"));
    ASSERT_EQ(lines.size(), 2);
    // Each line holds the elapsed milliseconds with one decimal, the stage label, and a stamp of
    // at least ten digits with three decimals.
    const QRegularExpression form(QStringLiteral(R"(^quarrion startup: (\d+\.\d) ms (.+) \(at \d{10,}\.\d{3}\)$)"));
    double previous = -1;
    for (int i = 0; i < 2; ++i) {
        const auto match = form.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(2), i == 0 ? "window built" : "first frame");
        // The elapsed time never goes down from one mark to the next; previous starts at -1 so the
        // first line passes.
        EXPECT_GE(match.captured(1).toDouble(), previous);
        previous = match.captured(1).toDouble();
    }
}

TEST(StartupTrace, WritesNothingWhenOff) {
    QStringList lines;
    // With tracing off, Mark never calls the sink, and enabled reports false.
    StartupTrace trace(false, [&lines](const QString& line) { lines.append(line); });
    trace.Mark(QStringLiteral("first frame"));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(trace.enabled());
}

}  // namespace
}  // namespace quarrion::test
