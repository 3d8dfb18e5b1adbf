#include "dialogs/size_dlg.h"
#include "dialogs/dialog_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "control/game_controller.h"
#include "dialogs/high_score_dialogs.h"
#include "dialogs/setup_dialogs.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "persist/number_field.h"
#include "persist/settings_keys.h"
#include "platform/prompts.h"

namespace quarrion {

namespace {

// The whole number a box holds, if it reads as one.
std::optional<int> BoxNumber(const QComboBox& box) {
    double value = 0;
    if (!ParseNumber(box.currentText(), value) || std::abs(value) > 1e9) return std::nullopt;
    return static_cast<int>(std::nearbyint(value));
}

QComboBox* NumberBox(const char* objectName, int first, int last, int selected, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // what is typed counts, not what it might complete to
    for (int n = first; n <= last; ++n) box->addItem(QString::number(n));
    box->setCurrentIndex(std::clamp(selected, first, last) - first);
    return box;
}


}  // namespace

PreviewGrid SizePreviewGrid(QSize area, int cols, int rows) {
    PreviewGrid g;
    if (cols <= 0 || rows <= 0) return g;
    g.cell = std::max(0, std::min((area.width() - 8) / cols, (area.height() - 8) / rows));
    g.width = g.cell * cols;
    g.height = g.cell * rows;
    g.x0 = (area.width() - g.width) / 2;
    g.y0 = (area.height() - g.height) / 2;
    return g;
}

QImage PaintSizePreview(QSize area, int cols, int rows, const QPalette& colours) {
    QImage picture(area, QImage::Format_RGB32);
    picture.fill(colours.color(QPalette::Active, QPalette::Dark));
    const PreviewGrid g = SizePreviewGrid(area, cols, rows);
    QPainter painter(&picture);
    // Corner to corner inclusive, as the lines below are drawn.
    painter.fillRect(g.x0, g.y0, g.width + 1, g.height + 1, colours.color(QPalette::Active, QPalette::Base));
    painter.setPen(colours.color(QPalette::Active, QPalette::Text));
    painter.drawRect(g.x0, g.y0, g.width, g.height);
    for (int i = 1; i < cols; ++i) {
        const int x = g.x0 + i * g.cell;
        painter.drawLine(x, g.y0, x, g.y0 + g.height);
    }
    for (int i = 1; i < rows; ++i) {
        const int y = g.y0 + i * g.cell;
        painter.drawLine(g.x0, y, g.x0 + g.width, y);
    }
    return picture;
}

SizeDlg::SizeDlg(Session& session, IOFunctions& io, Prompts& prompts, GameController& controller, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()), session_(session), io_(io), prompts_(prompts), controller_(controller) {
    setObjectName(QStringLiteral("SizeDlg"));
    setWindowTitle(QStringLiteral("Game Size"));

    picPreview_ = new QLabel(this);
    picPreview_->setObjectName(QStringLiteral("picPreview"));
    picPreview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picPreview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picPreview_->setFixedSize(SizePreviewArea + QSize(2, 2) * picPreview_->frameWidth());
    picPreview_->setAccessibleName(QStringLiteral("Preview"));

    cmbRows_ = NumberBox("cmbRows", MinBoardRows, MaxBoardRows, session_.options.BoardRows, this);
    cmbCols_ = NumberBox("cmbCols", MinBoardCols, MaxBoardCols, session_.options.BoardCols, this);
    for (QComboBox* box : {cmbRows_, cmbCols_}) {
        connect(box, &QComboBox::activated, this, &SizeDlg::DrawSizePreview);
    }
    connect(qApp, &QApplication::focusChanged, this, &SizeDlg::onFocusChanged);

    auto* cmdOk = MakeButton(QStringLiteral("OK"), "cmdOK", this);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &SizeDlg::onOkClicked);
    cmdCancel_ = MakeButton(QStringLiteral("Cancel"), "cmdCancel", this);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // A click on OK or Cancel leaves the focus in its box: Cancel then goes
    // without checking what was typed, and OK checks it once.
    for (QPushButton* button : {cmdOk, cmdCancel_}) button->setFocusPolicy(Qt::TabFocus);

    auto* fields = new QGridLayout;
    QLabel* lblRows = RightAlignedLabel(QStringLiteral("Rows:"), "lblRows", this);
    lblRows->setBuddy(cmbRows_);
    QLabel* lblCols = RightAlignedLabel(QStringLiteral("Columns:"), "lblCols", this);
    lblCols->setBuddy(cmbCols_);
    fields->addWidget(lblRows, 0, 0);
    fields->addWidget(cmbRows_, 0, 1);
    fields->addWidget(lblCols, 1, 0);
    fields->addWidget(cmbCols_, 1, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picPreview_, 0, Qt::AlignHCenter);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    DrawSizePreview();
}

SizeDlg::~SizeDlg() {
    // Closing the dialog moves the focus once more and may activate a box;
    // by then there is no SizeDlg left to check it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    for (QComboBox* box : {cmbRows_, cmbCols_}) box->disconnect(this);
}

void SizeDlg::DrawSizePreview() {
    const std::optional<int> cols = BoxNumber(*cmbCols_), rows = BoxNumber(*cmbRows_);
    if (!cols || !rows || *cols < MinBoardCols || *cols > MaxBoardCols || *rows < MinBoardRows ||
        *rows > MaxBoardRows) {
        return;
    }
    picPreview_->setPixmap(QPixmap::fromImage(PaintSizePreview(SizePreviewArea, *cols, *rows, picPreview_->palette())));
    picPreview_->setAccessibleDescription(QStringLiteral("%1 columns by %2 rows").arg(*cols).arg(*rows));
}

bool SizeDlg::CheckNumberField(QComboBox& field, int minimum, int maximum) {
    const bool wasChecking = std::exchange(checking_, true);
    const NumberFieldResult result = quarrion::CheckNumberField(field.currentText(), minimum, maximum);
    if (result.lightBlueWord) TurnLightBlue(*this);
    if (field.currentText() != result.text) field.setEditText(result.text);
    if (!result.accepted) {
        prompts_.MessageBox(QStringLiteral("Please enter a number."), AppTitle, PromptIcon::Warning,
                            PromptButtons::Ok);
        field.setFocus(Qt::OtherFocusReason);
    }
    checking_ = wasChecking;
    return result.accepted;
}

void SizeDlg::onFocusChanged(QWidget* old, QWidget* now) {
    // Only a move to another control of this dialog checks the box left:
    // not a switch to another window, nor Cancel.
    if (checking_ || !old || !now || now == cmdCancel_ || !isAncestorOf(now)) return;
    for (auto [box, minimum, maximum] : {std::tuple{cmbCols_, MinBoardCols, MaxBoardCols},
                                         std::tuple{cmbRows_, MinBoardRows, MaxBoardRows}}) {
        const bool left = (old == box || box->isAncestorOf(old)) && now != box && !box->isAncestorOf(now);
        if (left && CheckNumberField(*box, minimum, maximum)) DrawSizePreview();
    }
}

void SizeDlg::onOkClicked() {
    // Enter presses OK without leaving the box, so its text may be unchecked.
    if (!CheckNumberField(*cmbCols_, MinBoardCols, MaxBoardCols)) return;
    if (!CheckNumberField(*cmbRows_, MinBoardRows, MaxBoardRows)) return;
    const int cols = BoxNumber(*cmbCols_).value_or(session_.options.BoardCols);
    const int rows = BoxNumber(*cmbRows_).value_or(session_.options.BoardRows);
    Options& o = session_.options;
    if (cols != o.BoardCols || rows != o.BoardRows) {
        o.BoardCols = cols;
        o.BoardRows = rows;
        {
            const SettingsBatch batch(io_.store());
            io_.WriteSetting(settings::Settings, settings::Columns, QString::number(cols));
            io_.WriteSetting(settings::Settings, settings::Rows, QString::number(rows));
        }
        if (GameInProgress(session_.GameState)) controller_.NewGame(FirstLevelOfMode(session_.players.PlayerLevel[1]));
    }
    accept();
}

void SizeDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

}  // namespace quarrion
