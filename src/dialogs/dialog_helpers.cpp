// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/dialog_helpers.h"

#include <QBoxLayout>
#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace quarrion {

// CustomizeWindowHint turns off the default title-bar buttons, so only the title, and the close
// box if asked for, remain.
Qt::WindowFlags FixedDialogFlags(bool closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

// The middle of the dialog's frame is placed on the middle of the owner's top-level frame. The
// position is not limited to the screen.
void CentreOnOwner(QWidget& dialog) {
    const QWidget* owner = dialog.parentWidget();
    if (!owner) return;
    const QRect area = owner->window()->frameGeometry();
    dialog.move(area.center() - QPoint(dialog.frameGeometry().width() / 2, dialog.frameGeometry().height() / 2));
}

QString IndexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// QT_TRANSLATE_NOOP only marks these words for the translation tools. At run time, translate looks
// up KindName's English text, so that text must match these exactly.
QString KindCaption(GameKind kind) {
    // The record layer names the kinds in English; these are the same words.
    static_cast<void>(QT_TRANSLATE_NOOP("GameKind", "Level game"));
    static_cast<void>(QT_TRANSLATE_NOOP("GameKind", "Practise"));
    static_cast<void>(QT_TRANSLATE_NOOP("GameKind", "Demo"));
    return QCoreApplication::translate("GameKind", KindName(kind));
}

QLabel* RightAlignedLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* MakeButton(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// For example, with a maxLength of 10 the width is ten W widths, plus two average characters, plus
// 8 pixels for the frame.
int NameBoxWidth(const QFontMetrics& metrics, int maxLength) {
    return metrics.horizontalAdvance(QString(maxLength, QLatin1Char('W'))) + 2 * metrics.averageCharWidth() + 8;
}

void TurnLightBlue(QWidget& dialog) {
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF));
    dialog.setPalette(colours);
    dialog.setAutoFillBackground(true);
}

// Bit 32 marks a scan code, so a scan code can never equal a Qt key code. For example, scan code
// 30 becomes 4294967326. When the platform gives no scan code (0), the Qt key is used instead.
int64_t KeyIdentity(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) return (int64_t{1} << 32) | event.nativeScanCode();
    return event.key();
}

// The Close button calls reject, so pressing it ends the dialog the same way Escape does.
void AddCloseRow(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = MakeButton(QCoreApplication::translate("DialogHelpers", "Close"), "cmdClose", &dialog);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons->addWidget(close);
    layout.addLayout(buttons);
}

}  // namespace quarrion
