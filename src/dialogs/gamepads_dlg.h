// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Chooses, for each player, the pad that plays for them and the button or
// stick direction of each of their controls, set by pressing it on a pad.
// Only OK applies them.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "control/pad_bindings.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quarrion {

class Prompts;
class Session;

// Rows 0..6 are player 1's controls, 7..13 player 2's.
constexpr int PadControlRowCount = 2 * ControlCount;

class GamepadsDlg final : public QDialog {
    Q_OBJECT
public:
    // Starts from setups; hears the pads through presses while capturing.
    GamepadsDlg(const Session& session, const PadSetups& setups, PadPresses& presses, Prompts& prompts,
                QWidget* owner = nullptr);
    ~GamepadsDlg() override;

    // What OK took (after the dialog was accepted).
    const PadSetups& answer() const { return answer_; }
    // What the dialog shows now.
    PadSetups shownSetups() const;

    // Capturing shows the capture panel over the dialog and disables the
    // rest; the next button pressed or stick pushed on any pad is taken.
    bool capturing() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetCaptureMode(bool captureOn);
    void ShowControl(int row);
    void FillPadList(int player, const std::string& chosen);
    void onSelectClicked(int row);
    void onPadCaptured(const PadInput& input);
    void onCaptureCleared();
    void onDefaultsClicked();
    void onOkClicked();

    PadPresses& presses_;
    Prompts& prompts_;
    PadSetups setups_;  // the controls as shown; the pads are read from the lists
    PadSetups answer_;
    std::vector<std::string> connected_;
    int captureRow_ = 0;
    std::array<QString, 2> playerCaptions_;
    std::array<QGroupBox*, 2> playerFrames_{};
    std::array<QComboBox*, 2> padLists_{};
    std::array<QLabel*, PadControlRowCount> inputLabels_{};
    std::array<QPushButton*, PadControlRowCount> selectButtons_{};
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QFrame* capturePanel_ = nullptr;
    QLabel* captureControlLabel_ = nullptr;
};

}  // namespace quarrion
