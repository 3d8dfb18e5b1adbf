// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The real opener, with PATH leading to a stand-in xdg-open script.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <sys/stat.h>

#include "platform/desktop_open.h"
#include "qt_app.h"

namespace quarrion::test {
namespace {

constexpr int Patience = 20000;  // ms; only a broken opener waits this long

class DesktopOpenTest : public ::testing::Test {
protected:
    // The temporary bin folder is put first in PATH, so an xdg-open written there is found before
    // any installed one.
    void SetUp() override {
        EnsureApp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("bin"));
        oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":" + oldPath);
    }
    // PATH is put back even after a failed test, since the next test builds on it.
    void TearDown() override { qputenv("PATH", oldPath); }

    // xdg-open as a shell script: it notes its arguments, one a line, then
    // runs body.
    void StandIn(const QByteArray& body) {
        const QString path = dir.filePath("bin/xdg-open");
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its pid and its arguments, one per line, before body runs; tests read
        // both files afterwards.
        script.write("#!/bin/sh\necho $$ >'" + QFile::encodeName(dir.filePath("pid")) + "'\nprintf '%s\\n' \"$@\" >'" +
                     QFile::encodeName(dir.filePath("args")) + "'\n" + body + "\n");
        script.close();
        // The script must be executable to be found and run through PATH.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    }
    QString Go() const { return dir.filePath("go"); }
    // A shell loop checks every 20 ms for the go file, keeping the script running until Release
    // creates it.
    QByteArray WaitUntilGo() const { return "while [ ! -e '" + QFile::encodeName(Go()) + "' ]; do sleep 0.02; done"; }
    void Release() {
        QFile go(Go());
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    }
    QByteArray Args() const {
        QFile file(dir.filePath("args"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opens url, counting the answers.
    void Open(DesktopOpener& opener, const QUrl& url) {
        // answers counts every call, so a second answer for one Open can be caught.
        opener.Open(url, [this](bool shown) {
            ++answers;
            answer = shown;
        });
    }
    // qWaitFor keeps the event loop running while it waits, which the opener needs to deliver its
    // answer.
    bool Answered() { return QTest::qWaitFor([this] { return answers > 0; }, Patience); }

    QTemporaryDir dir;
    QByteArray oldPath;
    int answers = 0;
    std::optional<bool> answer;
};

// Exit status 0 means shown; any other status, or death by a signal, means not shown. After a
// further 50 ms there must still be exactly one answer.
TEST_F(DesktopOpenTest, TheExitStatusIsTheOutcome) {
    const struct {
        const char* body;
        bool shown;
    } cases[] = {
        {"exit 0", true},
        {"exit 3", false},  // no method available: no browser or viewer installed
        {"exit 4", false},  // the handler it found failed
        {"kill -9 $$", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        StandIn(c.body);
        SystemDesktopOpener opener;
        answers = 0;
        Open(opener, QUrl("https://www.example.org/quarrion"));
        ASSERT_TRUE(Answered());
        EXPECT_EQ(answer, c.shown);
        QTest::qWait(50);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(DesktopOpenTest, TheGameGoesOnWhileTheOpenerRuns) {
    // The script blocks until Release, then exits with 3, so the answer comes only then, and it is
    // false.
    StandIn(WaitUntilGo() + "\nexit 3");
    SystemDesktopOpener opener;
    Open(opener, QUrl("https://www.example.org/quarrion"));
    // Open has returned with the launcher still running; events still flow.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(dir.filePath("args")); }, Patience));
    EXPECT_EQ(answers, 0);
    Release();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answer, false);
}

// The address reaches the script as a single encoded argument. If a shell read it, the embedded
// touch command would create a file in the working folder or the temporary folder; both are
// checked.
TEST_F(DesktopOpenTest, TheAddressIsOneArgumentNeverReadByAShell) {
    StandIn("exit 0");
    const QString page = dir.filePath("a page; $(touch pwned) & more.htm");
    const struct {
        QUrl url;
        QByteArray argument;
    } cases[] = {
        {QUrl("https://www.example.org/a b?x=1&y=$(touch pwned);z"),
         "https://www.example.org/a%20b?x=1&y=$(touch%20pwned);z"},
        {QUrl::fromLocalFile(page), QUrl::fromLocalFile(page).toEncoded()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        SystemDesktopOpener opener;
        answers = 0;
        Open(opener, c.url);
        ASSERT_TRUE(Answered());
        // A single line means exactly one argument was passed.
        EXPECT_EQ(Args(), c.argument + "\n");
    }
    EXPECT_FALSE(QFile::exists("pwned"));
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

TEST_F(DesktopOpenTest, NoOpenerOrNoAddressIsAFailure) {
    // PATH now holds only the empty bin folder. A normal address, "-v" (which could be read as an
    // option) and an empty address all give false.
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")));  // and no xdg-open in it
    SystemDesktopOpener opener;
    for (const QUrl& url : {QUrl("https://www.example.org/"), QUrl("-v"), QUrl()}) {
        SCOPED_TRACE(url.toString().toStdString());
        answers = 0;
        Open(opener, url);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(answer, false);
    }
}

// A launcher that waits for the viewer it started has shown the page; the
// viewer's exit much later is no failure to open it.
TEST_F(DesktopOpenTest, ALauncherStillRunningAfterAWhileHasShownIt) {
    StandIn(WaitUntilGo() + "\nexit 4");
    // Built with "xdg-open" and 100, the opener answers true while the script is still blocked.
    // Its later exit 4 must not bring a second answer.
    SystemDesktopOpener opener("xdg-open", 100);
    Open(opener, QUrl("https://www.example.org/quarrion"));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answer, true);
    Release();
    QFile pid(dir.filePath("pid"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t launcher = pid.readAll().trimmed().toInt();
    // Signal 0 only checks whether the process still exists; the wait ends once the launcher has
    // gone.
    EXPECT_TRUE(QTest::qWaitFor([launcher] { return ::kill(launcher, 0) != 0; }, Patience));
    QTest::qWait(50);
    EXPECT_EQ(answers, 1) << "one answer only";
}

// The opener is destroyed while the script is still blocked and never released. The launcher must
// be gone afterwards, and the callback must never run.
TEST_F(DesktopOpenTest, NoAnswerAfterTheOpenerIsGone) {
    StandIn(WaitUntilGo() + "\nexit 3");
    {
        SystemDesktopOpener opener;
        Open(opener, QUrl("https://www.example.org/quarrion"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(dir.filePath("args")); }, Patience));
    }
    QFile pid(dir.filePath("pid"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_NE(::kill(pid.readAll().trimmed().toInt(), 0), 0) << "the launcher is not left behind";
    QTest::qWait(50);
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace quarrion::test
