// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/statistics_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "model/pieces.h"
#include "platform/text_helpers.h"

namespace quarrion {

namespace {

// Each bar is BarWidth pixels wide with a BarGap before it, and one more BarGap follows the last,
// so n bars need n x 24 + 6 pixels; ChartHeight is the height of the tallest bar.
constexpr int BarWidth = 18;
constexpr int BarGap = 6;
constexpr int ChartHeight = 90;

// Only whole minutes count, and seconds are dropped. The hours are not padded and have no upper
// bound, while the minutes always take two digits: 5,430,000 ms is 90 minutes and shows as 1:30.
QString Duration(int64_t ms) {
    const int64_t minutes = ms / 60000;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Word wrap lets a long translated sentence break across lines within the page.
QLabel* Line(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QWidget* PlayerPage(const PlayerStatistics& s, bool extended, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    // Shapes are read from index 1, so piecesByShape[0] never reaches the chart. The caller
    // decides the extended flag, so every player on one page has the same number of bars.
    const int shapes = extended ? ExtendedPieceCount : StandardPieceCount;
    std::vector<QString> shapeLabels;
    std::vector<int64_t> shapeCounts;
    for (int k = 1; k <= shapes; ++k) {
        shapeLabels.push_back(QString::number(k));
        shapeCounts.push_back(s.piecesByShape[static_cast<std::size_t>(k)]);
    }
    layout->addWidget(Line(QCoreApplication::translate("quarrion::StatisticsDlg", "Pieces by shape (%1 in all):")
                               .arg(FormatNumber(s.pieces)),
                           page));
    auto* shapesChart = new BarChart(shapeLabels, shapeCounts, page);
    shapesChart->setAccessibleName(QCoreApplication::translate("quarrion::StatisticsDlg", "Pieces by shape"));
    layout->addWidget(shapesChart);
    std::vector<QString> clearLabels;
    std::vector<int64_t> clearCounts;
    // Clears of 1 to 4 rows are shown, or up to 5 when extended; clearsBySize[0] is skipped as
    // well.
    const std::size_t largest = extended ? 5 : 4;
    for (std::size_t n = 1; n <= largest; ++n) {
        clearLabels.push_back(QString::number(n));
        clearCounts.push_back(s.clearsBySize[n]);
    }
    layout->addWidget(Line(QCoreApplication::translate("quarrion::StatisticsDlg", "Rows cleared at once:"), page));
    auto* clearsChart = new BarChart(clearLabels, clearCounts, page);
    clearsChart->setAccessibleName(QCoreApplication::translate("quarrion::StatisticsDlg", "Rows cleared at once"));
    layout->addWidget(clearsChart);
    layout->addWidget(
        Line(QCoreApplication::translate("quarrion::StatisticsDlg", "%1 pieces and %2 lines a minute; %3 lines in all.")
                 .arg(s.PiecesPerMinute(), 0, 'f', 1)
                 .arg(s.LinesPerMinute(), 0, 'f', 1)
                 .arg(FormatNumber(s.lines)),
             page));
    layout->addWidget(Line(
        QCoreApplication::translate("quarrion::StatisticsDlg", "Longest run of pieces without the straight bar: %1.")
            .arg(s.longestWithoutBar),
        page));
    // A choice count of zero gives this short sentence instead of one made entirely of zero
    // counts.
    if (s.choices == 0) {
        layout->addWidget(Line(QCoreApplication::translate("quarrion::StatisticsDlg", "Intelligence was off."), page));
    } else {
        layout->addWidget(
            Line(QCoreApplication::translate("quarrion::StatisticsDlg",
                                             "Intelligence chose %1 pieces; %2 were not what an even draw "
                                             "gave: %3 fitted better, %4 fitted worse.")
                     .arg(FormatNumber(s.choices), FormatNumber(s.choicesChanged), FormatNumber(s.kinder),
                          FormatNumber(s.crueller)),
                 page));
    }
    layout->addStretch();
    return page;
}

QWidget* StatisticsPage(const Statistics& s, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    // With no kept games the page holds only this line, with no player boxes or charts.
    if (s.games == 0) {
        layout->addWidget(
            Line(QCoreApplication::translate("quarrion::StatisticsDlg", "No game has been kept yet."), page));
        return page;
    }
    // The singular and plural captions are separate translatable strings. msByKind is read as 0
    // level games, 1 practise, 2 demos.
    layout->addWidget(Line(
        (s.games == 1
             ? QCoreApplication::translate("quarrion::StatisticsDlg",
                                           "%1 game: %2 in level games, %3 in practise, %4 in demos (hours:minutes).")
             : QCoreApplication::translate("quarrion::StatisticsDlg",
                                           "%1 games: %2 in level games, %3 in practise, %4 in demos (hours:minutes)."))
            .arg(FormatNumber(s.games), Duration(s.msByKind[0]), Duration(s.msByKind[1]), Duration(s.msByKind[2])),
        page));
    // Extended shapes count as played when any player has a nonzero count at index 8 or beyond.
    // The answer is per page, so the two tabs may differ.
    const bool extended = std::any_of(s.players.begin(), s.players.end(), [](const PlayerStatistics& p) {
        return std::any_of(p.piecesByShape.begin() + 8, p.piecesByShape.end(), [](int64_t n) { return n > 0; });
    });
    auto* players = new QHBoxLayout;
    for (std::size_t p = 0; p < s.players.size(); ++p) {
        // A player without games gets no box, but the other boxes keep their index-based numbers,
        // so a page may show Player 2 without Player 1.
        if (s.players[p].games == 0) continue;
        auto* box = new QGroupBox(QCoreApplication::translate("quarrion::StatisticsDlg", "Player %1").arg(p + 1), page);
        auto* inner = new QVBoxLayout(box);
        inner->addWidget(PlayerPage(s.players[p], extended, box));
        players->addWidget(box);
    }
    layout->addLayout(players);
    return page;
}

}  // namespace

BarChart::BarChart(std::vector<QString> labels, std::vector<int64_t> counts, QWidget* parent)
    : QWidget(parent), labels_(std::move(labels)), counts_(std::move(counts)) {
    QStringList description;
    // Labels and counts are paired up to the shorter list, as in "1: 40, 2: 10", which gives
    // accessibility tools the numbers that the bars only draw.
    for (std::size_t i = 0; i < labels_.size() && i < counts_.size(); ++i) {
        description.append(labels_[i] + QStringLiteral(": ") + FormatNumber(counts_[i]));
    }
    setAccessibleDescription(description.join(QStringLiteral(", ")));
    // The minimum is taken from the font in effect at construction; a later font change alters
    // sizeHint but not this minimum.
    setMinimumSize(sizeHint());
}

QSize BarChart::sizeHint() const {
    const int lineHeight = fontMetrics().height();
    // The height holds one text line above for the tallest bar's number, the chart itself, and 2
    // pixels plus a line for the labels under the baseline, with 2 pixels to spare.
    return {static_cast<int>(labels_.size()) * (BarWidth + BarGap) + BarGap, ChartHeight + 2 * lineHeight + 4};
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int lineHeight = fontMetrics().height();
    // The value is at least 1, so an all-zero chart divides by 1 and draws empty bars.
    const int64_t most = std::max<int64_t>(1, *std::max_element(counts_.begin(), counts_.end()));
    const int base = lineHeight + ChartHeight;
    const QColor bar = palette().color(QPalette::Highlight);
    painter.setPen(palette().color(QPalette::WindowText));
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const int x = BarGap + static_cast<int>(i) * (BarWidth + BarGap);
        // The multiplication comes before the division, in 64 bits. With counts 40 and 10, the
        // bars are 90 and 90 x 10 / 40 = 22 pixels high, the half truncated.
        const int height = static_cast<int>(ChartHeight * counts_[i] / most);
        painter.fillRect(x, base - height, BarWidth, height, bar);
        // The number's box is one bar plus one gap wide and starts half a gap to the left, so the
        // number is centred over the bar, just above its top.
        const QRect number(x - BarGap / 2, base - height - lineHeight, BarWidth + BarGap, lineHeight);
        painter.drawText(number, Qt::AlignHCenter | Qt::AlignBottom, QString::number(counts_[i]));
        painter.drawText(QRect(x - BarGap / 2, base + 2, BarWidth + BarGap, lineHeight), Qt::AlignHCenter,
                         labels_[i]);
    }
    // The bars fill the rows above base, so this line runs just beneath all of them.
    painter.drawLine(0, base, width(), base);
}

StatisticsDlg::StatisticsDlg(const Statistics& lastGame, const Statistics& all, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()) {
    setObjectName(QStringLiteral("StatisticsDlg"));
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabStatistics"));
    // Both tabs show their whole captions, in every language: the dialog
    // is at least as wide as they are.
    tabs->setUsesScrollButtons(false);
    tabs->addTab(StatisticsPage(lastGame, tabs), tr("&Last game"));
    tabs->addTab(StatisticsPage(all, tabs), tr("&All kept games"));
    layout->addWidget(tabs);
    AddCloseRow(*this, *layout);
}

void StatisticsDlg::showEvent(QShowEvent* event) {
    // Centring comes after the base class has shown the dialog.
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

}  // namespace quarrion
