// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/players_dlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "control/startup.h"
#include "dialogs/dialog_helpers.h"
#include "dialogs/high_score_dialogs.h"
#include "dialogs/setup_dialogs.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "persist/number_field.h"
#include "persist/settings_keys.h"
#include "platform/prompts.h"
#include "platform/text_helpers.h"
#include "render/game_screen.h"

namespace quarrion {

// Missing names are tested before equal ones, so two empty names get the first message. The
// compare ignores case, so "Ann" and "ANN" are refused while "Ann" and "Anne" pass. No trimming
// happens here, because onOkClicked trims both boxes before calling.
QString PlayerNamesProblem(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty())
        return QCoreApplication::translate("quarrion::PlayersDlg", "Please provide names for both players.");
    if (first.compare(second, Qt::CaseInsensitive) == 0) {
        return QCoreApplication::translate("quarrion::PlayersDlg", "Please choose a different name for each player.");
    }
    return {};
}

PlayersDlg::PlayersDlg(const Session& session, Prompts& prompts, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()), prompts_(prompts), answer_(CurrentPlayers(session)) {
    setObjectName(QStringLiteral("PlayersDlg"));
    setWindowTitle(tr("Players"));
    auto* namesFrame = new QGroupBox(tr("Player names"), this);
    namesFrame->setObjectName(QStringLiteral("fraNames"));
    auto* names = new QGridLayout(namesFrame);
    const QString captions[] = {tr("First player:"), tr("Second player:")};
    const QString tips[] = {tr("Name of first player"), tr("Name of second player")};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(captions[i], namesFrame);
        label->setObjectName(IndexedName("lblPlayer", i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        nameEdits_[i] = new QLineEdit(namesFrame);
        nameEdits_[i]->setObjectName(IndexedName("txtPlayer", i));
        nameEdits_[i]->setMaxLength(MaxPlayerNameLength);
        nameEdits_[i]->setToolTip(tips[i]);
        // Each box starts with the matching name from answer_, and the int loop index is cast to
        // index the std::array of names.
        nameEdits_[i]->setText(QString::fromStdString(answer_.names[static_cast<std::size_t>(i)]));
        // The dialog filters each box's events, so a box that loses focus gets trimmed.
        nameEdits_[i]->installEventFilter(this);
        label->setBuddy(nameEdits_[i]);
        names->addWidget(label, i, 0);
        names->addWidget(nameEdits_[i], i, 1);
    }
    // Widths are set once both boxes exist, each from its own font metrics through NameBoxWidth
    // for MaxPlayerNameLength characters.
    for (QLineEdit* box : nameEdits_) box->setMinimumWidth(NameBoxWidth(box->fontMetrics(), MaxPlayerNameLength));
    names->setColumnStretch(1, 1);

    auto* positionsFrame = new QGroupBox(tr("Player positions"), this);
    positionsFrame->setObjectName(QStringLiteral("fraPositions"));
    auto* positions = new QVBoxLayout(positionsFrame);
    const QString options[] = {tr("First player on left, second player on right"),
                               tr("Second player on left, first player on right")};
    for (int i = 0; i < 2; ++i) {
        positionOptions_[i] = new QRadioButton(options[i], positionsFrame);
        positionOptions_[i]->setObjectName(IndexedName("optPosition", i));
        positions->addWidget(positionOptions_[i]);
    }
    // The two radio buttons share a parent and so exclude each other, and index 1 is checked when
    // answer_.reversed is set.
    positionOptions_[answer_.reversed ? 1 : 0]->setChecked(true);

    auto* okButton = MakeButton(tr("OK"), "cmdOK", this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PlayersDlg::onOkClicked);
    auto* cancelButton = MakeButton(tr("Cancel"), "cmdCancel", this);
    // Cancel rejects without touching answer_.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(namesFrame);
    layout->addWidget(positionsFrame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool PlayersDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* box : nameEdits_) {
            // Only the box that lost focus is tidied, and a FocusOut on any other watched object
            // just passes on.
            if (watched == box) onNameLostFocus(*box);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlayersDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

void PlayersDlg::onNameLostFocus(QLineEdit& box) {
    const QString trimmed = TrimSpaces(box.text());
    if (trimmed != box.text()) box.setText(trimmed);
    if (IsLightBlueWord(trimmed)) TurnLightBlue(*this);
}

void PlayersDlg::onOkClicked() {
    // Enter presses OK without leaving the box, so tidy both here too.
    for (QLineEdit* box : nameEdits_) onNameLostFocus(*box);
    // For example, "Ann" with "" is refused with the missing-names message and focuses the second
    // box, while "" with "Bob" focuses the first.
    const QString problem = PlayerNamesProblem(nameEdits_[0]->text(), nameEdits_[1]->text());
    if (!problem.isEmpty()) {
        prompts_.MessageBox(problem, AppTitle, PromptIcon::Warning, PromptButtons::Ok);
        // The box to put right: an empty one, else the second name.
        nameEdits_[nameEdits_[0]->text().isEmpty() ? 0 : 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // answer_ changes only here, after both names passed, so answer() after acceptance holds the
    // trimmed names.
    for (std::size_t i = 0; i < 2; ++i) answer_.names[i] = nameEdits_[i]->text().toStdString();
    // Only the second option is read, because with the two exclusive an unchecked second option
    // means the first player is on the left.
    answer_.reversed = positionOptions_[1]->isChecked();
    accept();
}

}  // namespace quarrion
