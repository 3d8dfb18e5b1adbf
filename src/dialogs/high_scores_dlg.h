// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Shows the high score table and lets the player clear it.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "model/session.h"
#include "persist/io_functions.h"
#include "platform/prompts.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace quarrion {

class HighScoresDlg final : public QDialog {
    Q_OBJECT
public:
    HighScoresDlg(Session& session, IOFunctions& io, Prompts& prompts, QWidget* owner = nullptr);

    // Gives the entries whose game was kept a "Watch" button (watchable
    // holds one flag per entry); a click closes the dialog.
    void OfferWatch(const std::vector<bool>& watchable);
    // The entry (0 for the first) whose game is to be watched, if any.
    std::optional<int> watchChosen() const { return watchChosen_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QLabel* name;
        QLabel* quote;
        QLabel* score;
        QLabel* lines;
        QLabel* level;
        QPushButton* watch = nullptr;
    };

    void ShowTable();
    void onClearClicked();

    Session& session_;
    IOFunctions& io_;
    Prompts& prompts_;
    std::array<Row, MaxHighScores> rows_{};
    QGridLayout* grid_ = nullptr;
    int quoteHeight_ = 0;  // of a quote on one line, with the gap below it
    QLabel* emptyNotice_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    std::optional<int> watchChosen_;
};

}  // namespace quarrion
