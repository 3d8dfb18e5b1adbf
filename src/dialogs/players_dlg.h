// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Edits the two player names and which side each player's well stands on.
// OK stores both and lays the screen out again at once; the game goes on.
#pragma once

#include <QDialog>
#include <array>

#include "control/setup_dialogs.h"

class QLineEdit;
class QRadioButton;

namespace quarrion {

class Prompts;

// Why two names cannot be taken, as the player is told; empty when they can.
QString PlayerNamesProblem(const QString& first, const QString& second);

class PlayersDlg final : public QDialog {
    Q_OBJECT
public:
    // Starts from the game's names and sides; asks prompts about refused
    // names.
    PlayersDlg(const Session& session, Prompts& prompts, QWidget* owner = nullptr);

    // What OK took (after the dialog was accepted).
    const PlayersAnswer& answer() const { return answer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onNameLostFocus(QLineEdit& box);
    void onOkClicked();

    Prompts& prompts_;
    PlayersAnswer answer_;
    std::array<QLineEdit*, 2> nameEdits_{};
    std::array<QRadioButton*, 2> positionOptions_{};
};

}  // namespace quarrion
