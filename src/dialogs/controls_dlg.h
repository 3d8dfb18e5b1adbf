// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Chooses the keys of both players' six controls and the boss key, from
// lists of the named keys or by pressing the key. Only OK applies them.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "control/setup_dialogs.h"
#include "dialogs/held_keys.h"

class QRadioButton;
class QSpinBox;

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quarrion {

class Prompts;
class Session;

// Lists 0..5 are player 1's controls, 6..11 player 2's, 12 the boss key.
constexpr int ControlListCount = 2 * ControlCount + 1;
constexpr int BossKeyList = 2 * ControlCount;

// The codes the lists offer, ascending: every code that KeyName names.
std::vector<int> ListedKeyCodes();

// The first list (in list order) whose key an earlier list already uses;
// "(None)" may repeat. -1 when every key is used once.
int FirstSharedKey(const std::array<int, ControlListCount>& codes);

class ControlsDlg final : public QDialog {
    Q_OBJECT
public:
    // Starts from the game's bindings; asks prompts about refused entries.
    ControlsDlg(const Session& session, Prompts& prompts, QWidget* owner = nullptr);

    // What OK took (after the dialog was accepted).
    const KeyBindingsAnswer& answer() const { return answer_; }

    // Capturing shows the capture panel over the dialog and disables the
    // rest; the panel then takes every key.
    void SetCaptureMode(bool captureOn);
    bool capturing() const;
    // The key codes the lists show now.
    std::array<int, ControlListCount> selectedCodes() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onSelectClicked(int index);
    void onKeyCaptured(int keyCode);
    void onSwapClicked();
    void onOkClicked();

    const Session& session_;
    Prompts& prompts_;
    KeyBindingsAnswer answer_;
    std::vector<int> listedKeys_;  // the code of each list entry, in list order
    int captureIndex_ = 0;         // the list whose key is being captured
    std::array<QString, 2> playerCaptions_;
    std::array<QGroupBox*, 2> playerFrames_{};
    std::array<QComboBox*, ControlListCount> keyLists_{};
    std::array<QPushButton*, ControlListCount> selectButtons_{};
    QGroupBox* bossKeyFrame_ = nullptr;
    QGroupBox* repeatFrame_ = nullptr;
    QRadioButton* desktopRepeat_ = nullptr;
    QRadioButton* ownRepeat_ = nullptr;
    QSpinBox* repeatDelay_ = nullptr;
    QSpinBox* repeatInterval_ = nullptr;
    QPushButton* swapButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QFrame* capturePanel_ = nullptr;
    QLabel* captureControlLabel_ = nullptr;
    HeldKeys heldKeys_;  // every key event of the dialog's window
};

}  // namespace quarrion
