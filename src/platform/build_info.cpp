// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/build_info.h"

namespace quarrion {

QString WebAddress() { return QStringLiteral(QUARRION_WEB_ADDRESS); }

QString BuildVersion() { return QStringLiteral(QUARRION_VERSION); }

}  // namespace quarrion
