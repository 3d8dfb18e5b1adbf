// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/gamepads_dlg.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "model/session.h"
#include "platform/key_codes.h"
#include "platform/prompts.h"

namespace quarrion {

namespace {

// A group box shows '&' as the mark of an access key; a name shows it as typed.
QString AsCaption(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

// setups_ is the working copy that Select, Delete and Restore defaults edit. answer_ starts equal
// to the given setups, so a cancelled dialog still reports what it was given. connected_ is read
// once here, so the pad lists show only the pads present when the dialog opened.
GamepadsDlg::GamepadsDlg(const Session& session, const PadSetups& setups, PadPresses& presses, Prompts& prompts,
                         QWidget* owner)
    : QDialog(owner, FixedDialogFlags()),
      presses_(presses),
      prompts_(prompts),
      setups_(setups),
      answer_(setups),
      connected_(presses.ConnectedPadNames()) {
    setObjectName(QStringLiteral("GamepadsDlg"));
    setWindowTitle(tr("Gamepads"));
    // Names are taken from players 1 and 2 only when the session has two players. Otherwise each
    // frame gets a generic caption, so a one-player name never labels a frame.
    if (session.players.PlayerCount == 2) {
        playerCaptions_ = {QString::fromStdString(session.Player(1).PlayerName),
                           QString::fromStdString(session.Player(2).PlayerName)};
    } else {
        playerCaptions_ = {tr("Main player"), tr("Other player (in two player mode)")};
    }

    // Every caption label of both frames is collected here, so they can all be widened to one
    // width after the loop.
    std::vector<QLabel*> labels;
    for (int p = 0; p < 2; ++p) {
        // AsCaption doubles each '&' so a name such as "A&B" shows as typed instead of marking B
        // as an access key.
        playerFrames_[p] = new QGroupBox(AsCaption(playerCaptions_[p]), this);
        playerFrames_[p]->setObjectName(IndexedName("fraPlayer", p));
        auto* grid = new QGridLayout(playerFrames_[p]);

        auto* padLabel = new QLabel(tr("Pad:"), playerFrames_[p]);
        padLabel->setObjectName(IndexedName("lblPad", p));
        padLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        padLists_[p] = new QComboBox(playerFrames_[p]);
        padLists_[p]->setObjectName(IndexedName("cmbPad", p));
        padLabel->setBuddy(padLists_[p]);
        // This must run after padLists_[p] exists, since FillPadList fills that list and picks the
        // pad the incoming setup names.
        FillPadList(p, setups_[static_cast<std::size_t>(p)].padName);
        grid->addWidget(padLabel, 0, 0);
        grid->addWidget(padLists_[p], 0, 1, 1, 2);
        labels.push_back(padLabel);

        for (int c = 0; c < ControlCount; ++c) {
            // The rows of both players share one numbering: player p's control c is row p *
            // ControlCount + c. For example, the second player's third control (p 1, c 2) is row
            // ControlCount + 2.
            const int row = p * ControlCount + c;
            auto* label = new QLabel(tr("%1:").arg(ControlCaption(c)), playerFrames_[p]);
            label->setObjectName(IndexedName("lblControl", row));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            labels.push_back(label);
            inputLabels_[row] = new QLabel(playerFrames_[p]);
            inputLabels_[row]->setObjectName(IndexedName("lblPadInput", row));
            inputLabels_[row]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // A minimum of 24 average characters keeps the input column from being sized to a
            // short or empty caption.
            inputLabels_[row]->setMinimumWidth(inputLabels_[row]->fontMetrics().averageCharWidth() * 24);
            selectButtons_[row] = new QPushButton(tr("Select"), playerFrames_[p]);
            selectButtons_[row]->setObjectName(IndexedName("cmdSelect", row));
            selectButtons_[row]->setAccessibleName(tr("Select %1").arg(ControlCaption(c)));
            // Enter is OK's even where a Select button has the focus, as it
            // is in the Controls dialog; Space presses the button.
            selectButtons_[row]->setAutoDefault(false);
            // row is captured by value, so each Select button starts a capture for its own row.
            connect(selectButtons_[row], &QPushButton::clicked, this, [this, row] { onSelectClicked(row); });
            grid->addWidget(label, c + 1, 0);
            grid->addWidget(inputLabels_[row], c + 1, 1);
            grid->addWidget(selectButtons_[row], c + 1, 2);
            // ShowControl reads setups_, which the member initialisers have already filled.
            ShowControl(row);
        }
    }
    int labelWidth = 0;
    for (QLabel* label : labels) labelWidth = std::max(labelWidth, label->sizeHint().width());
    // Giving every label the widest label's width lines up the input columns of the two frames.
    for (QLabel* label : labels) label->setMinimumWidth(labelWidth);

    defaultsButton_ = MakeButton(tr("Restore defaults"), "cmdDefaults", this);
    connect(defaultsButton_, &QPushButton::clicked, this, &GamepadsDlg::onDefaultsClicked);
    okButton_ = MakeButton(tr("OK"), "cmdOK", this);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &GamepadsDlg::onOkClicked);
    cancelButton_ = MakeButton(tr("Cancel"), "cmdCancel", this);
    // Cancel rejects without touching answer_, which still holds the setups the dialog was given.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* frames = new QHBoxLayout;
    frames->addWidget(playerFrames_[0]);
    frames->addWidget(playerFrames_[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultsButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog's size follows the layout's size hint and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The capture panel lies over the whole dialog, hidden until Select.
    capturePanel_ = new QFrame(this);
    capturePanel_->setObjectName(QStringLiteral("picSelect"));
    capturePanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    capturePanel_->setAutoFillBackground(true);
    // The panel must be able to take focus, so that key presses go to it and through eventFilter
    // while capturing.
    capturePanel_->setFocusPolicy(Qt::StrongFocus);
    capturePanel_->installEventFilter(this);
    captureControlLabel_ = new QLabel(capturePanel_);
    captureControlLabel_->setObjectName(QStringLiteral("lblSelectControl"));
    captureControlLabel_->setTextFormat(Qt::PlainText);  // player names as typed
    QFont bold = captureControlLabel_->font();
    bold.setBold(true);
    captureControlLabel_->setFont(bold);
    auto* pressNote = new QLabel(tr("Please press the button or push the stick that you wish to use for this control."),
                                 capturePanel_);
    pressNote->setObjectName(IndexedName("lblSelectInfo", 0));
    pressNote->setWordWrap(true);
    auto* keysNote = new QLabel(tr("(Press Escape to cancel, or Delete for no button.)"), capturePanel_);
    keysNote->setObjectName(IndexedName("lblSelectInfo", 1));
    auto* panel = new QVBoxLayout(capturePanel_);
    panel->addStretch();
    for (QLabel* label : {captureControlLabel_, pressNote, keysNote}) {
        label->setAlignment(Qt::AlignCenter);
        panel->addWidget(label);
        panel->addSpacing(fontMetrics().height() / 2);
    }
    panel->addStretch();
    // Whether this panel is hidden is the only capture state: capturing() reads it.
    capturePanel_->hide();
}

// Listen is given an empty callback so that presses_ keeps no callback that captures this after
// the dialog is gone.
GamepadsDlg::~GamepadsDlg() { presses_.Listen({}); }

// The first item, with empty data, means no particular pad. A chosen pad that is not connected is
// still listed, with a suffix, and its data holds the bare name. For example, with connected
// {"A","B"} and chosen "C", the items are the first item, A, B and "C (not connected)", and index
// 3 is selected.
void GamepadsDlg::FillPadList(int player, const std::string& chosen) {
    QComboBox* list = padLists_[player];
    list->clear();
    list->addItem(tr("The order they are plugged in"), QString());
    std::vector<std::string> names = connected_;
    if (!chosen.empty() && std::find(names.begin(), names.end(), chosen) == names.end()) names.push_back(chosen);
    std::vector<std::string> listed;
    for (const std::string& name : names) {
        // Empty names and repeated names are skipped, so each pad appears once whatever connected_
        // holds.
        if (name.empty() || std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
        listed.push_back(name);
        const QString text = QString::fromStdString(name);
        const bool there = std::find(connected_.begin(), connected_.end(), name) != connected_.end();
        list->addItem(there ? text : tr("%1 (not connected)").arg(text), text);
    }
    // An empty chosen name selects the first item. findData gives -1 when no item matches, and
    // std::max turns that into 0.
    const int index = chosen.empty() ? 0 : list->findData(QString::fromStdString(chosen));
    list->setCurrentIndex(std::max(index, 0));
}

void GamepadsDlg::ShowControl(int row) {
    // A row splits back into its player (row / ControlCount) and its control (row % ControlCount).
    const PadInputs& inputs =
        setups_[static_cast<std::size_t>(row / ControlCount)].controls[static_cast<std::size_t>(row % ControlCount)];
    inputLabels_[row]->setText(PadInputsCaption(inputs));
}

// The controls come from setups_, but each pad name is read from its list's current data. The
// first item gives an empty name.
PadSetups GamepadsDlg::shownSetups() const {
    PadSetups shown = setups_;
    for (int p = 0; p < 2; ++p) {
        shown[static_cast<std::size_t>(p)].padName = padLists_[p]->currentData().toString().toStdString();
    }
    return shown;
}

bool GamepadsDlg::capturing() const { return !capturePanel_->isHidden(); }

void GamepadsDlg::SetCaptureMode(bool captureOn) {
    // Everything but the capture panel is disabled, so no click can act while a press is awaited.
    for (QWidget* w : {static_cast<QWidget*>(playerFrames_[0]), static_cast<QWidget*>(playerFrames_[1]),
                       static_cast<QWidget*>(defaultsButton_), static_cast<QWidget*>(okButton_),
                       static_cast<QWidget*>(cancelButton_)}) {
        w->setEnabled(!captureOn);
    }
    if (captureOn) {
        // From here until capture ends, every pad press reaches onPadCaptured.
        presses_.Listen([this](const PadInput& input) { onPadCaptured(input); });
        // The panel is laid over the whole dialog, raised above its siblings, and given focus so
        // that keys reach eventFilter.
        capturePanel_->setGeometry(rect());
        capturePanel_->raise();
        capturePanel_->show();
        capturePanel_->setFocus(Qt::OtherFocusReason);
    } else {
        presses_.Listen({});
        capturePanel_->hide();
    }
}

// The pads are read again here, not from connected_, so a pad plugged in after the dialog opened
// still allows a capture.
void GamepadsDlg::onSelectClicked(int row) {
    // Without a pad no press can come: waiting for one would never end.
    if (presses_.ConnectedPadNames().empty()) {
        prompts_.MessageBox(tr("No gamepad is connected. Plug one in, then choose Select again."), AppTitle,
                            PromptIcon::Information, PromptButtons::Ok);
        return;
    }
    captureControlLabel_->setText(playerCaptions_[row / ControlCount] + QLatin1Char('\n') +
                                  ControlCaption(row % ControlCount));
    // captureRow_ is set before capture starts, since onPadCaptured, onCaptureCleared and
    // eventFilter all read it.
    captureRow_ = row;
    SetCaptureMode(true);
}

// A press that comes once capture has ended is ignored.
void GamepadsDlg::onPadCaptured(const PadInput& input) {
    if (!capturing()) return;
    // setup refers into setups_ itself, so the assignment below changes what the dialog shows.
    PadPlayerSetup& setup = setups_[static_cast<std::size_t>(captureRow_ / ControlCount)];
    const int control = captureRow_ % ControlCount;
    if (PadInputReserved(input)) {
        prompts_.MessageBox(tr("Sorry, you cannot use this button: it pauses the game or starts a new one."), AppTitle,
                            PromptIcon::Warning, PromptButtons::Ok);
        // After a refused press the panel stays up. Focus goes back to it so that Escape and
        // Delete still work after the message box.
        capturePanel_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto owner = ControlOfPadInput(setup, input);
    // Only the same player's controls are checked, so both players may use the same input.
    // Pressing the input that this control already has is accepted.
    if (owner && *owner != control) {
        prompts_.MessageBox(tr("%1 is already used for %2.\nYou can only use each button for one control.")
                                .arg(PadInputCaption(input), ControlCaption(*owner)),
                            AppTitle, PromptIcon::Warning, PromptButtons::Ok);
        capturePanel_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The control's list of inputs is replaced by just the pressed one.
    setup.controls[static_cast<std::size_t>(control)] = {input};
    ShowControl(captureRow_);
    SetCaptureMode(false);
    // The panel has just been hidden, so focus goes back to the Select button that started the
    // capture.
    selectButtons_[captureRow_]->setFocus(Qt::OtherFocusReason);
}

void GamepadsDlg::onCaptureCleared() {
    // The control is left with no inputs: this is Delete's "no button".
    setups_[static_cast<std::size_t>(captureRow_ / ControlCount)]
        .controls[static_cast<std::size_t>(captureRow_ % ControlCount)]
        .clear();
    ShowControl(captureRow_);
    SetCaptureMode(false);
    selectButtons_[captureRow_]->setFocus(Qt::OtherFocusReason);
}

// Both players get the default setup, and both lists return to the first item. answer_ is not
// changed; only OK does that.
void GamepadsDlg::onDefaultsClicked() {
    for (int p = 0; p < 2; ++p) {
        setups_[static_cast<std::size_t>(p)] = DefaultPadSetup();
        padLists_[p]->setCurrentIndex(0);
    }
    // Each row is shown again, since every control may have changed.
    for (int row = 0; row < PadControlRowCount; ++row) ShowControl(row);
}

void GamepadsDlg::onOkClicked() {
    // The check runs on what the dialog shows, and answer_ is set only if both players pass it.
    const PadSetups shown = shownSetups();
    for (int p = 0; p < 2; ++p) {
        // Capturing never lets two controls share an input; this catches
        // what a hand-edited store brought in.
        const int shared = FirstSharedPadInput(shown[static_cast<std::size_t>(p)]);
        if (shared >= 0) {
            prompts_.MessageBox(tr("You can only use each button for one control."), AppTitle, PromptIcon::Warning,
                                PromptButtons::Ok);
            // shared is a control index within player p's setup. For example, p 1 and shared 3
            // focus Select button ControlCount + 3.
            selectButtons_[p * ControlCount + shared]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    answer_ = shown;
    accept();
}

bool GamepadsDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only the capture panel's events are handled here; all others go on to QDialog.
    if (watched == capturePanel_) {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // no key is a shortcut while a button is awaited
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeated keys are still consumed below, but they do nothing, so holding Escape
            // or Delete acts only once.
            if (!key->isAutoRepeat()) {
                if (key->key() == Qt::Key_Escape) {
                    // Escape ends the capture and leaves the control as it was.
                    SetCaptureMode(false);
                    selectButtons_[captureRow_]->setFocus(Qt::OtherFocusReason);
                } else if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
                    onCaptureCleared();
                }
            }
            return true;  // Enter and Tab included: none of them reach the dialog
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GamepadsDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // This keeps the capture panel covering the whole dialog whenever its size changes.
    capturePanel_->setGeometry(rect());
}

void GamepadsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

void GamepadsDlg::hideEvent(QHideEvent* event) {
    // A closed dialog hears no more pads.
    if (capturing()) SetCaptureMode(false);
    QDialog::hideEvent(event);
}

}  // namespace quarrion
