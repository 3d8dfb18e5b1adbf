// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The high score dialogs as the game shows them, and what they share.
#pragma once

#include <QFont>

#include "persist/high_scores.h"
#include "platform/prompts.h"

class QWidget;

namespace quarrion {

class WidgetHighScoreDialogs final : public HighScoreDialogs {
public:
    // Neither is owned; the owner (the main window, given once it exists)
    // may be null.
    WidgetHighScoreDialogs(QWidget* owner, Prompts& prompts) : owner_(owner), prompts_(prompts) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    HighScoreEntryText AskNewHighScore(const Session& session, IOFunctions& io) override;
    void ShowHighScores(Session& session, IOFunctions& io) override;

private:
    QWidget* owner_;
    Prompts& prompts_;
};

// Arial 8.25 points (or its metric twin).
QFont HighScoreDialogFont();

}  // namespace quarrion
