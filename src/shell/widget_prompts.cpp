// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/widget_prompts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace quarrion {

// Runs a modal QMessageBox parented to owner_. It turns the platform's icon and button choices
// into Qt's, then turns the clicked standard button back into a PromptAnswer.
PromptAnswer WidgetPrompts::MessageBox(const QString& text, const QString& title, PromptIcon icon,
                                       PromptButtons buttons) {
    QMessageBox box(owner_);
    box.setWindowTitle(title);
    box.setText(text);
    // Plain text keeps a message that contains angle brackets from being taken for rich text.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    case PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case PromptIcon::None: break;
    }
    switch (buttons) {
    case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default, so pressing Enter answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    // This covers Ok and any other result, such as a box closed without a button. It counts as No
    // for a Yes/No question and as Ok otherwise.
    default: return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Ok;
    }
}

std::optional<QString> WidgetPrompts::InputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(owner_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancelled dialog gives no value, so accepting an empty text stays distinct from
    // cancelling.
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace quarrion
