// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Records what the game asks the desktop to open and answers from a script,
// at once or, like a launcher that gives up after a while, later.
#pragma once

#include <QList>
#include <QUrl>
#include <deque>

#include "platform/desktop_open.h"

namespace quarrion::test {

class FakeDesktopOpener final : public DesktopOpener {
public:
    void Open(const QUrl& url, Done done) override {
        opened.append(url);
        if (answerLater) {
            waiting.push_back(std::move(done));
            return;
        }
        bool answer = true;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        done(answer);
    }

    // Answers the oldest request still waiting.
    void AnswerLate(bool shown) {
        const Done done = std::move(waiting.front());
        waiting.pop_front();
        done(shown);
    }

    QList<QUrl> opened;
    std::deque<bool> answers;  // default: the desktop shows it
    bool answerLater = false;  // keep the requests in `waiting` for AnswerLate
    std::deque<Done> waiting;
};

}  // namespace quarrion::test
