// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/replays_dlg.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "platform/text_helpers.h"
#include "records/statistics.h"
#include "render/text.h"

namespace quarrion {

namespace {

QString Both(const GameRecord& r, auto value) {
    QString text = value(r.players[0]);
    if (r.playerCount == 2) text += QStringLiteral(" / ") + value(r.players[1]);
    return text;
}

QString Length(int64_t ms) {
    const int64_t seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::vector<QString> ReplayListTexts(const GameRecord& r) {
    return {
        QDateTime::fromMSecsSinceEpoch(r.startedMs).toString(QStringLiteral("yyyy-MM-dd hh:mm")),
        QString::fromLatin1(KindName(KindOfGame(r))),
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
    setWindowTitle(QStringLiteral("Replays"));
    auto* layout = new QVBoxLayout(this);
    if (entries_.empty()) {
        auto* none = new QLabel(QStringLiteral("No game has been kept yet."), this);
        none->setObjectName(QStringLiteral("lblNoGames"));
        layout->addWidget(none);
    } else {
        table_ = new QTableWidget(static_cast<int>(entries_.size()), 8, this);
        table_->setObjectName(QStringLiteral("tblReplays"));
        table_->setAccessibleName(QStringLiteral("Kept games"));
        table_->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Game"), QStringLiteral("Players"),
                                           QStringLiteral("Score"), QStringLiteral("Lines"), QStringLiteral("Level"),
                                           QStringLiteral("Length"), QString()});
        table_->verticalHeader()->hide();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const int row = static_cast<int>(i);
            const ReplayListEntry& e = entries_[i];
            if (!e.file.record) {
                auto* item = new QTableWidgetItem(QStringLiteral("This game cannot be read: ") +
                                                  QString::fromStdString(e.file.error));
                item->setToolTip(QString::fromStdString(e.file.path));
                table_->setItem(row, 0, item);
                table_->setSpan(row, 0, 1, 7);
                continue;
            }
            const std::vector<QString> texts = ReplayListTexts(*e.file.record);
            for (std::size_t c = 0; c < texts.size(); ++c) {
                table_->setItem(row, static_cast<int>(c), new QTableWidgetItem(texts[c]));
            }
            auto* watch = MakeButton(QStringLiteral("Watch"), IndexedName("cmdWatch", row).toLatin1().constData(),
                                     table_);
            watch->setAccessibleName(QStringLiteral("Watch the game of ") + texts[0]);
            if (!e.refusal.empty()) {
                watch->setText(QStringLiteral("Cannot replay"));
                watch->setEnabled(false);
                watch->setToolTip(QString::fromStdString(e.refusal));
            }
            connect(watch, &QPushButton::clicked, this, [this, i] {
                chosen_ = i;
                accept();
            });
            table_->setCellWidget(row, 7, watch);
        }
        table_->resizeColumnsToContents();
        table_->horizontalHeader()->setStretchLastSection(true);
        table_->setMinimumWidth(table_->horizontalHeader()->length() + 40);
        layout->addWidget(table_);
    }
    AddCloseRow(*this, *layout);
}

void ReplaysDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

}  // namespace quarrion
