// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Message boxes and the input box, titled with the application title.
#pragma once

#include <QString>
#include <optional>

namespace quarrion {

inline const QString AppTitle = QStringLiteral("Quarrion");

enum class PromptIcon { None, Information, Warning, Question, Critical };
enum class PromptButtons { Ok, YesNo, OkCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual PromptAnswer MessageBox(const QString& text, const QString& title, PromptIcon icon,
                                    PromptButtons buttons) = 0;
    // The typed text, or nothing when the player cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
};

}  // namespace quarrion
