// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Game > Replays...: the kept games, newest first, each with a Watch
// button; a record that cannot be read or replayed is listed with the
// reason instead.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "control/record_views.h"

class QTableWidget;

namespace quarrion {

// The texts of a line: date, game, players, score, lines, level, length.
std::vector<QString> ReplayListTexts(const GameRecord& record);

class ReplaysDlg final : public QDialog {
    Q_OBJECT
public:
    ReplaysDlg(std::vector<ReplayListEntry> entries, QWidget* owner = nullptr);

    // The entry whose Watch button closed the dialog.
    std::optional<std::size_t> chosen() const { return chosen_; }
    const std::vector<ReplayListEntry>& entries() const { return entries_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<ReplayListEntry> entries_;
    QTableWidget* table_ = nullptr;
    std::optional<std::size_t> chosen_;
};

}  // namespace quarrion
