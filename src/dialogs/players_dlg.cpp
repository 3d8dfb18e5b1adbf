#include "dialogs/players_dlg.h"
#include "dialogs/dialog_helpers.h"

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
#include "dialogs/high_score_dialogs.h"
#include "dialogs/setup_dialogs.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "persist/number_field.h"
#include "persist/settings_keys.h"
#include "platform/text_helpers.h"
#include "platform/prompts.h"
#include "render/game_screen.h"

namespace quarrion {

QString PlayerNamesProblem(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) return QStringLiteral("Please provide names for both players.");
    if (first.compare(second, Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Please choose a different name for each player.");
    }
    return {};
}

PlayersDlg::PlayersDlg(Session& session, IOFunctions& io, Prompts& prompts, GameScreen& screen, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()), session_(session), io_(io), prompts_(prompts), screen_(screen) {
    setObjectName(QStringLiteral("PlayersDlg"));
    setWindowTitle(QStringLiteral("Players"));
    const Players& pl = session_.players;

    auto* fraNames = new QGroupBox(QStringLiteral("Player names"), this);
    fraNames->setObjectName(QStringLiteral("fraNames"));
    auto* names = new QGridLayout(fraNames);
    const char* captions[] = {"First player:", "Second player:"};
    const char* tips[] = {"Name of first player", "Name of second player"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QLatin1String(captions[i]), fraNames);
        label->setObjectName(IndexedName("lblPlayer", i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtPlayer_[i] = new QLineEdit(fraNames);
        txtPlayer_[i]->setObjectName(IndexedName("txtPlayer", i));
        txtPlayer_[i]->setMaxLength(MaxPlayerNameLength);
        txtPlayer_[i]->setToolTip(QLatin1String(tips[i]));
        txtPlayer_[i]->setText(QString::fromStdString(pl.PlayerName[i + 1]));
        txtPlayer_[i]->installEventFilter(this);
        label->setBuddy(txtPlayer_[i]);
        names->addWidget(label, i, 0);
        names->addWidget(txtPlayer_[i], i, 1);
    }
    for (QLineEdit* box : txtPlayer_) box->setMinimumWidth(NameBoxWidth(box->fontMetrics(), MaxPlayerNameLength));
    names->setColumnStretch(1, 1);

    auto* fraPositions = new QGroupBox(QStringLiteral("Player positions"), this);
    fraPositions->setObjectName(QStringLiteral("fraPositions"));
    auto* positions = new QVBoxLayout(fraPositions);
    const char* options[] = {"First player on left, second player on right",
                             "Second player on left, first player on right"};
    for (int i = 0; i < 2; ++i) {
        optPosition_[i] = new QRadioButton(QLatin1String(options[i]), fraPositions);
        optPosition_[i]->setObjectName(IndexedName("optPosition", i));
        positions->addWidget(optPosition_[i]);
    }
    optPosition_[pl.LeftPlayer == 2 ? 1 : 0]->setChecked(true);

    auto* cmdOk = MakeButton(QStringLiteral("OK"), "cmdOK", this);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &PlayersDlg::onOkClicked);
    auto* cmdCancel = MakeButton(QStringLiteral("Cancel"), "cmdCancel", this);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraNames);
    layout->addWidget(fraPositions);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool PlayersDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* box : txtPlayer_) {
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
    for (QLineEdit* box : txtPlayer_) onNameLostFocus(*box);
    const QString problem = PlayerNamesProblem(txtPlayer_[0]->text(), txtPlayer_[1]->text());
    if (!problem.isEmpty()) {
        prompts_.MessageBox(problem, AppTitle, PromptIcon::Warning, PromptButtons::Ok);
        // The box to put right: an empty one, else the second name.
        txtPlayer_[txtPlayer_[0]->text().isEmpty() ? 0 : 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    Players& pl = session_.players;
    const bool reversed = optPosition_[1]->isChecked();
    {
        const SettingsBatch batch(io_.store());
        for (int i = 0; i < 2; ++i) {
            pl.PlayerName[i + 1] = txtPlayer_[i]->text().toStdString();
            io_.WriteSetting(settings::Players, settings::PlayerName(i + 1), txtPlayer_[i]->text());
        }
        io_.WriteSetting(settings::Players, settings::Reversed, BooleanText(reversed));
    }
    SetPlayerSides(session_, reversed);
    screen_.CalculateLayout();
    screen_.RedrawScreen();
    accept();
}

}  // namespace quarrion
