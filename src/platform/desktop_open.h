// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Opens a document or a web address with the desktop's default handler.
#pragma once

#include <QUrl>

namespace quarrion {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // True when the desktop accepted the request; false when no handler
    // could be started for it.
    virtual bool Open(const QUrl& url) = 0;
};

// The desktop's own handlers, through QDesktopServices.
class SystemDesktopOpener final : public DesktopOpener {
public:
    bool Open(const QUrl& url) override;
};

}  // namespace quarrion
