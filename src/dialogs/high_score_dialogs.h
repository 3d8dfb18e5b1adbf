// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The high score dialogs as the game shows them, and what they share.
#pragma once

#include <QFont>
#include <functional>
#include <optional>
#include <vector>

#include "persist/high_scores.h"
#include "records/game_record.h"
#include "platform/prompts.h"

class QWidget;

namespace quarrion {

class WidgetHighScoreDialogs final : public HighScoreDialogs {
public:
    // Neither is owned; the owner (the main window, given once it exists)
    // may be null.
    WidgetHighScoreDialogs(QWidget* owner, Prompts& prompts) : owner_(owner), prompts_(prompts) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    // Where the table finds, for each entry, the kept game it came from,
    // and what plays one.
    struct Watching {
        std::function<std::vector<std::optional<GameRecord>>()> find;
        std::function<void(const GameRecord&)> watch;
    };
    void SetWatching(Watching watching) { watching_ = std::move(watching); }

    HighScoreEntryText AskNewHighScore(const Session& session, IOFunctions& io) override;
    void ShowHighScores(Session& session, IOFunctions& io) override;

private:
    QWidget* owner_;
    Prompts& prompts_;
    Watching watching_;
};

// Arial 8.25 points (or its metric twin).
QFont HighScoreDialogFont();

}  // namespace quarrion
