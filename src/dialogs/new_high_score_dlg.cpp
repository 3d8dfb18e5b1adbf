#include "dialogs/new_high_score_dlg.h"
#include "dialogs/dialog_helpers.h"

#include <QEvent>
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

namespace {

const QString Caption = QStringLiteral("New High Score");

}  // namespace

NewHighScoreDlg::NewHighScoreDlg(const Session& session, IOFunctions& io, QWidget* owner)
    : QDialog(owner, FixedDialogFlags(false)) {
    setObjectName(QStringLiteral("NewHighScoreDlg"));
    setFont(HighScoreDialogFont());

    auto* lblInfo = new QLabel(
        QStringLiteral("Congratulation, you have achieved a high score! Please enter your name and a quote below:"),
        this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);

    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setMaxLength(MaxHighScoreNameLength);
    txtName_->setToolTip(QStringLiteral("Your name"));
    txtQuote_ = new QLineEdit(this);
    txtQuote_->setObjectName(QStringLiteral("txtQuote"));
    txtQuote_->setMaxLength(MaxHighScoreQuoteLength);
    txtQuote_->setToolTip(QStringLiteral("Your quote"));
    // Wide enough for a whole name of the widest letters, with the box's
    // frame and margins; a long quote scrolls.
    const int boxWidth = NameBoxWidth(txtName_->fontMetrics(), MaxHighScoreNameLength);
    txtName_->setMinimumWidth(boxWidth);
    txtQuote_->setMinimumWidth(boxWidth);
    for (QLineEdit* box : {txtName_, txtQuote_}) box->installEventFilter(this);

    cmdOK_ = MakeButton(QStringLiteral("OK"), "cmdOK", this);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &NewHighScoreDlg::onOkClicked);

    auto* fields = new QGridLayout;
    fields->addWidget(RightAlignedLabel(QStringLiteral("Name:"), "lblName", this), 0, 0);
    fields->addWidget(txtName_, 0, 1);
    fields->addWidget(RightAlignedLabel(QStringLiteral("Quote:"), "lblQuote", this), 1, 0);
    fields->addWidget(txtQuote_, 1, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The explanation wraps to the width of the fields below it.
    lblInfo->setFixedWidth(fields->sizeHint().width());

    const HighScoreTable& t = session.highScores;
    const int player = t.HighScorePlayer == 2 ? 2 : 1;
    if (session.players.PlayerCount < 2) {
        setWindowTitle(Caption);
        txtName_->setText(io.ReadStringSetting(settings::Defaults, settings::DefaultHighScoreName,
                                               QString::fromStdString(session.players.PlayerName[1]),
                                               MaxHighScoreNameLength));
    } else {
        const QString playerName = QString::fromStdString(session.players.PlayerName[player]);
        setWindowTitle(playerName + QStringLiteral(" - ") + Caption);
        txtName_->setText(playerName);
    }
}

QString NewHighScoreDlg::name() const { return txtName_->text(); }
QString NewHighScoreDlg::quote() const { return txtQuote_->text(); }

void NewHighScoreDlg::reject() { onOkClicked(); }

bool NewHighScoreDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtName_) onTextBoxFocusLost(txtName_);
        if (watched == txtQuote_) onTextBoxFocusLost(txtQuote_);
    }
    return QDialog::eventFilter(watched, event);
}

void NewHighScoreDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
    // The offered name is selected: typing replaces it, Enter keeps it.
    txtName_->setFocus(Qt::OtherFocusReason);
    txtName_->selectAll();
}

void NewHighScoreDlg::onTextBoxFocusLost(QLineEdit* box) {
    const QString trimmed = TrimSpaces(box->text());
    if (trimmed != box->text()) box->setText(trimmed);
    if (IsLightBlueWord(trimmed)) TurnLightBlue(*this);
}

void NewHighScoreDlg::onOkClicked() {
    // Enter presses OK without leaving the box, so a name of spaces alone
    // can still be here; it counts as no name.
    if (TrimSpaces(txtName_->text()).isEmpty()) txtName_->setText(QStringLiteral("(Anonymous)"));
    accept();
}

}  // namespace quarrion
