// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

#include "control/help_and_web.h"
#include "fake_desktop_opener.h"
#include "fake_prompts.h"
#include "platform/app_files.h"
#include "qt_app.h"

namespace quarrion::test {
namespace {

// Every failure to show help gives this same text, whether the file is missing, not a regular
// file, or the viewer fails to start.
const QString HelpWarning =
    "Sorry, Help cannot be displayed.\nThis may be because the file Help.htm is missing.";
const QString WebWarning = "Sorry, your web browser could not be loaded.";

// Each test gets a fresh temporary folder holding a small help.htm; the QFile closes it when SetUp
// returns, and a failed ASSERT in SetUp stops the test before its body runs.
class HelpAndWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        helpPath = folder.filePath("help.htm");
        QFile file(helpPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }
    // Exactly one prompt must have been shown, as a warning with only an OK button; the ASSERT on
    // the count returns before the index-0 reads when it differs.
    void ExpectOneWarning(const QString& text, const QString& title) {
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].text, text);
        EXPECT_EQ(prompts.shown[0].title, title);
        EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
        EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::Ok);
    }

    QTemporaryDir folder;
    QString helpPath;
    FakeDesktopOpener opener;
    FakePrompts prompts;
};

TEST_F(HelpAndWebTest, HelpOpensThePageAsAFileAddress) {
    OpenHelpFile(opener, prompts, helpPath);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].isLocalFile());
    EXPECT_EQ(opener.opened[0].toLocalFile(), helpPath);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(HelpAndWebTest, MissingHelpPageWarnsWithoutAskingTheDesktop) {
    // With the file gone, OpenHelpFile has to check the path itself, because the opener is never
    // asked.
    ASSERT_TRUE(QFile::remove(helpPath));
    OpenHelpFile(opener, prompts, helpPath);
    EXPECT_TRUE(opener.opened.isEmpty());
    ExpectOneWarning(HelpWarning, "Help");
}

TEST_F(HelpAndWebTest, HelpWarnsWhenTheViewerCannotStart) {
    // The opener reports failure at once: the request is still recorded as made, and the warning
    // follows it.
    opener.answers = {false};
    OpenHelpFile(opener, prompts, helpPath);
    EXPECT_EQ(opener.opened.size(), 1);
    ExpectOneWarning(HelpWarning, "Help");
}

TEST_F(HelpAndWebTest, HelpWithAFolderOrNoPathWarns) {
    // Both the folder's path and an empty path warn without reaching the opener; prompts are
    // cleared each round so each warning is counted for its own path.
    for (const QString& path : {folder.path(), QString()}) {
        prompts.shown.clear();
        OpenHelpFile(opener, prompts, path);
        ExpectOneWarning(HelpWarning, "Help");
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(HelpAndWebTest, HelpOpensOnlyARegularFile) {
    const QString pipe = folder.filePath("pipe.htm");
    // mkfifo, a POSIX call, makes a named pipe with owner-only permissions; with the links below
    // it shows that a link to the page opens, while the pipe and a link to it do not, so the type
    // that counts is that of the file the link leads to.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPage = folder.filePath("link.htm"), linkToPipe = folder.filePath("link to pipe.htm");
    ASSERT_TRUE(QFile::link(helpPath, linkToPage));
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const struct {
        QString path;
        bool opens;
    } cases[] = {{linkToPage, true}, {pipe, false}, {linkToPipe, false}};
    for (const auto& c : cases) {
        opener.opened.clear();
        prompts.shown.clear();
        OpenHelpFile(opener, prompts, c.path);
        EXPECT_EQ(opener.opened.size(), c.opens ? 1 : 0) << c.path.toStdString();
        if (c.opens) {
            EXPECT_TRUE(prompts.shown.isEmpty());
        } else {
            ExpectOneWarning(HelpWarning, "Help");
        }
    }
}

TEST_F(HelpAndWebTest, HelpFileIsHelpHtmOfTheDataFolder) {
    EnsureApp();
    // With no languages the path is the English help.htm from AppFilePath; the endsWith check also
    // fails if both sides gave the same wrong path.
    EXPECT_EQ(HelpFilePath({}), AppFilePath("help.htm"));
    EXPECT_TRUE(HelpFilePath({}).endsWith("/help.htm")) << HelpFilePath({}).toStdString();
}

// The page for the desktop's languages: the first one with a translated
// page, else the English one. Files are named by their folder:
// "bin/help_de.htm" lies beside the program, "xdg/help_fr.htm" in an XDG
// data folder ("xdg/quarrion/help_fr.htm").
TEST(HelpFile, IsTheFirstTranslationThatExists) {
    // Each case gives the languages in order of preference, the files to create (a trailing slash
    // makes a folder instead), and the path expected. For example, pt_BR, pt, fr_FR, fr with
    // German and French pages: no Portuguese page and no help_fr_FR, so help_fr.htm is chosen.
    const struct {
        QStringList languages;
        QStringList files;
        const char* opened;
    } cases[] = {
        {{}, {"bin/help.htm", "bin/help_de.htm"}, "bin/help.htm"},
        {{"de_DE", "de"}, {"bin/help.htm", "bin/help_de.htm", "bin/help_fr.htm"}, "bin/help_de.htm"},
        {{"de_CH", "de"}, {"bin/help.htm", "bin/help_de.htm", "bin/help_de_CH.htm"}, "bin/help_de_CH.htm"},
        {{"pt_BR", "pt", "fr_FR", "fr"}, {"bin/help.htm", "bin/help_de.htm", "bin/help_fr.htm"}, "bin/help_fr.htm"},
        {{"pt_BR", "pt"}, {"bin/help.htm", "bin/help_de.htm", "bin/help_fr.htm"}, "bin/help.htm"},
        // English first keeps the original, whatever comes after it.
        {{"en_GB", "en", "de"}, {"bin/help.htm", "bin/help_de.htm"}, "bin/help.htm"},
        {{"en", "fr"}, {"bin/help.htm", "bin/help_fr.htm"}, "bin/help.htm"},
        {{"es", "en"}, {"bin/help.htm", "bin/help_es.htm"}, "bin/help_es.htm"},
        // Only a regular file counts; a folder of that name does not.
        {{"fr"}, {"bin/help.htm", "bin/help_fr.htm/"}, "bin/help.htm"},
        // A translation in any data folder beats the English page beside the program.
        {{"es"}, {"bin/help.htm", "xdg/help_es.htm"}, "xdg/help_es.htm"},
        {{"es"}, {"xdg/help.htm"}, "xdg/help.htm"},
        // Nothing there: the English page beside the program, which then warns.
        {{"es"}, {}, "bin/help.htm"},
        // A name that is no language never reaches into another folder.
        {{"x/y", "fr"}, {"bin/help.htm", "bin/help_x/", "bin/help_x/y.htm", "bin/help_fr.htm"}, "bin/help_fr.htm"},
        {{"", "de.UTF-8"}, {"bin/help.htm", "bin/help_.htm", "bin/help_de.UTF-8.htm"}, "bin/help.htm"},
    };
    // Each case builds its own temporary root, removed at the end of the iteration; the trace
    // labels any failure with the languages joined by colons.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(':').toStdString());
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir folder(root.path());
        ASSERT_TRUE(folder.mkpath("bin") && folder.mkpath("xdg/quarrion"));
        // The finder is given root/xdg as a data folder and looks in its quarrion subfolder, so
        // "xdg/" names are moved there; replace changes only the copy taken by value.
        const auto where = [&](QString name) {
            return root.filePath(name.replace("xdg/", "xdg/quarrion/"));
        };
        for (const QString& file : c.files) {
            // A name ending in a slash is made as a folder of that name, to show that only a
            // regular file is taken as a page.
            if (file.endsWith('/')) {
                ASSERT_TRUE(folder.mkpath(where(file)));
                continue;
            }
            QFile page(where(file));
            // Opening for writing creates an empty file, which is enough for the finder; it closes
            // when page goes out of scope.
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        }
        // The expected name goes through where as well, so "xdg/help_es.htm" is compared as
        // root/xdg/quarrion/help_es.htm.
        EXPECT_EQ(FindHelpFile(c.languages, root.filePath("bin"), {root.filePath("xdg")}), where(c.opened));
    }
}

TEST_F(HelpAndWebTest, WebSiteOpensTheAddress) {
    // The address reaches the opener unchanged, its query string included.
    OpenWebSite(opener, prompts, "https://games.example.com/q?a=1");
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl("https://games.example.com/q?a=1"));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(HelpAndWebTest, WebSiteDefaultsToTheBuildsAddress) {
    // With no address given, OpenWebSite uses the build's QUARRION_WEB_ADDRESS, which WebAddress
    // also returns.
    OpenWebSite(opener, prompts);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(QUARRION_WEB_ADDRESS));
    EXPECT_EQ(WebAddress(), QUARRION_WEB_ADDRESS);
}

TEST_F(HelpAndWebTest, BrowserThatCannotStartGivesTheWarning) {
    opener.answers = {false};
    OpenWebSite(opener, prompts, "https://www.example.org/quarrion");
    ExpectOneWarning(WebWarning, "Visit Quarrion web site");
}

// The desktop's opener tells only later that nothing could show the page
// (xdg-open ends with status 3 when no viewer is installed): the warning
// comes then, once; before, the failure went unseen.
TEST_F(HelpAndWebTest, AFailureToldLateGivesTheWarningThen) {
    // Each case is a closure over the fixture, so one loop runs the help page and the web site
    // through the same late-answer sequence.
    const struct {
        const char* what;
        std::function<void()> open;
        QString warning, title;
    } cases[] = {
        {"help", [this] { OpenHelpFile(opener, prompts, helpPath); }, HelpWarning, "Help"},
        {"web site", [this] { OpenWebSite(opener, prompts, "https://www.example.org/quarrion"); }, WebWarning,
         "Visit Quarrion web site"},
    };
    // With answerLater the opener keeps each request in waiting until AnswerLate gives its result.
    opener.answerLater = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        c.open();
        EXPECT_TRUE(prompts.shown.isEmpty()) << "nothing said while the desktop tries";
        ASSERT_EQ(opener.waiting.size(), 1u);
        // A late false brings the warning at that moment; in the second round a late true must
        // leave prompts empty.
        opener.AnswerLate(false);
        ExpectOneWarning(c.warning, c.title);

        prompts.shown.clear();
        c.open();
        opener.AnswerLate(true);
        EXPECT_TRUE(prompts.shown.isEmpty()) << "shown late is shown";
    }
}

TEST_F(HelpAndWebTest, CaptionsNameTheHost) {
    // The button caption is "Visit " and the host in lower case, without scheme, port, path or
    // query; text that is no address is kept whole. The menu caption puts & before Visit as its
    // mnemonic and doubles any & in the rest, so Qt shows it as a literal ampersand.
    const struct {
        const char* address;
        const char* button;
        const char* menu;
    } cases[] = {
        {"https://www.example.org/quarrion", "Visit www.example.org", "&Visit www.example.org"},
        {"http://games.example.com:8080/a/b?x=1&y=2", "Visit games.example.com", "&Visit games.example.com"},
        {"HTTPS://WWW.Example.ORG/", "Visit www.example.org", "&Visit www.example.org"},
        {"not an address & more", "Visit not an address & more", "&Visit not an address && more"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebSiteCaption(c.address), c.button) << c.address;
        EXPECT_EQ(WebSiteMenuCaption(c.address), c.menu) << c.address;
    }
}

}  // namespace
}  // namespace quarrion::test
