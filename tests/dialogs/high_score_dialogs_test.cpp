// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include "dialogs/high_score_dialogs.h"
#include "dialogs/high_scores_dlg.h"
#include "dialogs/new_high_score_dlg.h"
#include "fake_prompts.h"
#include "high_score_tables.h"
#include "memory_store.h"
#include "qt_app.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

// Tests the New High Score dialog, the High Scores table and the flow that shows both. Each
// fixture holds a session and a MemoryStore read and written through IOFunctions, so stored values
// such as the last high score name can be set and checked directly. The table fixture adds
// FakePrompts, which records each prompt and answers from a queue. Dialogs are built on these,
// driven through QTest or key events sent to their window, and checked through their name, quote,
// result, labels, stored values and geometry. The modal flow tests answer each dialog from a timer
// while it runs.
class NewHighScoreDlgTest : public testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        session.Player(1).PlayerName = "Ann";
        session.Player(2).PlayerName = "Bob";
        // The entry being named is player 1's; two-player tests set this to the player whose entry
        // it is.
        session.highScores.HighScorePlayer = 1;
    }
    // Shows the dialog as the active window, so that focus moves as it would.
    void Show(NewHighScoreDlg& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    Session session;
    MemoryStore store;
    // io is built from store, so store must stay declared before it, since members are initialised
    // in declaration order.
    IOFunctions io{store};
};

TEST_F(NewHighScoreDlgTest, OnePlayerIsOfferedTheLastNameEntered) {
    // A name stored nowhere offers the player's name, and a stored name comes back trimmed. One
    // made only of spaces counts as none, and a 30-letter one is cut to the box's 24.
    for (const auto& [stored, offered] : std::vector<std::pair<QString, QString>>{
             {QString(), "Ann"}, {"  Zed  ", "Zed"}, {"   ", "Ann"}, {QString(30, 'z'), QString(24, 'z')}}) {
        // A null QString leaves the store without a name.
        if (!stored.isNull()) store.values[{"Defaults", "High Score Name"}] = stored;
        NewHighScoreDlg dialog(session, io);
        EXPECT_EQ(dialog.windowTitle(), "New High Score");
        EXPECT_EQ(dialog.name(), offered) << stored.toStdString();
        EXPECT_EQ(dialog.quote(), "");
    }
}

TEST_F(NewHighScoreDlgTest, TwoPlayersSeeWhoseEntryItIs) {
    session.players.PlayerCount = 2;
    session.highScores.HighScorePlayer = 2;
    store.values[{"Defaults", "High Score Name"}] = "Zed";
    NewHighScoreDlg dialog(session, io);
    // With two players the stored name is ignored: the name of the entry's player is offered and
    // titles the dialog.
    EXPECT_EQ(dialog.windowTitle(), "Bob - New High Score");
    EXPECT_EQ(dialog.name(), "Bob");
}

TEST_F(NewHighScoreDlgTest, TypingReplacesTheOfferedNameAndEnterKeepsIt) {
    struct Case {
        int players;
        QString typed;  // then Enter
        QString name;
    } cases[] = {{1, "Newbie", "Newbie"}, {1, "", "Ann"}, {2, "Newbie", "Newbie"}, {2, "", "Bob"}};
    for (const Case& c : cases) {
        session.players.PlayerCount = c.players;
        session.highScores.HighScorePlayer = c.players;
        NewHighScoreDlg dialog(session, io);
        Show(dialog);
        // Show leaves focus in the name box with the offered name selected whole, so typing
        // replaces it and typing nothing keeps it.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, Child<QLineEdit>(dialog, "txtName"));
        QTest::keyClicks(focus, c.typed);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.name(), c.name) << c.players << " " << c.typed.toStdString();
    }
}

// A well fills while keys are held: the dialog opens with them down. Their
// repeats (as an X server sends them, marked or not) and their releases
// change nothing; a key pressed after the dialog opened types as usual.
TEST_F(NewHighScoreDlgTest, KeysHeldWhenItOpensAreIgnored) {
    // Native scan codes sent with each key; the events carry the text each key types, none for
    // Left.
    constexpr quint32 LeftScan = 113, ZScan = 52, SpaceScan = 65, YScan = 29;
    NewHighScoreDlg dialog(session, io);
    Show(dialog);
    auto toWindow = [&](QEvent::Type type, Qt::Key key, quint32 scanCode, quint64 time, bool autoRepeat) {
        const QString text = key == Qt::Key_Left ? QString() : key == Qt::Key_Space ? QStringLiteral(" ")
                                                                                      : QKeySequence(key).toString().toLower();
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text, autoRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(dialog.windowHandle(), &event);
    };
    // Each key sends six release and press pairs from 1000, 40 apart, every second one flagged
    // autoRepeat, then its real release at 1400.
    for (const auto& [key, scan] : {std::pair{Qt::Key_Left, LeftScan}, std::pair{Qt::Key_Z, ZScan},
                                    std::pair{Qt::Key_Space, SpaceScan}}) {
        for (int i = 0; i < 6; ++i) {
            const quint64 time = 1000 + 40 * i;
            toWindow(QEvent::KeyRelease, key, scan, time, i % 2 == 1);
            toWindow(QEvent::KeyPress, key, scan, time, i % 2 == 1);
        }
        toWindow(QEvent::KeyRelease, key, scan, 1400, false);  // let go
    }
    auto* name = Child<QLineEdit>(dialog, "txtName");
    EXPECT_EQ(dialog.name(), "Ann");
    // The selection is intact, so no held key reached the box.
    EXPECT_EQ(name->selectedText(), "Ann") << "still offered whole";
    toWindow(QEvent::KeyPress, Qt::Key_Y, YScan, 2000, false);
    toWindow(QEvent::KeyRelease, Qt::Key_Y, YScan, 2060, false);
    EXPECT_EQ(dialog.name(), "y") << "a new key replaces it";
}

TEST_F(NewHighScoreDlgTest, ControlsHaveTheirLimitsAndTips) {
    NewHighScoreDlg dialog(session, io);
    auto* txtName = Child<QLineEdit>(dialog, "txtName");
    auto* txtQuote = Child<QLineEdit>(dialog, "txtQuote");
    auto* cmdOK = Child<QPushButton>(dialog, "cmdOK");
    ASSERT_TRUE(txtName && txtQuote && cmdOK);
    EXPECT_EQ(txtName->maxLength(), 24);
    EXPECT_EQ(txtQuote->maxLength(), 80);
    EXPECT_EQ(txtName->toolTip(), "Your name");
    EXPECT_EQ(txtQuote->toolTip(), "Your quote");
    EXPECT_EQ(cmdOK->text(), "OK");
    EXPECT_TRUE(cmdOK->isDefault());
    EXPECT_EQ(Child<QLabel>(dialog, "lblName")->text(), "Name:");
    EXPECT_EQ(Child<QLabel>(dialog, "lblQuote")->text(), "Quote:");
    EXPECT_TRUE(Child<QLabel>(dialog, "lblName")->alignment() & Qt::AlignRight);
    EXPECT_EQ(Child<QLabel>(dialog, "lblInfo")->text(),
              "Congratulation, you have achieved a high score! Please enter your name and a quote below:");
    // The window has no close button, so leaving goes through the dialog's own keys and OK button.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(NewHighScoreDlgTest, TypedTextIsTrimmedWhenTheBoxLosesFocus) {
    NewHighScoreDlg dialog(session, io);
    Show(dialog);
    auto* txtName = Child<QLineEdit>(dialog, "txtName");
    auto* txtQuote = Child<QLineEdit>(dialog, "txtQuote");
    txtName->setFocus();
    txtName->clear();
    QTest::keyClicks(txtName, "  Jo Ann  ");
    // Trimming happens when the box loses focus: a Tab into the quote box does it for the name,
    // and moving focus to OK does it for the quote.
    EXPECT_EQ(dialog.name(), "  Jo Ann  ");  // not while typing
    QTest::keyClick(txtName, Qt::Key_Tab);
    EXPECT_TRUE(txtQuote->hasFocus());
    EXPECT_EQ(dialog.name(), "Jo Ann");

    QTest::keyClicks(txtQuote, "  so there  ");
    Child<QPushButton>(dialog, "cmdOK")->setFocus();
    EXPECT_EQ(dialog.quote(), "so there");
}

TEST_F(NewHighScoreDlgTest, SecretWordTurnsTheDialogBlueForGood) {
    NewHighScoreDlg dialog(session, io);
    Show(dialog);
    auto* txtName = Child<QLineEdit>(dialog, "txtName");
    auto* txtQuote = Child<QLineEdit>(dialog, "txtQuote");
    const QColor usual = dialog.palette().color(QPalette::Window);
    txtQuote->setFocus();
    // Typed with spaces around it into the quote box; the colour changes once focus leaves the
    // box, and clearing the quote later does not change it back.
    QTest::keyClicks(txtQuote, " NocDeksDH ");
    txtName->setFocus();
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    // The usual colour must differ, or the first check would prove nothing.
    EXPECT_NE(usual, QColor(0x80, 0x80, 0xFF));
    txtQuote->setFocus();
    txtQuote->clear();
    txtName->setFocus();
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
}

struct CloseCase {
    const char* what;
    QString typedName;
    Qt::Key key;  // pressed in the name box; Key_unknown: click OK
    QString name;
};

// Every way out accepts, Escape included; an empty or blank name becomes "(Anonymous)" and is
// written back into the name box as well.
TEST_F(NewHighScoreDlgTest, EveryWayOutIsOk) {
    const std::vector<CloseCase> cases{
        {"Enter", "Kim", Qt::Key_Return, "Kim"},
        {"Escape", "Kim", Qt::Key_Escape, "Kim"},
        {"empty name, OK", "", Qt::Key_unknown, "(Anonymous)"},
        {"spaces, Enter", "   ", Qt::Key_Return, "(Anonymous)"},
        {"empty name, Escape", "", Qt::Key_Escape, "(Anonymous)"},
    };
    for (const CloseCase& c : cases) {
        NewHighScoreDlg dialog(session, io);
        Show(dialog);
        auto* txtName = Child<QLineEdit>(dialog, "txtName");
        txtName->setFocus();
        txtName->clear();
        QTest::keyClicks(txtName, c.typedName);
        if (c.key == Qt::Key_unknown) {
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        } else {
            QTest::keyClick(txtName, c.key);
        }
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(dialog.name(), c.name) << c.what;
        EXPECT_EQ(txtName->text(), c.name) << c.what;
    }
}

class HighScoresDlgTest : public testing::Test {
protected:
    void SetUp() override { EnsureApp(); }

    Session session;
    MemoryStore store;
    IOFunctions io{store};
    FakePrompts prompts;
};

// One visible row as read from its labels; quoteVisible is false when the quote label is hidden.
struct ShownRow {
    QString name, score, lines, level, quote;
    bool quoteVisible;
    bool operator==(const ShownRow&) const = default;
};

// Scans all MaxHighScores slots and skips any whose name label is missing or hidden, so only
// filled rows come back, in slot order.
std::vector<ShownRow> VisibleRows(const HighScoresDlg& dialog) {
    std::vector<ShownRow> rows;
    for (int i = 0; i < MaxHighScores; ++i) {
        auto* name = Child<QLabel>(dialog, "lblName", i);
        if (!name || name->isHidden()) continue;
        auto* quote = Child<QLabel>(dialog, "lblQuote", i);
        rows.push_back({name->text(), Child<QLabel>(dialog, "lblScore", i)->text(),
                        Child<QLabel>(dialog, "lblLines", i)->text(),
                        Child<QLabel>(dialog, "lblLevel", i)->text(), quote->text(), !quote->isHidden()});
    }
    return rows;
}

TEST_F(HighScoresDlgTest, ShowsEveryEntryInItsRow) {
    // English grouping gives "1,234,567"; the default goes back to C at the end, and failed
    // EXPECTs do not stop the test before that.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Entries give name, score, level, lines and quote, while rows show score, lines and level:
    // the first entry's 31 is its level and 4321 its lines.
    SetTable(session, {{"Ann", 1234567, 31, 4321, "Hello there"}, {"Bob <b>", 5, 1, 0, ""}});
    HighScoresDlg dialog(session, io, prompts);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), "Quarrion High Scores");
    // Quotes are shown inside double quotes and an empty one is hidden; "<b>" in a name appears as
    // plain text.
    const std::vector<ShownRow> expected{{"Ann", "1,234,567", "4,321", "31", "\"Hello there\"", true},
                                         {"Bob <b>", "5", "0", "1", "", false}};
    EXPECT_EQ(VisibleRows(dialog), expected);
    EXPECT_TRUE(Child<QLabel>(dialog, "lblEmpty")->isHidden());
    EXPECT_TRUE(Child<QPushButton>(dialog, "cmdClear")->isEnabled());
    // The top row stands out in bold blue.
    EXPECT_EQ(Child<QLabel>(dialog, "lblName(0)")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(Child<QLabel>(dialog, "lblName(0)")->font().bold());
    EXPECT_EQ(Child<QLabel>(dialog, "lblScoreTitle")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    QLocale::setDefault(QLocale::c());
}

TEST_F(HighScoresDlgTest, EmptyTableShowsTheNotice) {
    HighScoresDlg dialog(session, io, prompts);
    dialog.show();
    EXPECT_TRUE(VisibleRows(dialog).empty());
    auto* notice = Child<QLabel>(dialog, "lblEmpty");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "(No high scores are currently stored)");
    EXPECT_EQ(notice->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    // Centred in the dialog, give or take a pixel of rounding.
    const QPoint centre = notice->mapTo(&dialog, notice->rect().center());
    EXPECT_NEAR(centre.x(), dialog.rect().center().x(), 1);
    EXPECT_FALSE(Child<QPushButton>(dialog, "cmdClear")->isEnabled());
}

// Runs once answering No and once Yes; each run saves the table first, so the store holds its
// count, and builds a new dialog.
TEST_F(HighScoresDlgTest, ClearingAsksFirst) {
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        const bool yes = answer == PromptAnswer::Yes;
        SetTable(session, {{"Ann", 900, 3, 30, "Hi"}, {"Bob", 80, 2, 7, ""}});
        SaveHighScores(session, io);
        store.values[{"Defaults", "High Score Name"}] = "Ann";
        prompts.shown.clear();
        prompts.answers = {answer};
        HighScoresDlg dialog(session, io, prompts);
        dialog.show();

        QTest::mouseClick(Child<QPushButton>(dialog, "cmdClear"), Qt::LeftButton);

        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].text, "Are you sure that you want to clear the entire high score table?");
        EXPECT_EQ(prompts.shown[0].title, "Quarrion");
        EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Question);
        EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::YesNo);
        // Yes clears the table in the session and in the store but keeps the stored last name, and
        // No leaves both. The dialog stays open either way, showing the empty notice and a
        // disabled Clear after Yes.
        EXPECT_EQ(session.highScores.HighScoreCount(), yes ? 0 : 2);
        EXPECT_EQ(VisibleRows(dialog).size(), yes ? 0u : 2u);
        EXPECT_EQ(Child<QLabel>(dialog, "lblEmpty")->isVisible(), yes);
        EXPECT_EQ(Child<QPushButton>(dialog, "cmdClear")->isEnabled(), !yes);
        EXPECT_EQ(store.values.contains({"High Scores", "Count"}), !yes);
        EXPECT_TRUE(store.values.contains({"Defaults", "High Score Name"}));
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(HighScoresDlgTest, CloseAndEscapeClose) {
    for (const bool escape : {false, true}) {
        HighScoresDlg dialog(session, io, prompts);
        dialog.show();
        auto* cmdClose = Child<QPushButton>(dialog, "cmdClose");
        EXPECT_EQ(cmdClose->text(), "Close");
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            QTest::mouseClick(cmdClose, Qt::LeftButton);
        }
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Long names and quotes of the widest letters, and the largest numbers.
std::vector<Entry> WidestTable(int count) {
    static const std::string name(24, 'W');
    static const std::string quote(80, 'W');
    static const char* quotes[] = {quote.c_str(), "", "Short one", quote.c_str(), "", "\"Quoted\" & <tagged>", "q"};
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back({i % 2 ? "Al" : name.c_str(), 2147483647 - i, static_cast<int>(32 - i),
                           2147483647 - i * 1000, quotes[i]});
    }
    return entries;
}

TEST_F(HighScoresDlgTest, LayoutKeepsColumnsAlignedAndNothingClipped) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    };
    const std::vector<Case> cases{
        {"empty", {}},
        {"partly", {{"Ann", 1234567, 31, 4321, "Hello there"}, {"Bob", 5, 1, 0, ""}, {"Cy", 77, 12, 9, "Hm"}}},
        {"full-long", WidestTable(7)},
    };
    // The table shows the icon of the window that owns it.
    QPixmap iconPicture(32, 32);
    // The owner's solid green icon lets the table's icon be checked by one pixel, and the table
    // must centre on this owner.
    iconPicture.fill(QColor(0, 128, 0));
    QMainWindow owner;
    owner.setWindowIcon(QIcon(iconPicture));
    owner.resize(1000, 700);
    owner.show();
    QSize emptySize;
    // Measured in the empty case, which must stay first because every later case compares against
    // it.
    int oneLineQuote = 0;
    for (const Case& c : cases) {
        SetTable(session, c.entries);
        HighScoresDlg dialog(session, io, prompts, &owner);
        dialog.show();
        EXPECT_EQ(Child<QLabel>(dialog, "imgIcon")->pixmap().toImage().pixelColor(16, 16), QColor(0, 128, 0));
        EXPECT_NEAR(dialog.frameGeometry().center().x(), owner.frameGeometry().center().x(), 1) << c.what;
        EXPECT_NEAR(dialog.frameGeometry().center().y(), owner.frameGeometry().center().y(), 1) << c.what;
        SaveScreenshot(dialog, QStringLiteral("high_scores_%1").arg(QLatin1String(c.what)));
        SCOPED_TRACE(c.what);
        ExpectNothingClipped(dialog);
        if (c.entries.empty()) {
            emptySize = dialog.size();
            oneLineQuote = Child<QLabel>(dialog, "lblQuote", 0)->height();
        }
        // Only a quote that wraps makes its row, and the dialog, taller.
        int extra = 0;
        // Adds up how much each quote label is taller than a one-line quote; with no wrapping
        // quote this is 0, and the dialog keeps the empty table's height.
        for (int i = 0; i < MaxHighScores; ++i) extra += Child<QLabel>(dialog, "lblQuote", i)->height() - oneLineQuote;
        EXPECT_EQ(dialog.size().height(), emptySize.height() + extra) << c.what;
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << c.what;

        for (const char* column : {"Score", "Lines", "Level"}) {
            const auto right = [&](const QString& name) {
                const QLabel* label = Child<QLabel>(dialog, name);
                return label->mapTo(&dialog, QPoint(label->width(), 0)).x();
            };
            // Each filled row's cell in a column must end where its title ends, so the numbers
            // line up on the right.
            const int titleRight = right(QStringLiteral("lbl%1Title").arg(QLatin1String(column)));
            for (int i = 0; i < static_cast<int>(c.entries.size()); ++i) {
                EXPECT_EQ(right(QStringLiteral("lbl%1(%2)").arg(QLatin1String(column)).arg(i)), titleRight)
                    << c.what << " " << column << " row " << i;
            }
        }
    }
}

// A quote of up to 80 characters wraps within the width the table has
// without quotes; the dialog never grows wider for it.
TEST_F(HighScoresDlgTest, LongQuotesWrapWithinTheTablesWidth) {
    const std::string words =
        "Never give up, never surrender: the blocks fall where they may, and so be it. Go";
    // Exactly 80 characters, the longest quote allowed.
    ASSERT_EQ(words.size(), 80u);
    struct Case {
        const char* what;
        std::string name, quote;
        int lines;  // at least
    } cases[] = {
        {"80 wide letters", "Ann", std::string(80, 'W'), 2},
        {"80 characters of words", "Ann", words, 2},
        {"a short quote", "Ann", "Hello there", 1},
        {"the widest name and letters", std::string(24, 'W'), std::string(80, 'W'), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetTable(session, {{c.name, 1234567, 31, 4321, ""}, {"Bob", 5, 1, 0, "Hm"}});
        // The same table without the quote, to show that the quote does not widen the dialog.
        HighScoresDlg plain(session, io, prompts);
        plain.show();
        SetTable(session, {{c.name, 1234567, 31, 4321, c.quote}, {"Bob", 5, 1, 0, "Hm"}});
        HighScoresDlg dialog(session, io, prompts);
        dialog.show();
        SaveScreenshot(dialog, QStringLiteral("high_scores_quote_%1").arg(c.lines));

        EXPECT_EQ(dialog.width(), plain.width());
        const QLabel* quote = Child<QLabel>(dialog, "lblQuote", 0);
        // Wrapped lines are separated by newlines in the label's text; joined, they must give back
        // the whole quote in its double quotes, with nothing dropped.
        const QStringList lines = quote->text().split(QLatin1Char('\n'));
        EXPECT_GE(lines.size(), c.lines);
        EXPECT_EQ(lines.join(QString()), QString::fromStdString('"' + c.quote + '"'));  // nothing lost
        const QFontMetrics metrics(quote->font());
        for (const QString& line : lines) {
            // Trimmed, since a line may keep the space it broke at.
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), quote->width()) << line.toStdString();
        }
        // At least as tall as its lines set end to end, and wholly inside the dialog.
        EXPECT_GE(quote->height(), int(lines.size()) * metrics.lineSpacing());
        EXPECT_TRUE(dialog.rect().contains(QRect(quote->mapTo(&dialog, QPoint(0, 0)), quote->size())));
    }
}

TEST_F(NewHighScoreDlgTest, LayoutKeepsEverythingInside) {
    session.players.PlayerCount = 2;
    session.Player(1).PlayerName = "Ann";
    // Player 2's 24-letter name is offered as the entry's name, and an 80-letter quote fills the
    // other box to its limit.
    session.Player(2).PlayerName = std::string(24, 'W');
    session.highScores.HighScorePlayer = 2;
    NewHighScoreDlg dialog(session, io);
    Show(dialog);
    QTest::keyClicks(Child<QLineEdit>(dialog, "txtQuote"), QString(80, 'W'));
    SaveScreenshot(dialog, QStringLiteral("new_high_score"));
    ExpectNothingClipped(dialog);
    // The whole name fits in the box without scrolling.
    auto* txtName = Child<QLineEdit>(dialog, "txtName");
    QStyleOptionFrame frame;
    frame.initFrom(txtName);
    frame.lineWidth = txtName->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, txtName);
    // Finds the line edit's text area as its style reports it; 2 is the line edit's own inner
    // margin on each side, and the name must fit in what remains.
    const QRect text = txtName->style()->subElementRect(QStyle::SE_LineEditContents, &frame, txtName);
    const int innerMargin = 2;
    EXPECT_GE(text.width() - 2 * innerMargin, txtName->fontMetrics().horizontalAdvance(dialog.name()));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

// The whole flow with the real dialogs: each modal dialog is answered from
// a timer while it runs.
TEST(WidgetHighScoreDialogs, CheckHighScoresRunsBothDialogs) {
    EnsureApp();
    Session session;
    MemoryStore store;
    IOFunctions io(store);
    FakePrompts prompts;
    QMainWindow owner;
    owner.resize(800, 600);
    owner.show();
    session.GameState = GameState::Running;
    session.players.PlayerCount = 2;
    session.Player(1).PlayerName = "Ann";
    session.Player(2).PlayerName = "Bob";
    // Player 2's score of 200 outranks player 1's 100.
    for (int p : {1, 2}) {
        session.Player(p).PlayerLevel = 4;
        session.Player(p).PlayerScore = 100 * p;
    }

    std::vector<QString> seen;
    QTimer answerer;
    answerer.setInterval(10);
    // Every 10 ms the timer looks for a visible modal dialog, records its title and answers it. A
    // New High Score dialog gets the quote "from N", N being how many dialogs have been seen so
    // far, and then OK; the table is closed.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        seen.push_back(modal->windowTitle());
        if (auto* txtQuote = modal->findChild<QLineEdit*>("txtQuote")) {
            txtQuote->setText(QStringLiteral("from %1").arg(seen.size()));
            modal->findChild<QPushButton*>("cmdOK")->click();
        } else if (auto* cmdClose = modal->findChild<QPushButton*>("cmdClose")) {
            cmdClose->click();
        }
    });
    answerer.start();
    WidgetHighScoreDialogs dialogs(&owner, prompts);
    CheckHighScores(session, io, dialogs);
    answerer.stop();

    // Entries are asked for in player order, then the table shows; player 2's higher score puts
    // that entry first, holding the quote "from 2".
    EXPECT_EQ(seen, (std::vector<QString>{"Ann - New High Score", "Bob - New High Score", "Quarrion High Scores"}));
    ASSERT_EQ(session.highScores.HighScoreCount(), 2);
    EXPECT_EQ(session.highScores.Entry(1).name, "Bob");
    EXPECT_EQ(session.highScores.Entry(1).quote, "from 2");
    EXPECT_EQ(session.highScores.Entry(2).name, "Ann");
    EXPECT_EQ(session.highScores.Entry(2).quote, "from 1");
}

// Entries whose game was kept offer "Watch"; a click closes the table and
// plays that game.
TEST_F(HighScoresDlgTest, WatchPlaysTheKeptGameOfAnEntry) {
    // Kept games exist for the first and third entries only; the provider returns std::nullopt for
    // the second, which must get no Watch button.
    SetTable(session, {{"Ann", 900, 3, 30, ""}, {"Bob", 80, 2, 7, ""}, {"Cy", 50, 1, 2, ""}});
    GameRecord annsGame, cysGame;
    annsGame.players[0].score = 900;
    cysGame.players[0].score = 50;

    std::vector<int> offered;
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        for (int i = 0; i < MaxHighScores; ++i) {
            if (modal->findChild<QPushButton*>(QStringLiteral("cmdWatch(%1)").arg(i))) offered.push_back(i);
        }
        // Clicking Watch on row 2 must close the table and pass the third entry's game to the
        // watching callback, so ShowHighScores returns.
        Child<QPushButton>(*modal, "cmdWatch", 2)->click();
    });
    answerer.start();
    WidgetHighScoreDialogs dialogs(nullptr, prompts);
    std::optional<GameRecord> watched;
    dialogs.SetWatching({[&] { return std::vector<std::optional<GameRecord>>{annsGame, std::nullopt, cysGame}; },
                         [&](const GameRecord& record) { watched = record; }});
    dialogs.ShowHighScores(session, io);
    answerer.stop();

    // Watch buttons appear only for rows with a kept game.
    EXPECT_EQ(offered, (std::vector<int>{0, 2}));
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->players[0].score, 50);
}

TEST_F(HighScoresDlgTest, WithoutKeptGamesTheTableIsAsBefore) {
    SetTable(session, {{"Ann", 900, 3, 30, "Hi"}});
    HighScoresDlg plain(session, io, prompts);
    HighScoresDlg offered(session, io, prompts);
    // A list that keeps no game must leave the table's size and its buttons as they were.
    offered.OfferWatch({false});
    plain.show();
    offered.show();
    EXPECT_EQ(plain.size(), offered.size());
    EXPECT_EQ(offered.findChildren<QPushButton*>().size(), plain.findChildren<QPushButton*>().size());
}

}  // namespace
}  // namespace quarrion::test
