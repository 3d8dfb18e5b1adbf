// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the benchmarks that draw need: one GUI application for the whole
// run (text needs it), offscreen unless told otherwise.
#pragma once

#include <QGuiApplication>

namespace quarrion::bench {

inline QGuiApplication& EnsureGuiApp() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quarrion-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

}  // namespace quarrion::bench
