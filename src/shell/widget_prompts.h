// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Message boxes and the input box as Qt dialogs over the main window.
#pragma once

#include "platform/prompts.h"

class QWidget;

namespace quarrion {

class WidgetPrompts final : public Prompts {
public:
    // Over owner, once it is given; centred on the screen before.
    explicit WidgetPrompts(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    PromptAnswer MessageBox(const QString& text, const QString& title, PromptIcon icon,
                            PromptButtons buttons) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;

private:
    QWidget* owner_;
};

}  // namespace quarrion
