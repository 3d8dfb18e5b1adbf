#include "dialogs/controls_dlg.h"
#include "dialogs/dialog_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/high_score_dialogs.h"
#include "dialogs/setup_dialogs.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "persist/settings_keys.h"
#include "platform/key_codes.h"
#include "platform/prompts.h"

namespace quarrion {

namespace {

constexpr int IconSize = 32;

// The game's code for a key pressed while capturing. Capturing must see
// keys exactly as the game will, so this is the only place that maps them.
int CapturedKeyCode(const QKeyEvent& event) { return VirtualKeyFromEvent(event); }

// A group box shows '&' as the mark of an access key; a name shows it as typed.
QString AsCaption(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

QIcon SelectIcon(const QWidget* owner) {
    QIcon icon = QIcon::fromTheme(QStringLiteral("input-keyboard"));
    if (icon.isNull() && owner) icon = owner->window()->windowIcon();
    if (icon.isNull()) icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    return icon;
}

}  // namespace

std::vector<int> ListedKeyCodes() {
    std::vector<int> codes;
    for (int code = 0; code <= MaxKeyCode; ++code) {
        if (!KeyName(code).isEmpty()) codes.push_back(code);
    }
    return codes;
}

int FirstSharedKey(const std::array<int, ControlListCount>& codes) {
    for (int i = 1; i < ControlListCount; ++i) {
        if (codes[i] == Vk::None) continue;
        if (std::find(codes.begin(), codes.begin() + i, codes[i]) != codes.begin() + i) return i;
    }
    return -1;
}

ControlsDlg::ControlsDlg(Session& session, IOFunctions& io, Prompts& prompts, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()), session_(session), io_(io), prompts_(prompts) {
    setObjectName(QStringLiteral("ControlsDlg"));
    setWindowTitle(QStringLiteral("Controls"));
    const Players& pl = session_.players;

    if (pl.PlayerCount == 2) {
        playerCaptions_ = {QString::fromStdString(pl.PlayerName[1]), QString::fromStdString(pl.PlayerName[2])};
    } else {
        playerCaptions_ = {QStringLiteral("Main player"), QStringLiteral("Other player (in two player mode)")};
    }

    listedKeys_ = ListedKeyCodes();
    QStringList names;
    for (int code : listedKeys_) names.append(KeyName(code));

    std::array<QLabel*, ControlListCount> lblControl{};
    for (int i = 0; i < ControlListCount; ++i) {
        const bool boss = i == BossKeyList;
        lblControl[i] = new QLabel(boss ? QStringLiteral("Boss Key:") : ControlName(i % ControlCount) + QLatin1Char(':'),
                                   this);
        lblControl[i]->setObjectName(IndexedName("lblControl", i));
        lblControl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        cmbControl_[i] = new QComboBox(this);
        cmbControl_[i]->setObjectName(IndexedName("cmbControl", i));
        cmbControl_[i]->addItems(names);
        const int code = boss ? pl.BossKey : pl.KeyBindings[i % ControlCount][i / ControlCount + 1];
        const auto listed = std::find(listedKeys_.begin(), listedKeys_.end(), code);
        cmbControl_[i]->setCurrentIndex(listed == listedKeys_.end() ? 0 : int(listed - listedKeys_.begin()));

        // A screen reader reads each list with its label, and names each
        // button by the control it sets.
        lblControl[i]->setBuddy(cmbControl_[i]);
        const QString controlName = boss ? QStringLiteral("Boss Key") : ControlName(i % ControlCount);
        cmdSelect_[i] = new QPushButton(QStringLiteral("Select"), this);
        cmdSelect_[i]->setObjectName(IndexedName("cmdSelect", i));
        cmdSelect_[i]->setAccessibleName(QStringLiteral("Select ") + controlName);
        connect(cmdSelect_[i], &QPushButton::clicked, this, [this, i] { onSelectClicked(i); });
    }
    // One label column for every frame, so that the boss key's list lines
    // up under the first player's lists.
    int labelWidth = 0;
    for (QLabel* label : lblControl) labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (QLabel* label : lblControl) label->setMinimumWidth(labelWidth);

    auto rowsOf = [&](QGroupBox* frame, int first, int count) {
        auto* grid = new QGridLayout(frame);
        for (int r = 0; r < count; ++r) {
            grid->addWidget(lblControl[first + r], r, 0);
            grid->addWidget(cmbControl_[first + r], r, 1);
            grid->addWidget(cmdSelect_[first + r], r, 2);
        }
        // Room to spare goes to the right, so the columns stay where the
        // other frames have theirs.
        grid->setColumnStretch(3, 1);
        return grid;
    };
    for (int p = 0; p < 2; ++p) {
        fraPlayer_[p] = new QGroupBox(AsCaption(playerCaptions_[p]), this);
        fraPlayer_[p]->setObjectName(IndexedName("fraPlayer", p));
        rowsOf(fraPlayer_[p], p * ControlCount, ControlCount);
    }

    fraBossKey_ = new QGroupBox(QStringLiteral("Boss Key"), this);
    fraBossKey_->setObjectName(QStringLiteral("fraBossKey"));
    QGridLayout* bossGrid = rowsOf(fraBossKey_, BossKeyList, 1);
    auto* lblBossKey = new QLabel(
        QStringLiteral("(Quick minimize for when your boss walks into the room and catches you playing games!)"),
        fraBossKey_);
    lblBossKey->setObjectName(QStringLiteral("lblBossKey"));
    lblBossKey->setWordWrap(true);
    bossGrid->addWidget(lblBossKey, 0, 3);
    bossGrid->setColumnStretch(3, 0);
    bossGrid->setColumnStretch(4, 1);

    cmdSwap_ = MakeButton(QStringLiteral("Swap players"), "cmdSwap", this);
    connect(cmdSwap_, &QPushButton::clicked, this, &ControlsDlg::onSwapClicked);
    cmdOk_ = MakeButton(QStringLiteral("OK"), "cmdOK", this);
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &ControlsDlg::onOkClicked);
    cmdCancel_ = MakeButton(QStringLiteral("Cancel"), "cmdCancel", this);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraPlayer_[0]);
    frames->addWidget(fraPlayer_[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSwap_);
    buttons->addStretch();
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(fraBossKey_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The explanation wraps within the width of the second player's frame.
    lblBossKey->setFixedWidth(std::max(fraPlayer_[1]->sizeHint().width() -
                                           std::max(0, bossGrid->horizontalSpacing()) * 2,
                                       lblBossKey->fontMetrics().averageCharWidth() * 20));

    // The capture panel lies over the whole dialog, hidden until Select.
    picSelect_ = new QFrame(this);
    picSelect_->setObjectName(QStringLiteral("picSelect"));
    picSelect_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picSelect_->setAutoFillBackground(true);
    picSelect_->setFocusPolicy(Qt::StrongFocus);
    picSelect_->installEventFilter(this);
    auto* imgSelectIcon = new QLabel(picSelect_);
    imgSelectIcon->setObjectName(QStringLiteral("imgSelectIcon"));
    imgSelectIcon->setPixmap(SelectIcon(owner).pixmap(IconSize, IconSize));
    lblSelectControl_ = new QLabel(picSelect_);
    lblSelectControl_->setObjectName(QStringLiteral("lblSelectControl"));
    lblSelectControl_->setTextFormat(Qt::PlainText);  // player names as typed
    QFont bold = lblSelectControl_->font();
    bold.setBold(true);
    lblSelectControl_->setFont(bold);
    auto* lblSelectInfo0 =
        new QLabel(QStringLiteral("Please press the key that you wish to use for this control."), picSelect_);
    lblSelectInfo0->setObjectName(IndexedName("lblSelectInfo", 0));
    auto* lblSelectInfo1 = new QLabel(QStringLiteral("(Press Escape to cancel.)"), picSelect_);
    lblSelectInfo1->setObjectName(IndexedName("lblSelectInfo", 1));
    auto* panel = new QVBoxLayout(picSelect_);
    panel->addStretch();
    for (QLabel* label : {imgSelectIcon, lblSelectControl_, lblSelectInfo0, lblSelectInfo1}) {
        label->setAlignment(Qt::AlignCenter);
        panel->addWidget(label);
        panel->addSpacing(fontMetrics().height() / 2);
    }
    panel->addStretch();
    picSelect_->hide();
}

std::array<int, ControlListCount> ControlsDlg::selectedCodes() const {
    std::array<int, ControlListCount> codes{};
    for (int i = 0; i < ControlListCount; ++i) {
        const int entry = cmbControl_[i]->currentIndex();
        codes[i] = entry >= 0 && entry < int(listedKeys_.size()) ? listedKeys_[entry] : Vk::None;
    }
    return codes;
}

bool ControlsDlg::capturing() const { return !picSelect_->isHidden(); }

void ControlsDlg::SetCaptureMode(bool captureOn) {
    const QList<QWidget*> frozen{fraPlayer_[0], fraPlayer_[1], fraBossKey_, cmdOk_, cmdCancel_, cmdSwap_};
    for (QWidget* w : frozen) w->setEnabled(!captureOn);
    for (int i = 0; i < BossKeyList; ++i) cmbControl_[i]->setEnabled(!captureOn);
    if (captureOn) {
        picSelect_->setGeometry(rect());
        picSelect_->raise();
        picSelect_->show();
        picSelect_->setFocus(Qt::OtherFocusReason);
    } else {
        picSelect_->hide();
    }
}

void ControlsDlg::onSelectClicked(int index) {
    if (index == BossKeyList) {
        lblSelectControl_->setText(QStringLiteral("Boss key\n(Quick minimize)"));
    } else {
        lblSelectControl_->setText(playerCaptions_[index / ControlCount] + QLatin1Char('\n') +
                                   ControlName(index % ControlCount));
    }
    captureIndex_ = index;
    SetCaptureMode(true);
}

void ControlsDlg::onKeyCaptured(int keyCode) {
    if (keyCode != Vk::Escape) {
        // A key is never "(None)": code 0 is only ever chosen from the list.
        // Keys the game has no code for (Vk::Unknown) are not listed either.
        const auto listed = keyCode == Vk::None ? listedKeys_.end()
                                                : std::find(listedKeys_.begin(), listedKeys_.end(), keyCode);
        if (listed == listedKeys_.end()) {
            prompts_.MessageBox(QStringLiteral("Sorry, you cannot use this key."), AppTitle, PromptIcon::Warning,
                                PromptButtons::Ok);
            picSelect_->setFocus(Qt::OtherFocusReason);
            return;
        }
        cmbControl_[captureIndex_]->setCurrentIndex(int(listed - listedKeys_.begin()));
    }
    SetCaptureMode(false);
    cmbControl_[captureIndex_]->setFocus(Qt::OtherFocusReason);
}

void ControlsDlg::onSwapClicked() {
    for (int k = 0; k < ControlCount; ++k) {
        const int first = cmbControl_[k]->currentIndex();
        cmbControl_[k]->setCurrentIndex(cmbControl_[k + ControlCount]->currentIndex());
        cmbControl_[k + ControlCount]->setCurrentIndex(first);
    }
}

void ControlsDlg::onOkClicked() {
    const std::array<int, ControlListCount> codes = selectedCodes();
    const int shared = FirstSharedKey(codes);
    if (shared >= 0) {
        prompts_.MessageBox(QStringLiteral("You can only use each key for one control."), AppTitle,
                            PromptIcon::Warning, PromptButtons::Ok);
        cmbControl_[shared]->setFocus(Qt::OtherFocusReason);
        return;
    }
    Players& pl = session_.players;
    const SettingsBatch batch(io_.store());  // the thirteen keys reach the file in one write
    for (int p = 1; p <= 2; ++p) {
        for (int k = 0; k < ControlCount; ++k) {
            const int code = codes[(p - 1) * ControlCount + k];
            pl.KeyBindings[k][p] = code;
            io_.WriteSetting(settings::Controls, settings::ControlKey(k, p), QString::number(code));
        }
    }
    pl.BossKey = codes[BossKeyList];
    io_.WriteSetting(settings::Controls, settings::BossKey, QString::number(codes[BossKeyList]));
    accept();
}

bool ControlsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picSelect_) {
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

void ControlsDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    picSelect_->setGeometry(rect());
}

void ControlsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

}  // namespace quarrion
