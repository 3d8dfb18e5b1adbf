// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What widget tests share: finding controls by their names, showing a
// dialog as the active window, checks of a dialog's layout, screenshots.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTest>

namespace quarrion::test {

template <typename T>
T* Child(const QWidget& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// A control of a control array: Child<QComboBox>(dialog, "cmbControl", 3).
template <typename T>
T* Child(const QWidget& parent, const char* name, int index) {
    return Child<T>(parent, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

// Shows the dialog as the active window, so that the focus moves as it would.
inline void ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The widgets learn of it a little after the window system.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
}

// Saves what a dialog looks like when QUARRION_SCREENSHOT_DIR names a folder.
inline void SaveScreenshot(QWidget& dialog, const QString& name) {
    const QString dir = qEnvironmentVariable("QUARRION_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(dialog.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Every visible label, button and frame lies inside the dialog and has the
// room its text needs.
inline void ExpectNothingClipped(const QWidget& dialog) {
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || w->isWindow()) continue;
        const std::string name = w->objectName().toStdString();
        const QRect inDialog(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        EXPECT_TRUE(dialog.rect().contains(inDialog)) << name;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
            const QSize needed = label->sizeHint();
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
            } else {
                EXPECT_GE(label->width(), needed.width()) << name;
                EXPECT_GE(label->height(), needed.height()) << name;
            }
        }
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name;
        }
    }
}

// A fixed size without minimise and maximise boxes.
inline void ExpectFixedDialog(const QDialog& dialog) {
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

// Edges of a control in the dialog's coordinates, to see controls line up.
inline int RightEdge(const QWidget& dialog, const QWidget* w) {
    return w->mapTo(&dialog, QPoint(w->width(), 0)).x();
}
inline int LeftEdge(const QWidget& dialog, const QWidget* w) { return w->mapTo(&dialog, QPoint(0, 0)).x(); }

}  // namespace quarrion::test
