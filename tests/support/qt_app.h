// Tests that need a QApplication (widgets, fonts, sounds) call EnsureApp()
// first; the one application lives until the test program ends.
#pragma once

class QApplication;

namespace quarrion::test {
QApplication& EnsureApp();
}
