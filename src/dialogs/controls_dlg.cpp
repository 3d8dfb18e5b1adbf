// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/controls_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "dialogs/high_score_dialogs.h"
#include "dialogs/setup_dialogs.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "persist/settings_keys.h"
#include "platform/key_codes.h"
#include "platform/prompts.h"
#include "control/key_repeat.h"

namespace quarrion {

namespace {

// The capture panel draws its icon as a square of this many pixels on each side.
constexpr int IconSize = 32;

// The game's code for a key pressed while capturing. Capturing must see
// keys exactly as the game will, so this is the only place that maps them.
int CapturedKeyCode(const QKeyEvent& event) { return VirtualKeyFromEvent(event); }

// A group box shows '&' as the mark of an access key; a name shows it as typed.
QString AsCaption(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// Takes the first icon that is not null: the theme's keyboard icon, then the owner's window icon,
// then the application's, then the style's information icon. The owner may be null, since the
// dialog's owner defaults to none, and then that step is skipped.
QIcon SelectIcon(const QWidget* owner) {
    QIcon icon = QIcon::fromTheme(QStringLiteral("input-keyboard"));
    if (icon.isNull() && owner) icon = owner->window()->windowIcon();
    if (icon.isNull()) icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    return icon;
}

}  // namespace

// Scans every code from 0 to MaxKeyCode in ascending order and keeps those that KeyName names. The
// constructor fills every key list from this vector in the same order, so a code's index here is
// also the index of its entry in every list.
std::vector<int> ListedKeyCodes() {
    std::vector<int> codes;
    for (int code = 0; code <= MaxKeyCode; ++code) {
        if (!KeyName(code).isEmpty()) codes.push_back(code);
    }
    return codes;
}

// The search starts at list 1 because list 0 has nothing before it, and each list is compared only
// with the lists before it. So when the same code is in lists 2 and 9, the result is 9, the later
// of the two. Vk::None is skipped, so any number of controls may be left unbound.
int FirstSharedKey(const std::array<int, ControlListCount>& codes) {
    for (int i = 1; i < ControlListCount; ++i) {
        if (codes[i] == Vk::None) continue;
        if (std::find(codes.begin(), codes.begin() + i, codes[i]) != codes.begin() + i) return i;
    }
    return -1;
}

// answer_ starts as the game's current bindings and changes only in onOkClicked, so a cancelled
// dialog still holds those bindings.
ControlsDlg::ControlsDlg(const Session& session, Prompts& prompts, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()), session_(session), prompts_(prompts), answer_(CurrentKeyBindings(session)) {
    setObjectName(QStringLiteral("ControlsDlg"));
    setWindowTitle(tr("Controls"));
    // With one player the frames get general captions instead of names, because player 2's lists
    // are still shown and still used in two-player mode.
    if (session_.players.PlayerCount == 2) {
        playerCaptions_ = {QString::fromStdString(session_.Player(1).PlayerName),
                           QString::fromStdString(session_.Player(2).PlayerName)};
    } else {
        playerCaptions_ = {tr("Main player"), tr("Other player (in two player mode)")};
    }

    // The names are added in the same order as listedKeys_, which keeps each list's entry index
    // equal to the index of its code.
    listedKeys_ = ListedKeyCodes();
    QStringList names;
    for (int code : listedKeys_) names.append(KeyCaption(code));

    std::array<QLabel*, ControlListCount> controlLabels{};
    // For lists 0 to 11, i / ControlCount is the player's index and i % ControlCount is the
    // control. For example, list 8 is player 2's control 2. List 12 is the boss key and is handled
    // on its own.
    for (int i = 0; i < ControlListCount; ++i) {
        const bool boss = i == BossKeyList;
        controlLabels[i] = new QLabel(boss ? tr("Boss Key:") : tr("%1:").arg(ControlCaption(i % ControlCount)), this);
        controlLabels[i]->setObjectName(IndexedName("lblControl", i));
        controlLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        keyLists_[i] = new QComboBox(this);
        keyLists_[i]->setObjectName(IndexedName("cmbControl", i));
        keyLists_[i]->addItems(names);
        const int code = boss ? answer_.bossKey
                              : answer_.keys[static_cast<std::size_t>(i / ControlCount)]
                                            [static_cast<std::size_t>(i % ControlCount)];
        // A stored code that the list does not offer is shown as entry 0 instead, and OK will then
        // store entry 0's code.
        const auto listed = std::find(listedKeys_.begin(), listedKeys_.end(), code);
        keyLists_[i]->setCurrentIndex(listed == listedKeys_.end() ? 0 : int(listed - listedKeys_.begin()));

        // A screen reader reads each list with its label, and names each
        // button by the control it sets.
        controlLabels[i]->setBuddy(keyLists_[i]);
        const QString controlName = boss ? tr("Boss Key") : ControlCaption(i % ControlCount);
        selectButtons_[i] = new QPushButton(tr("Select"), this);
        selectButtons_[i]->setObjectName(IndexedName("cmdSelect", i));
        selectButtons_[i]->setAccessibleName(tr("Select %1").arg(controlName));
        // i is captured by value, so each Select button passes its own list's index.
        connect(selectButtons_[i], &QPushButton::clicked, this, [this, i] { onSelectClicked(i); });
    }
    // One label column for every frame, so that the boss key's list lines
    // up under the first player's lists.
    int labelWidth = 0;
    // The widest of all 13 labels sets the minimum width of every label.
    for (QLabel* label : controlLabels) labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (QLabel* label : controlLabels) label->setMinimumWidth(labelWidth);

    // Builds count rows of label, list and Select button, starting at list first, in a new grid on
    // the frame. The grid is returned so that the caller can add more to it.
    auto rowsOf = [&](QGroupBox* frame, int first, int count) {
        auto* grid = new QGridLayout(frame);
        for (int r = 0; r < count; ++r) {
            grid->addWidget(controlLabels[first + r], r, 0);
            grid->addWidget(keyLists_[first + r], r, 1);
            grid->addWidget(selectButtons_[first + r], r, 2);
        }
        // Room to spare goes to the right, so the columns stay where the
        // other frames have theirs.
        grid->setColumnStretch(3, 1);
        return grid;
    };
    for (int p = 0; p < 2; ++p) {
        playerFrames_[p] = new QGroupBox(AsCaption(playerCaptions_[p]), this);
        playerFrames_[p]->setObjectName(IndexedName("fraPlayer", p));
        rowsOf(playerFrames_[p], p * ControlCount, ControlCount);
    }

    bossKeyFrame_ = new QGroupBox(tr("Boss Key"), this);
    bossKeyFrame_->setObjectName(QStringLiteral("fraBossKey"));
    // In the boss key frame the note takes column 3. The spare width is then moved from column 3
    // to the empty column 4, so the note does not grow and the wrapping width set later decides
    // its size.
    QGridLayout* bossGrid = rowsOf(bossKeyFrame_, BossKeyList, 1);
    auto* bossKeyNote = new QLabel(
        tr("(Quick minimize for when your boss walks into the room and catches you playing games!)"), bossKeyFrame_);
    bossKeyNote->setObjectName(QStringLiteral("lblBossKey"));
    bossKeyNote->setWordWrap(true);
    bossGrid->addWidget(bossKeyNote, 0, 3);
    bossGrid->setColumnStretch(3, 0);
    bossGrid->setColumnStretch(4, 1);

    swapButton_ = MakeButton(tr("Swap players"), "cmdSwap", this);
    connect(swapButton_, &QPushButton::clicked, this, &ControlsDlg::onSwapClicked);
    okButton_ = MakeButton(tr("OK"), "cmdOK", this);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &ControlsDlg::onOkClicked);
    // One key repeat for both players: the desktop's, or the game's own.
    repeatFrame_ = new QGroupBox(tr("Key Repeat"), this);
    repeatFrame_->setObjectName(QStringLiteral("fraKeyRepeat"));
    desktopRepeat_ = new QRadioButton(tr("Use the desktop's key repeat"), repeatFrame_);
    desktopRepeat_->setObjectName(QStringLiteral("optDesktopRepeat"));
    ownRepeat_ = new QRadioButton(tr("Repeat after"), repeatFrame_);
    ownRepeat_->setObjectName(QStringLiteral("optOwnRepeat"));
    // Makes a millisecond spin box inside the repeat frame, with its range, its starting value and
    // the name a screen reader gives it.
    auto spin = [this](const char* name, int minimum, int maximum, int value, const QString& accessibleName) {
        auto* box = new QSpinBox(repeatFrame_);
        box->setObjectName(QLatin1String(name));
        box->setRange(minimum, maximum);
        box->setSuffix(tr(" ms"));
        box->setValue(value);
        box->setAccessibleName(accessibleName);
        return box;
    };
    // When the game's own repeat is off, the spin boxes start at 170 and 50 ms, so choosing
    // "Repeat after" shows values inside their ranges.
    const RepeatTiming timing = RepeatTimingOf(session_.options);
    repeatDelay_ =
        spin("txtRepeatDelay", MinRepeatDelay, MaxRepeatDelay, timing.On() ? timing.delayMs : 170, tr("Repeat delay"));
    repeatInterval_ = spin("txtRepeatInterval", MinRepeatInterval, MaxRepeatInterval,
                           timing.On() ? timing.intervalMs : 50, tr("Repeat interval"));
    (timing.On() ? ownRepeat_ : desktopRepeat_)->setChecked(true);
    // The times can be edited only while the game's own repeat is chosen. One connection is
    // enough: the two radio buttons exclude each other, so choosing either one toggles ownRepeat_.
    auto enableTimes = [this] {
        repeatDelay_->setEnabled(ownRepeat_->isChecked());
        repeatInterval_->setEnabled(ownRepeat_->isChecked());
    };
    enableTimes();
    connect(ownRepeat_, &QRadioButton::toggled, this, enableTimes);
    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(ownRepeat_);
    repeatRow->addWidget(repeatDelay_);
    auto* then = new QLabel(tr("then every"), repeatFrame_);
    then->setObjectName(QStringLiteral("lblRepeatThen"));
    repeatRow->addWidget(then);
    repeatRow->addWidget(repeatInterval_);
    repeatRow->addStretch();
    auto* repeatLayout = new QVBoxLayout(repeatFrame_);
    repeatLayout->addWidget(desktopRepeat_);
    repeatLayout->addLayout(repeatRow);

    cancelButton_ = MakeButton(tr("Cancel"), "cmdCancel", this);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* frames = new QHBoxLayout;
    frames->addWidget(playerFrames_[0]);
    frames->addWidget(playerFrames_[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(swapButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(bossKeyFrame_);
    layout->addWidget(repeatFrame_);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The explanation wraps within the width of the second player's frame.
    bossKeyNote->setFixedWidth(
        std::max(playerFrames_[1]->sizeHint().width() - std::max(0, bossGrid->horizontalSpacing()) * 2,
                 bossKeyNote->fontMetrics().averageCharWidth() * 20));

    // The capture panel lies over the whole dialog, hidden until Select.
    capturePanel_ = new QFrame(this);
    // The panel needs strong focus to receive key presses. The filter sends its key events to
    // eventFilter before the panel's own handling.
    capturePanel_->setObjectName(QStringLiteral("picSelect"));
    capturePanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    capturePanel_->setAutoFillBackground(true);
    capturePanel_->setFocusPolicy(Qt::StrongFocus);
    capturePanel_->installEventFilter(this);
    auto* captureIcon = new QLabel(capturePanel_);
    captureIcon->setObjectName(QStringLiteral("imgSelectIcon"));
    // The icon is looked up from the owner, not from this dialog, whose window icon may not be set
    // yet.
    captureIcon->setPixmap(SelectIcon(owner).pixmap(IconSize, IconSize));
    captureControlLabel_ = new QLabel(capturePanel_);
    captureControlLabel_->setObjectName(QStringLiteral("lblSelectControl"));
    captureControlLabel_->setTextFormat(Qt::PlainText);  // player names as typed
    QFont bold = captureControlLabel_->font();
    bold.setBold(true);
    captureControlLabel_->setFont(bold);
    auto* pressKeyNote = new QLabel(tr("Please press the key that you wish to use for this control."), capturePanel_);
    pressKeyNote->setObjectName(IndexedName("lblSelectInfo", 0));
    auto* escapeNote = new QLabel(tr("(Press Escape to cancel.)"), capturePanel_);
    escapeNote->setObjectName(IndexedName("lblSelectInfo", 1));
    auto* panel = new QVBoxLayout(capturePanel_);
    panel->addStretch();
    for (QLabel* label : {captureIcon, captureControlLabel_, pressKeyNote, escapeNote}) {
        label->setAlignment(Qt::AlignCenter);
        panel->addWidget(label);
        // Each label is followed by half a line of space, and the stretches above and below keep
        // the group centred in the panel.
        panel->addSpacing(fontMetrics().height() / 2);
    }
    panel->addStretch();
    capturePanel_->hide();
}

// An empty list (index -1) or an index out of range reads as Vk::None, so the result always has 13
// codes.
std::array<int, ControlListCount> ControlsDlg::selectedCodes() const {
    std::array<int, ControlListCount> codes{};
    for (int i = 0; i < ControlListCount; ++i) {
        const int entry = keyLists_[i]->currentIndex();
        codes[i] = entry >= 0 && entry < int(listedKeys_.size()) ? listedKeys_[entry] : Vk::None;
    }
    return codes;
}

// Whether the panel is visible is the only record of capture mode.
bool ControlsDlg::capturing() const { return !capturePanel_->isHidden(); }

void ControlsDlg::SetCaptureMode(bool captureOn) {
    const QList<QWidget*> frozen{playerFrames_[0], playerFrames_[1], bossKeyFrame_, repeatFrame_,
                                 okButton_,        cancelButton_,    swapButton_};
    for (QWidget* w : frozen) w->setEnabled(!captureOn);
    // The player lists are also disabled one by one. The boss key's list lies in bossKeyFrame_,
    // which is already frozen.
    for (int i = 0; i < BossKeyList; ++i) keyLists_[i]->setEnabled(!captureOn);
    if (captureOn) {
        // The panel is sized to the whole dialog and raised above its siblings before it is shown.
        // It takes focus so that the next key press goes to it through the filter.
        capturePanel_->setGeometry(rect());
        capturePanel_->raise();
        capturePanel_->show();
        capturePanel_->setFocus(Qt::OtherFocusReason);
    } else {
        capturePanel_->hide();
    }
}

// The panel's label names the player and the control. For example, index 9 shows
// playerCaptions_[1] above ControlCaption(3).
void ControlsDlg::onSelectClicked(int index) {
    if (index == BossKeyList) {
        captureControlLabel_->setText(tr("Boss key\n(Quick minimize)"));
    } else {
        captureControlLabel_->setText(playerCaptions_[index / ControlCount] + QLatin1Char('\n') +
                                      ControlCaption(index % ControlCount));
    }
    captureIndex_ = index;
    // Enter or Space on this button may still be down: it is not the key
    // chosen, and its repeats must not press OK once the capture is over.
    heldKeys_.Mark();
    SetCaptureMode(true);
}

// Escape ends the capture and leaves the list as it was. Any other key must be one of the listed
// codes. A refused key keeps capture mode on, and focus returns to the panel so that the next key
// is captured too. An accepted key selects its entry and ends the capture.
void ControlsDlg::onKeyCaptured(int keyCode) {
    if (keyCode != Vk::Escape) {
        // A key is never "(None)": code 0 is only ever chosen from the list.
        // Keys the game has no code for (Vk::Unknown) are not listed either.
        const auto listed =
            keyCode == Vk::None ? listedKeys_.end() : std::find(listedKeys_.begin(), listedKeys_.end(), keyCode);
        if (listed == listedKeys_.end()) {
            prompts_.MessageBox(tr("Sorry, you cannot use this key."), AppTitle, PromptIcon::Warning,
                                PromptButtons::Ok);
            capturePanel_->setFocus(Qt::OtherFocusReason);
            return;
        }
        keyLists_[captureIndex_]->setCurrentIndex(int(listed - listedKeys_.begin()));
    }
    SetCaptureMode(false);
    // Focus goes back to the list just set, so a keyboard user carries on from the control they
    // changed.
    keyLists_[captureIndex_]->setFocus(Qt::OtherFocusReason);
}

// Swaps the entry indices of each pair of lists k and k + ControlCount. The boss key and the
// repeat settings stay as they are, and nothing takes effect until OK.
void ControlsDlg::onSwapClicked() {
    for (int k = 0; k < ControlCount; ++k) {
        const int first = keyLists_[k]->currentIndex();
        keyLists_[k]->setCurrentIndex(keyLists_[k + ControlCount]->currentIndex());
        keyLists_[k + ControlCount]->setCurrentIndex(first);
    }
}

// A shared key keeps the dialog open and moves focus to the later list of the pair. Otherwise
// every selected code is copied into answer_ before accept().
void ControlsDlg::onOkClicked() {
    const std::array<int, ControlListCount> codes = selectedCodes();
    const int shared = FirstSharedKey(codes);
    if (shared >= 0) {
        prompts_.MessageBox(tr("You can only use each key for one control."), AppTitle, PromptIcon::Warning,
                            PromptButtons::Ok);
        keyLists_[shared]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The flat list index splits the same way as in the constructor: i / ControlCount is the
    // player and i % ControlCount is the control.
    for (std::size_t i = 0; i < 2 * ControlCount; ++i) answer_.keys[i / ControlCount][i % ControlCount] = codes[i];
    answer_.bossKey = codes[BossKeyList];
    // With the desktop's repeat chosen, both times are stored as 0, and whatever the disabled spin
    // boxes show is dropped.
    const bool own = ownRepeat_->isChecked();
    answer_.repeatDelay = own ? repeatDelay_->value() : 0;
    answer_.repeatInterval = own ? repeatInterval_->value() : 0;
    accept();
}

// Two objects are watched: the dialog's window, from showEvent on, and the capture panel, from the
// constructor on. Window key events go through heldKeys_. A stale event is always swallowed, and a
// repeat is swallowed only while capturing. Everything else continues to the controls as usual.
bool ControlsDlg::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == windowHandle() && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        // The window sees each key event once, before any control does.
        const auto* key = static_cast<QKeyEvent*>(event);
        const HeldKeys::Kind kind =
            heldKeys_.Take({KeyIdentity(*key), type == QEvent::KeyPress, key->isAutoRepeat(), key->timestamp()});
        return kind == HeldKeys::Kind::Stale || (kind == HeldKeys::Kind::Repeat && capturing());
    }
    if (watched == capturePanel_) {
        // Accepting the override makes Qt deliver the key to the panel as a plain key press,
        // instead of firing an access key or another shortcut.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // every key is the player's choice, none a shortcut
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key held down from before must not choose for the player.
            if (!key->isAutoRepeat()) onKeyCaptured(CapturedKeyCode(*key));
            return true;  // Escape, Enter and Tab included: none of them reach the dialog
        }
    }
    return QDialog::eventFilter(watched, event);
}

// With the layout fixed, the dialog's size follows its contents, so the panel must be resized to
// keep covering the whole dialog.
void ControlsDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    capturePanel_->setGeometry(rect());
}

// windowHandle() is null until the native window exists, so the window filter is installed here
// rather than in the constructor. Centring also waits until now, when the frame geometry is known.
void ControlsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    CentreOnOwner(*this);
}

}  // namespace quarrion
