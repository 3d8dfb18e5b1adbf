// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The languages the desktop asks for, in the order gettext reads them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace quarrion {

// Reads one environment variable; empty when it is not set.
using EnvironmentReader = std::function<QString(const char* name)>;

// The process's own environment.
QString ReadEnvironment(const char* name);

// The languages wanted, best first, each as "de_DE" then "de" (no encoding
// or modifier): LANGUAGE's colon-separated list, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set. Unlike gettext, LANGUAGE counts under
// the plain "C" locale too, so that LANGUAGE=de alone asks for German.
// Empty when nothing asks for a language other than the built-in English
// ("C", "POSIX" and unset variables).
QStringList DesktopLanguages(const EnvironmentReader& read = ReadEnvironment);

}  // namespace quarrion
