// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/size_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "control/game_controller.h"
#include "dialogs/dialog_helpers.h"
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

QColor SizePreviewWorkspace(const QPalette& colours) {
    // A sunken frame draws its top and left edges in the shadow colour and
    // the others in the light one; either of them as the background would
    // hide two edges.
    const QColor shadow = colours.color(QPalette::Active, QPalette::Dark);
    const QColor light = colours.color(QPalette::Active, QPalette::Light);
    return QColor((shadow.red() + light.red()) / 2, (shadow.green() + light.green()) / 2,
                  (shadow.blue() + light.blue()) / 2);
}

QImage PaintSizePreview(QSize area, int cols, int rows, const QPalette& colours) {
    QImage picture(area, QImage::Format_RGB32);
    picture.fill(SizePreviewWorkspace(colours));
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

SizeDlg::SizeDlg(const Session& session, Prompts& prompts, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()), prompts_(prompts), answer_(CurrentSize(session)) {
    setObjectName(QStringLiteral("SizeDlg"));
    setWindowTitle(QCoreApplication::translate("quarrion::SizeDlg", "Game Size"));

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("picPreview"));
    preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview_->setFixedSize(SizePreviewArea + QSize(2, 2) * preview_->frameWidth());
    preview_->setAccessibleName(QCoreApplication::translate("quarrion::SizeDlg", "Preview"));

    rowsBox_ = NumberBox("cmbRows", MinBoardRows, MaxBoardRows, answer_.rows, this);
    columnsBox_ = NumberBox("cmbCols", MinBoardCols, MaxBoardCols, answer_.cols, this);
    for (QComboBox* box : {rowsBox_, columnsBox_}) {
        connect(box, &QComboBox::activated, this, &SizeDlg::DrawSizePreview);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    connect(qApp, &QApplication::focusChanged, this, &SizeDlg::onFocusChanged);

    auto* okButton = MakeButton(QCoreApplication::translate("quarrion::SizeDlg", "OK"), "cmdOK", this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &SizeDlg::onOkClicked);
    cancelButton_ = MakeButton(QCoreApplication::translate("quarrion::SizeDlg", "Cancel"), "cmdCancel", this);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // A click on OK or Cancel leaves the focus in its box: Cancel then goes
    // without checking what was typed, and OK checks it once.
    for (QPushButton* button : {okButton, cancelButton_}) button->setFocusPolicy(Qt::TabFocus);

    auto* fields = new QGridLayout;
    QLabel* rowsLabel = RightAlignedLabel(QCoreApplication::translate("quarrion::SizeDlg", "Rows:"), "lblRows", this);
    rowsLabel->setBuddy(rowsBox_);
    QLabel* columnsLabel =
        RightAlignedLabel(QCoreApplication::translate("quarrion::SizeDlg", "Columns:"), "lblCols", this);
    columnsLabel->setBuddy(columnsBox_);
    fields->addWidget(rowsLabel, 0, 0);
    fields->addWidget(rowsBox_, 0, 1);
    fields->addWidget(columnsLabel, 1, 0);
    fields->addWidget(columnsBox_, 1, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    DrawSizePreview();
}

SizeDlg::~SizeDlg() {
    // Closing the dialog moves the focus once more and may activate a box;
    // by then there is no SizeDlg left to check it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    for (QComboBox* box : {rowsBox_, columnsBox_}) box->disconnect(this);
}

void SizeDlg::DrawSizePreview() {
    const std::optional<int> cols = BoxNumber(*columnsBox_), rows = BoxNumber(*rowsBox_);
    if (!cols || !rows || *cols < MinBoardCols || *cols > MaxBoardCols || *rows < MinBoardRows ||
        *rows > MaxBoardRows) {
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(PaintSizePreview(SizePreviewArea, *cols, *rows, preview_->palette())));
    preview_->setAccessibleDescription(QStringLiteral("%1 columns by %2 rows").arg(*cols).arg(*rows));
}

bool SizeDlg::CheckNumberField(QComboBox& field, int minimum, int maximum) {
    const bool wasChecking = std::exchange(checking_, true);
    const NumberFieldResult result = quarrion::CheckNumberField(field.currentText(), minimum, maximum);
    if (result.lightBlueWord) TurnLightBlue(*this);
    if (field.currentText() != result.text) field.setEditText(result.text);
    if (!result.accepted) {
        prompts_.MessageBox(tr("Please enter a number."), AppTitle, PromptIcon::Warning, PromptButtons::Ok);
        field.setFocus(Qt::OtherFocusReason);
    }
    checking_ = wasChecking;
    return result.accepted;
}

void SizeDlg::onFocusChanged(QWidget* old, QWidget* now) {
    // Only a move to another control of this dialog checks the box left:
    // not a switch to another window, nor Cancel.
    if (checking_ || !old || !now || now == cancelButton_ || !isAncestorOf(now)) return;
    // A click moves the focus before the clicked control sees the click.
    // Read now: the message box of a refusal takes clicks of its own.
    const bool byClick = QGuiApplication::mouseButtons() != Qt::NoButton;
    for (auto [box, minimum, maximum] : {std::tuple{columnsBox_, MinBoardCols, MaxBoardCols},
                                         std::tuple{rowsBox_, MinBoardRows, MaxBoardRows}}) {
        const bool left = (old == box || box->isAncestorOf(old)) && now != box && !box->isAncestorOf(now);
        if (!left) continue;
        if (CheckNumberField(*box, minimum, maximum)) {
            DrawSizePreview();
        } else if (byClick) {
            // The click is delivered right after this returns; whatever
            // else held a button down, nothing is dropped later on.
            dropClick_ = true;
            QTimer::singleShot(0, this, [this] { dropClick_ = false; });
        }
    }
}

bool SizeDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only the two boxes take the focus on a click, so only a click on one
    // of them can follow a refusal; it would open the list or move the
    // cursor of the box the focus was just taken back from.
    const QEvent::Type type = event->type();
    if (dropClick_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        dropClick_ = false;
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SizeDlg::onOkClicked() {
    // Enter presses OK without leaving the box, so its text may be unchecked.
    if (!CheckNumberField(*columnsBox_, MinBoardCols, MaxBoardCols)) return;
    if (!CheckNumberField(*rowsBox_, MinBoardRows, MaxBoardRows)) return;
    answer_ = {BoxNumber(*columnsBox_).value_or(answer_.cols), BoxNumber(*rowsBox_).value_or(answer_.rows)};
    accept();
}

void SizeDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

}  // namespace quarrion
