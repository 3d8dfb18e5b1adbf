// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Answers message boxes and input boxes from a script and records them.
#pragma once

#include <QList>
#include <deque>
#include <functional>

#include "platform/prompts.h"

namespace quarrion::test {

struct RecordedPrompt {
    QString text;
    QString title;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    bool input = false;
};

class FakePrompts final : public Prompts {
public:
    PromptAnswer MessageBox(const QString& text, const QString& title, PromptIcon icon,
                            PromptButtons buttons) override {
        shown.append({text, title, icon, buttons, false});
        if (whileShown) whileShown();
        if (answers.empty()) return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
        const PromptAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString&) override {
        shown.append({prompt, title, PromptIcon::None, PromptButtons::OkCancel, true});
        if (whileShown) whileShown();
        std::optional<QString> answer;
        if (!inputs.empty()) {
            answer.swap(inputs.front());
            inputs.pop_front();
        }
        return answer;
    }

    QList<RecordedPrompt> shown;
    std::deque<PromptAnswer> answers;               // default: Yes / Ok
    std::deque<std::optional<QString>> inputs;      // default: cancelled
    // Runs while a message or input box is up, as what happens meanwhile on the
    // event loop of a real one.
    std::function<void()> whileShown;
};

}  // namespace quarrion::test
