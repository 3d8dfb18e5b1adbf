// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Game > Statistics...: what the last game and all the kept games tell,
// per player, with the counts drawn as small bar charts.
#pragma once

#include <QDialog>
#include <QWidget>
#include <vector>

#include "records/statistics.h"

namespace quarrion {

// Bars of counts side by side, each with its label below and its number
// above, in the window's own colours.
class BarChart final : public QWidget {
public:
    BarChart(std::vector<QString> labels, std::vector<int64_t> counts, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QString> labels_;
    std::vector<int64_t> counts_;
};

class StatisticsDlg final : public QDialog {
    Q_OBJECT
public:
    // lastGame holds at most the one game; all every kept game.
    StatisticsDlg(const Statistics& lastGame, const Statistics& all, QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace quarrion
