// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/new_high_score_dlg.h"
#include "dialogs/dialog_helpers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWindow>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/high_score_dialogs.h"
#include "persist/high_scores.h"
#include "persist/number_field.h"
#include "persist/settings_keys.h"
#include "platform/text_helpers.h"

namespace quarrion {

// The name box is capped at MaxHighScoreNameLength characters and the quote box at
// MaxHighScoreQuoteLength, and QLineEdit holds text set later in code to the same limit.
NewHighScoreDlg::NewHighScoreDlg(const Session& session, IOFunctions& io, QWidget* owner)
    : QDialog(owner, FixedDialogFlags(false)) {
    setObjectName(QStringLiteral("NewHighScoreDlg"));
    setFont(HighScoreDialogFont());

    auto* infoLabel = new QLabel(
        tr("Congratulation, you have achieved a high score! Please enter your name and a quote below:"), this);
    infoLabel->setObjectName(QStringLiteral("lblInfo"));
    infoLabel->setWordWrap(true);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("txtName"));
    nameEdit_->setMaxLength(MaxHighScoreNameLength);
    nameEdit_->setToolTip(tr("Your name"));
    quoteEdit_ = new QLineEdit(this);
    quoteEdit_->setObjectName(QStringLiteral("txtQuote"));
    quoteEdit_->setMaxLength(MaxHighScoreQuoteLength);
    quoteEdit_->setToolTip(tr("Your quote"));
    // Wide enough for a whole name of the widest letters, with the box's
    // frame and margins; a long quote scrolls.
    const int boxWidth = NameBoxWidth(nameEdit_->fontMetrics(), MaxHighScoreNameLength);
    nameEdit_->setMinimumWidth(boxWidth);
    quoteEdit_->setMinimumWidth(boxWidth);
    // Both boxes pass their events through eventFilter, which tidies a box when it loses focus.
    for (QLineEdit* box : {nameEdit_, quoteEdit_}) box->installEventFilter(this);

    okButton_ = MakeButton(tr("OK"), "cmdOK", this);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &NewHighScoreDlg::onOkClicked);

    auto* fields = new QGridLayout;
    fields->addWidget(RightAlignedLabel(tr("Name:"), "lblName", this), 0, 0);
    fields->addWidget(nameEdit_, 0, 1);
    fields->addWidget(RightAlignedLabel(tr("Quote:"), "lblQuote", this), 1, 0);
    fields->addWidget(quoteEdit_, 1, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoLabel);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The explanation wraps to the width of the fields below it.
    infoLabel->setFixedWidth(fields->sizeHint().width());

    const HighScoreTable& t = session.highScores;
    // Any HighScorePlayer other than 2 counts as player 1, so a value of 0 or 3 gives 1.
    const int player = t.HighScorePlayer == 2 ? 2 : 1;
    // With fewer than two players the title stays plain and the offered name comes from the stored
    // default setting, with player 1's game name and the name limit passed to ReadStringSetting.
    // Otherwise the title and the offered name are those of the scoring player.
    if (session.players.PlayerCount < 2) {
        setWindowTitle(tr("New High Score"));
        nameEdit_->setText(io.ReadStringSetting(settings::Defaults, settings::DefaultHighScoreName,
                                               QString::fromStdString(session.Player(1).PlayerName),
                                               MaxHighScoreNameLength));
    } else {
        const QString playerName = QString::fromStdString(session.Player(player).PlayerName);
        setWindowTitle(tr("%1 - New High Score").arg(playerName));
        nameEdit_->setText(playerName);
    }
}

QString NewHighScoreDlg::name() const { return nameEdit_->text(); }
QString NewHighScoreDlg::quote() const { return quoteEdit_->text(); }

// Because reject goes through onOkClicked, closing the dialog also gets the anonymous-name
// fallback and ends as accepted, never as rejected.
void NewHighScoreDlg::reject() { onOkClicked(); }

bool NewHighScoreDlg::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // This branch only sees events once showEvent has installed the filter on the window handle. A
    // key event that heldKeys_ classes as Stale is swallowed by returning true, and every other
    // key event goes on to the controls.
    if (watched == windowHandle() && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        // The window sees each key event once, before any control does.
        const auto* key = static_cast<QKeyEvent*>(event);
        return heldKeys_.Take({KeyIdentity(*key), type == QEvent::KeyPress, key->isAutoRepeat(), key->timestamp()}) ==
               HeldKeys::Kind::Stale;
    }
    // Losing focus tidies whichever of the two boxes it was, and the event still goes on to
    // QDialog.
    if (event->type() == QEvent::FocusOut) {
        if (watched == nameEdit_) onTextBoxFocusLost(nameEdit_);
        if (watched == quoteEdit_) onTextBoxFocusLost(quoteEdit_);
    }
    return QDialog::eventFilter(watched, event);
}

void NewHighScoreDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window handle is read after the base showEvent, when the native window has been made,
    // and the null check covers a dialog that has none.
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    CentreOnOwner(*this);
    // The offered name is selected: typing replaces it, Enter keeps it.
    nameEdit_->setFocus(Qt::OtherFocusReason);
    nameEdit_->selectAll();
}

// The text is written back only when trimming changed it, so "  Ann " becomes "Ann", and the
// trimmed text is also what IsLightBlueWord is asked about.
void NewHighScoreDlg::onTextBoxFocusLost(QLineEdit* box) {
    const QString trimmed = TrimSpaces(box->text());
    if (trimmed != box->text()) box->setText(trimmed);
    if (IsLightBlueWord(trimmed)) TurnLightBlue(*this);
}

void NewHighScoreDlg::onOkClicked() {
    // Enter presses OK without leaving the box, so a name of spaces alone
    // can still be here; it counts as no name.
    if (TrimSpaces(nameEdit_->text()).isEmpty()) nameEdit_->setText(tr("(Anonymous)"));
    // The quote is not checked, so an empty or all-space quote is kept as typed.
    accept();
}

}  // namespace quarrion
