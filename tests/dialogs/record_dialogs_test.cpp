// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The list of kept games and the statistics, as a player sees them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>

#include "dialogs/replays_dlg.h"
#include "dialogs/statistics_dlg.h"
#include "qt_app.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

// A two-player game that starts at level 3; startLevel is not zero, unlike the practise record in
// the next test. Its duration of 754,000 ms is 754 s, which the table shows as 12:34.
GameRecord TwoPlayerLevelGame() {
    GameRecord r;
    r.startLevel = 3;
    r.playerCount = 2;
    r.startedMs = QDateTime(QDate(2026, 12, 13), QTime(15, 4)).toMSecsSinceEpoch();
    r.durationMs = 754'000;
    r.players[0] = {.name = "Ann", .score = 12345, .lines = 40, .level = 5};
    r.players[1] = {.name = "Bob", .score = 900, .lines = 7, .level = 3};
    return r;
}

TEST(ReplaysDlg, EachKeptGameIsARowAndOnlyThoseThatCanBePlayedOfferWatch) {
    EnsureApp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    GameRecord practise;
    practise.startLevel = 0;
    practise.players[0] = {.name = "Cy", .score = 5, .lines = 1, .level = 0};
    // Three entries: a readable game, a readable game with a reason not to replay it, and an
    // unreadable game with no record and only an error text.
    std::vector<ReplayListEntry> entries{
        {{"a.qrec", TwoPlayerLevelGame(), ""}, ""},
        {{"b.qrec", practise, ""}, "Recorded by Quarrion 9.9.9, whose rules differ."},
        {{"c.qrec", std::nullopt, "truncated"}, ""},
    };
    ReplaysDlg dialog(entries);
    auto* table = Child<QTableWidget>(dialog, "tblReplays");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 3);
    QStringList first;
    // Seven columns: start time, mode, names, scores, lines, levels and duration, with the two
    // players' values separated by " / ".
    for (int c = 0; c < 7; ++c) first.append(table->item(0, c)->text());
    EXPECT_EQ(first, (QStringList{"2026-12-13 15:04", "Level game", "Ann / Bob", "12,345 / 900", "40 / 7", "5 / 3",
                                  "12:34"}));
    EXPECT_EQ(table->item(1, 1)->text(), "Practise");

    // Entry 1 has a non-empty reason, so its button is disabled and shows that reason as its
    // tooltip.
    auto* refused = Child<QPushButton>(dialog, "cmdWatch", 1);
    EXPECT_FALSE(refused->isEnabled());
    EXPECT_EQ(refused->text(), "Cannot replay");
    EXPECT_EQ(refused->toolTip(), "Recorded by Quarrion 9.9.9, whose rules differ.");
    EXPECT_EQ(table->item(2, 0)->text(), "This game cannot be read: truncated");
    // The unreadable game gets no Watch button at all; its first cell carries the error instead.
    EXPECT_EQ(dialog.findChild<QPushButton*>("cmdWatch(2)"), nullptr);

    Child<QPushButton>(dialog, "cmdWatch", 0)->click();
    // Clicking a row's Watch button stores that row's index and accepts the dialog.
    EXPECT_EQ(dialog.chosen(), std::optional<std::size_t>(0));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QLocale::setDefault(QLocale::c());
}

TEST(ReplaysDlg, WithNoGamesItSaysSo) {
    EnsureApp();
    ReplaysDlg dialog({});
    EXPECT_EQ(Child<QLabel>(dialog, "lblNoGames")->text(), "No game has been kept yet.");
    Child<QPushButton>(dialog, "cmdClose")->click();
    // Closing the dialog leaves no game chosen.
    EXPECT_FALSE(dialog.chosen());
}

TEST(StatisticsDlg, ShowsTheLastGameAndAllKeptGames) {
    EnsureApp();
    GameRecord r = TwoPlayerLevelGame();
    // Shapes 1 and 6 give 30 + 12 = 42 pieces. Over this minute of ticks the rate comes out as
    // 42.0.
    r.ticks = 1500;  // a minute of play
    r.players[0].stats.piecesByShape[1] = 30;
    r.players[0].stats.piecesByShape[6] = 12;
    r.players[0].stats.clearsBySize[2] = 3;
    const Statistics one = Collect({r});
    // The same record counted twice doubles the total to 84 pieces.
    const Statistics two = Collect({r, r});
    StatisticsDlg dialog(one, two);
    auto* tabs = Child<QTabWidget>(dialog, "tabStatistics");
    ASSERT_EQ(tabs->count(), 2);
    // The & marks the letter of each tab's keyboard shortcut.
    EXPECT_EQ(tabs->tabText(0), "&Last game");
    EXPECT_EQ(tabs->tabText(1), "&All kept games");
    auto texts = [](QWidget* page) {
        QStringList all;
        for (const QLabel* label : page->findChildren<QLabel*>()) all.append(label->text());
        return all.join(QLatin1Char('\n'));
    };
    EXPECT_TRUE(texts(tabs->widget(0)).contains("Pieces by shape (42 in all)")) << texts(tabs->widget(0)).toStdString();
    EXPECT_TRUE(texts(tabs->widget(1)).contains("Pieces by shape (84 in all)")) << texts(tabs->widget(1)).toStdString();
    EXPECT_TRUE(texts(tabs->widget(0)).contains("42.0 pieces and")) << texts(tabs->widget(0)).toStdString();
}

}  // namespace
}  // namespace quarrion::test
