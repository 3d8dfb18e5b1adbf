// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Asks a player who reached the high score table for a name and a quote.
#pragma once

#include <QDialog>

#include "model/session.h"
#include "persist/io_functions.h"

#include "dialogs/held_keys.h"

class QLineEdit;
class QPushButton;

namespace quarrion {

class NewHighScoreDlg final : public QDialog {
    Q_OBJECT
public:
    // Takes the entry of player session.highScores.HighScorePlayer.
    NewHighScoreDlg(const Session& session, IOFunctions& io, QWidget* owner = nullptr);

    QString name() const;
    QString quote() const;

    // Escape and any other way of closing press OK: there is no way out
    // without an entry.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onOkClicked();
    void onTextBoxFocusLost(QLineEdit* box);

    QLineEdit* nameEdit_ = nullptr;
    QLineEdit* quoteEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // The keys a player still held when a well filled and the dialog
    // opened: their repeats and releases change nothing here.
    HeldKeys heldKeys_;
};

}  // namespace quarrion
