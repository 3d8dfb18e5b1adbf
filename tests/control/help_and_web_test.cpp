// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "control/help_and_web.h"
#include "fake_desktop_opener.h"
#include "fake_prompts.h"
#include "platform/app_files.h"
#include "qt_app.h"

namespace quarrion::test {
namespace {

const QString HelpWarning =
    "Sorry, Help cannot be displayed.\nThis may be because the file Help.htm is missing.";
const QString WebWarning = "Sorry, your web browser could not be loaded.";

class HelpAndWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        helpPath = folder.filePath("help.htm");
        QFile file(helpPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }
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
    EXPECT_TRUE(OpenHelpFile(opener, prompts, helpPath));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].isLocalFile());
    EXPECT_EQ(opener.opened[0].toLocalFile(), helpPath);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(HelpAndWebTest, MissingHelpPageWarnsWithoutAskingTheDesktop) {
    ASSERT_TRUE(QFile::remove(helpPath));
    EXPECT_FALSE(OpenHelpFile(opener, prompts, helpPath));
    EXPECT_TRUE(opener.opened.isEmpty());
    ExpectOneWarning(HelpWarning, "Help");
}

TEST_F(HelpAndWebTest, HelpWarnsWhenTheViewerCannotStart) {
    opener.answers = {false};
    EXPECT_FALSE(OpenHelpFile(opener, prompts, helpPath));
    EXPECT_EQ(opener.opened.size(), 1);
    ExpectOneWarning(HelpWarning, "Help");
}

TEST_F(HelpAndWebTest, HelpWithAFolderOrNoPathWarns) {
    for (const QString& path : {folder.path(), QString()}) {
        prompts.shown.clear();
        EXPECT_FALSE(OpenHelpFile(opener, prompts, path)) << path.toStdString();
        ExpectOneWarning(HelpWarning, "Help");
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(HelpAndWebTest, HelpOpensOnlyARegularFile) {
    const QString pipe = folder.filePath("pipe.htm");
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
        EXPECT_EQ(OpenHelpFile(opener, prompts, c.path), c.opens) << c.path.toStdString();
        EXPECT_EQ(opener.opened.size(), c.opens ? 1 : 0) << c.path.toStdString();
        if (!c.opens) ExpectOneWarning(HelpWarning, "Help");
    }
}

TEST_F(HelpAndWebTest, HelpFileIsHelpHtmOfTheDataFolder) {
    EnsureApp();
    EXPECT_EQ(HelpFilePath(), AppFilePath("help.htm"));
    EXPECT_TRUE(HelpFilePath().endsWith("/help.htm")) << HelpFilePath().toStdString();
}

TEST_F(HelpAndWebTest, WebSiteOpensTheAddress) {
    EXPECT_TRUE(OpenWebSite(opener, prompts, "https://games.example.com/q?a=1"));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl("https://games.example.com/q?a=1"));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(HelpAndWebTest, WebSiteDefaultsToTheBuildsAddress) {
    EXPECT_TRUE(OpenWebSite(opener, prompts));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(QUARRION_WEB_ADDRESS));
    EXPECT_EQ(WebAddress(), QUARRION_WEB_ADDRESS);
}

TEST_F(HelpAndWebTest, BrowserThatCannotStartGivesTheWarning) {
    opener.answers = {false};
    EXPECT_FALSE(OpenWebSite(opener, prompts, "https://www.example.org/quarrion"));
    ExpectOneWarning(WebWarning, "Visit Quarrion web site");
}

TEST_F(HelpAndWebTest, CaptionsNameTheHost) {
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
