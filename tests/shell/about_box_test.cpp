// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "fake_desktop_opener.h"
#include "fake_prompts.h"
#include "qt_app.h"
#include "shell/about_box.h"

namespace quarrion::test {
namespace {

// Each test opens an AboutBox over a FakeDesktopOpener and FakePrompts, which record the addresses
// opened and the prompts shown, so that clicks can be checked without a browser or a real message
// box.
class AboutBoxTest : public ::testing::Test {
protected:
    AboutBoxTest() { EnsureApp(); }

    // Version {1, 0} gives the heading "version 1.0"; the address's host is what the web button
    // names.
    AboutBoxInputs Inputs(PlayTime time = {}, QString notice = LegalNotice()) {
        return {"Quarrion", {1, 0}, time, notice, "https://www.example.org/quarrion"};
    }
    // Waits for the window to be exposed, so that the geometry and layout the tests read are the
    // ones shown.
    std::unique_ptr<AboutBox> Open(const AboutBoxInputs& inputs) {
        auto box = std::make_unique<AboutBox>(inputs, opener, prompts);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        return box;
    }
    static QPushButton* Button(AboutBox& box, const char* name) { return box.findChild<QPushButton*>(name); }

    FakeDesktopOpener opener;
    FakePrompts prompts;
};

TEST_F(AboutBoxTest, ShowsCaptionHeadingIconAndButtons) {
    auto box = Open(Inputs());
    EXPECT_EQ(box->windowTitle(), "About Quarrion");
    EXPECT_EQ(box->headingText(), "Quarrion version 1.0");
    auto* icon = box->findChild<QLabel*>("imgIcon");
    ASSERT_NE(icon, nullptr);
    // The 8-pixel margin and 33-pixel icon also set the lowest point the buttons can rise to, 8 +
    // 33 = 41.
    EXPECT_EQ(icon->geometry(), QRect(8, 8, 33, 33));
    QPushButton* web = Button(*box, "cmdWebSite");
    QPushButton* ok = Button(*box, "cmdOK");
    ASSERT_NE(web, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(web->text(), "Visit www.example.org");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(web->isDefault());
    // Neither minimize nor maximize: the box has a fixed size.
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutBoxTest, PlayTimeSentenceOnlyWithStoredTime) {
    // PlayTime holds stored seconds, whether a game is running, and that game's milliseconds. A
    // running game alone adds no sentence; with stored time it adds its seconds: 3661 + 59 = 3720
    // s, which is 1 hour, 2 minutes and 0 seconds.
    const struct {
        const char* name;
        PlayTime time;
        const char* sentence;  // null: none
    } cases[] = {
        {"never played", {0, false, 0}, nullptr},
        {"first game running", {0, true, 30'000}, nullptr},
        {"stored time", {3661, false, 0}, "You have now wasted 1 hour, 1 minute and 1 second playing this game."},
        {"stored time and a running game", {3661, true, 59'000},
         "You have now wasted 1 hour, 2 minutes and 0 seconds playing this game."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Open(Inputs(c.time, "Notice."));
        if (c.sentence) {
            // The sentence comes first, a blank line, then the notice.
            EXPECT_EQ(box->bodyText(), QString(c.sentence) + "\n\nNotice.");
        } else {
            EXPECT_EQ(box->bodyText(), "Notice.");
        }
        // The wrapped lines must carry the sentence exactly when the body text does.
        EXPECT_EQ(box->layout().bodyLines.join(' ').contains("wasted"), c.sentence != nullptr);
    }
}

TEST_F(AboutBoxTest, LongNoticeGrowsTheBoxDownwardOnly) {
    auto normal = Open(Inputs({100, false, 0}));
    const QString longNotice = QString("This notice goes on and on without an end in sight. ").repeated(12).trimmed();
    auto tall = Open(Inputs({100, false, 0}, longNotice));

    EXPECT_EQ(normal->width(), 271);
    EXPECT_EQ(tall->width(), 271);
    // Minimum equal to maximum in both directions: the player cannot resize the box.
    EXPECT_EQ(tall->minimumWidth(), tall->maximumWidth());
    EXPECT_EQ(tall->minimumHeight(), tall->maximumHeight());
    // Twelve repeats of a 53-character sentence wrap into many more lines, and the extra height
    // goes only downward.
    EXPECT_GT(tall->height(), normal->height() + 100);
    EXPECT_GT(tall->layout().bodyLines.size(), normal->layout().bodyLines.size() + 6);

    // Every wrapped line fits its rectangle in the box's own font.
    const TextMetrics metrics = FontTextMetrics(tall->font());
    for (const QString& line : tall->layout().bodyLines) EXPECT_LE(metrics.width(line), tall->layout().body.width());
    // Joined and simplified, the lines equal the body text: wrapping loses or adds no word.
    EXPECT_EQ(tall->layout().bodyLines.join(' ').simplified(),
              (tall->bodyText()).simplified());
}

// Doubling the font size after showing must relayout the box: the width stays 271 and only the
// height grows.
TEST_F(AboutBoxTest, LargerFontLaysTheBoxOutAgainInHeightOnly) {
    auto box = Open(Inputs({100, false, 0}));
    const int before = box->height();
    QFont larger = box->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    box->setFont(larger);
    EXPECT_EQ(box->width(), 271);
    EXPECT_GT(box->height(), before);
    const TextMetrics metrics = FontTextMetrics(larger);
    // The body rectangle is exactly as tall as its lines at the new line height, so the layout
    // uses the new font, not the one the box opened with.
    EXPECT_EQ(box->layout().body.height(), box->layout().bodyLines.size() * metrics.lineHeight);
    for (const QString& line : box->layout().bodyLines) EXPECT_LE(metrics.width(line), box->layout().body.width());
}

TEST_F(AboutBoxTest, ButtonsSitOneButtonHeightBelowTheTextWithMirroredMargins) {
    // A short notice, the real one and a long one; the short one leaves the icon lower than the
    // text.
    for (const QString& notice : {QString("Short."), LegalNotice(), QString("Long words ").repeated(40)}) {
        SCOPED_TRACE(notice.left(20).toStdString());
        auto box = Open(Inputs({0, false, 0}, notice));
        QPushButton* web = Button(*box, "cmdWebSite");
        QPushButton* ok = Button(*box, "cmdOK");
        const AboutLayout& l = box->layout();
        // The buttons go below whichever is lower, the body text or the icon's bottom at 41.
        const int above = std::max(l.body.y() + l.body.height(), 8 + 33);
        EXPECT_EQ(web->geometry().topLeft(), QPoint(8, above + 25));
        EXPECT_EQ(web->height(), 25);
        EXPECT_GE(web->width(), 137);
        EXPECT_GE(web->width(), web->sizeHint().width());  // the caption is not cut
        // OK is 81 wide with an 8-pixel right margin: x = 271 - 81 - 8 = 182.
        EXPECT_EQ(ok->geometry(), QRect(271 - 81 - 8, above + 25, 81, 25));
        EXPECT_GE(ok->x() - (web->x() + web->width()), 8);
        // The right margin beside OK mirrors the web button's left margin.
        EXPECT_EQ(box->width() - ok->geometry().right() - 1, web->x());
        EXPECT_EQ(box->height(), web->y() + 25 + 8);
        // At least 16 pixels between the heading's bottom and the body's top.
        EXPECT_GE(l.body.y(), l.heading.y() + l.heading.height() + 16);
    }
}

TEST_F(AboutBoxTest, OkEnterAndEscapeCloseTheBox) {
    // A fresh box for each key, since the previous one has closed.
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        auto box = Open(Inputs());
        QTest::keyClick(box.get(), key);
        EXPECT_FALSE(box->isVisible()) << key;
    }
    auto box = Open(Inputs());
    QTest::mouseClick(Button(*box, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QDialog::Accepted);
    // Closing through OK opens no web site.
    EXPECT_TRUE(opener.opened.isEmpty());
}

// The first click opens the address and keeps the box open with no warning; the second, whose open
// is answered false, shows one warning with the given caption, title and icon.
TEST_F(AboutBoxTest, WebButtonOpensTheSiteAndWarnsOnFailure) {
    auto box = Open(Inputs());
    QTest::mouseClick(Button(*box, "cmdWebSite"), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl("https://www.example.org/quarrion"));
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(box->isVisible());

    opener.answers = {false};
    QTest::mouseClick(Button(*box, "cmdWebSite"), Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Sorry, your web browser could not be loaded.");
    EXPECT_EQ(prompts.shown[0].title, "Visit Quarrion web site");
    EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
}

// A host too long for the space left shortens the caption, while the tooltip and the address
// opened stay whole.
TEST_F(AboutBoxTest, VeryLongHostIsShortenedOnTheButtonAndShownInFull) {
    AboutBoxInputs inputs = Inputs();
    inputs.webAddress = "https://games.of.a.very.long.host.name.example.org/quarrion";
    auto box = Open(inputs);
    QPushButton* web = Button(*box, "cmdWebSite");
    QPushButton* ok = Button(*box, "cmdOK");
    EXPECT_EQ(box->width(), 271);
    // The gap is exactly 8: the web button takes all the room up to OK.
    EXPECT_EQ(ok->x() - (web->x() + web->width()), 8);
    EXPECT_NE(web->text(), "Visit games.of.a.very.long.host.name.example.org");
    EXPECT_TRUE(web->text().startsWith("Visit games")) << web->text().toStdString();
    EXPECT_LE(web->sizeHint().width(), web->width());
    EXPECT_EQ(web->toolTip(), "Visit games.of.a.very.long.host.name.example.org");
    QTest::mouseClick(web, Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(inputs.webAddress));
}

// Checked before show(): the box is already centred within a pixel of the screen's centre when
// built.
TEST_F(AboutBoxTest, CentredOnTheScreen) {
    auto box = std::make_unique<AboutBox>(Inputs(), opener, prompts);
    const QRect screen = box->screen()->geometry();
    const QRect frame = box->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

}  // namespace
}  // namespace quarrion::test
