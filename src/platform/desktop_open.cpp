// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/desktop_open.h"

#include <QDesktopServices>

namespace quarrion {

bool SystemDesktopOpener::Open(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace quarrion
