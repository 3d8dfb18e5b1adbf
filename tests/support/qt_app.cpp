// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "qt_app.h"

#include <QApplication>

namespace quarrion::test {

QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "quarrion-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
    return *app;
}

}  // namespace quarrion::test
