// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/replays_dlg.h"

#include <QKeyEvent>
#include <algorithm>

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "platform/text_helpers.h"
#include "records/statistics.h"
#include "render/text.h"

namespace quarrion {

namespace {

// Returns the first player's value, then " / " and the second's only when playerCount is 2, giving
// "Ann" for one player and "Ann / Bob" for two. value is any callable that takes a PlayerRecord
// and gives a QString.
QString Both(const GameRecord& r, auto value) {
    QString text = value(r.players[0]);
    if (r.playerCount == 2) text += QStringLiteral(" / ") + value(r.players[1]);
    return text;
}

// Shows whole minutes and zero-padded seconds, dropping leftover milliseconds, so 125999 ms gives
// 125 s and "2:05". Minutes are not folded into hours, so 3725000 ms shows "62:05".
QString Length(int64_t ms) {
    const int64_t seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// The order matches the header labels of columns 0 to 6, and the date is shown in local time.
std::vector<QString> ReplayListTexts(const GameRecord& r) {
    return {
        QDateTime::fromMSecsSinceEpoch(r.startedMs).toString(QStringLiteral("yyyy-MM-dd hh:mm")),
        KindCaption(KindOfGame(r)),
        Both(r, [](const PlayerRecord& p) { return QString::fromStdString(p.name); }),
        Both(r, [](const PlayerRecord& p) { return FormatNumber(p.score); }),
        Both(r, [](const PlayerRecord& p) { return FormatNumber(p.lines); }),
        Both(r, [](const PlayerRecord& p) { return LevelText(p.level); }),
        Length(r.durationMs),
    };
}

ReplaysDlg::ReplaysDlg(std::vector<ReplayListEntry> entries, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()), entries_(std::move(entries)) {
    setObjectName(QStringLiteral("ReplaysDlg"));
    setWindowTitle(tr("Replays"));
    auto* layout = new QVBoxLayout(this);
    // With no entries there is no table: table_ stays null and only the label and the close row
    // are shown.
    if (entries_.empty()) {
        auto* none = new QLabel(tr("No game has been kept yet."), this);
        none->setObjectName(QStringLiteral("lblNoGames"));
        layout->addWidget(none);
    } else {
        // There are eight columns: the seven texts of ReplayListTexts, then the Watch button in
        // column 7 under an empty header.
        table_ = new QTableWidget(static_cast<int>(entries_.size()), 8, this);
        table_->setObjectName(QStringLiteral("tblReplays"));
        table_->setAccessibleName(tr("Kept games"));
        table_->setHorizontalHeaderLabels(
            {tr("Date"), tr("Game"), tr("Players"), tr("Score"), tr("Lines"), tr("Level"), tr("Length"), QString()});
        table_->verticalHeader()->hide();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        // Tab goes from one Watch button to the next, not from cell to cell.
        table_->setFocusPolicy(Qt::NoFocus);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const int row = static_cast<int>(i);
            const ReplayListEntry& e = entries_[i];
            // A record that could not be read gets one item spanning the seven text columns, with
            // its path as the tooltip and no button in column 7, so it adds no tab stop.
            if (!e.file.record) {
                auto* item =
                    new QTableWidgetItem(tr("This game cannot be read: %1").arg(QString::fromStdString(e.file.error)));
                item->setToolTip(QString::fromStdString(e.file.path));
                table_->setItem(row, 0, item);
                table_->setSpan(row, 0, 1, 7);
                continue;
            }
            const std::vector<QString> texts = ReplayListTexts(*e.file.record);
            for (std::size_t c = 0; c < texts.size(); ++c) {
                table_->setItem(row, static_cast<int>(c), new QTableWidgetItem(texts[c]));
            }
            auto* watch = MakeButton(tr("Watch"), IndexedName("cmdWatch", row).toLatin1().constData(), table_);
            // texts[0] is the date, so screen readers tell the buttons apart by when each game
            // started.
            watch->setAccessibleName(tr("Watch the game of %1").arg(texts[0]));
            // A non-empty refusal keeps the button but disables it and shows the reason as its
            // tooltip, and the isEnabled check below then leaves it out of the tab stops.
            if (!e.refusal.empty()) {
                watch->setText(tr("Cannot replay"));
                watch->setEnabled(false);
                watch->setToolTip(QString::fromStdString(e.refusal));
            }
            // The index is captured by value, and chosen_ is set before accept so chosen() is
            // ready once exec returns.
            connect(watch, &QPushButton::clicked, this, [this, i] {
                chosen_ = i;
                accept();
            });
            table_->setCellWidget(row, 7, watch);
            if (watch->isEnabled()) {
                watch->installEventFilter(this);
                tabStops_.push_back(watch);
            }
        }
        table_->resizeColumnsToContents();
        table_->horizontalHeader()->setStretchLastSection(true);
        // The table is made at least as wide as all its columns plus 40 pixels.
        table_->setMinimumWidth(table_->horizontalHeader()->length() + 40);
        layout->addWidget(table_);
    }
    AddCloseRow(*this, *layout);
    // The close button joins the cycle only when there is an enabled Watch button; otherwise Tab
    // keeps the dialog's own order.
    if (!tabStops_.empty()) {
        QWidget* close = findChild<QPushButton*>(QStringLiteral("cmdClose"));
        close->installEventFilter(this);
        tabStops_.push_back(close);
    }
}

bool ReplaysDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return QDialog::eventFilter(watched, event);
    const auto at = std::find(tabStops_.begin(), tabStops_.end(), watched);
    if (at == tabStops_.end()) return QDialog::eventFilter(watched, event);
    const auto count = static_cast<std::ptrdiff_t>(tabStops_.size());
    // Backtab steps by count - 1, which the modulo turns into one step back. With three stops,
    // Backtab from 0 gives (0 + 2) % 3 = 2, and Tab from 2 gives (2 + 1) % 3 = 0.
    const std::ptrdiff_t step = key == Qt::Key_Tab ? 1 : count - 1;
    tabStops_[static_cast<std::size_t>((at - tabStops_.begin() + step) % count)]->setFocus(Qt::TabFocusReason);
    // Returning true keeps Qt from also moving the focus along its own chain.
    return true;
}

void ReplaysDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

}  // namespace quarrion
