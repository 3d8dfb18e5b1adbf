// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Tests that need a QApplication (widgets, fonts, sounds) call EnsureApp()
// first; the one application lives until the test program ends.
#pragma once

class QApplication;

namespace quarrion::test {
QApplication& EnsureApp();
}
