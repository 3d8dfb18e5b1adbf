// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Records what the game asks the desktop to open and answers from a script.
#pragma once

#include <QList>
#include <QUrl>
#include <deque>

#include "platform/desktop_open.h"

namespace quarrion::test {

class FakeDesktopOpener final : public DesktopOpener {
public:
    bool Open(const QUrl& url) override {
        opened.append(url);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QList<QUrl> opened;
    std::deque<bool> answers;  // default: the desktop accepts
};

}  // namespace quarrion::test
