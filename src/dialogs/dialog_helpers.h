// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the game's dialogs have in common: their frame, their place on the
// screen, names of controls in arrays, and a few ready-made controls.
#pragma once

#include <QString>
#include <Qt>

#include "records/statistics.h"

class QBoxLayout;
class QDialog;
class QFontMetrics;
class QLabel;
class QPushButton;
class QWidget;

class QKeyEvent;

namespace quarrion {

// A fixed dialog with a title, no minimise, maximise or help box; with a
// close box unless closeBox is false.
Qt::WindowFlags FixedDialogFlags(bool closeBox = true);
// Centres a dialog on its owner's window; without an owner it stays put.
void CentreOnOwner(QWidget& dialog);
// The name of a control of a control array: "cmbControl(3)".
QString IndexedName(const char* name, int index);
QLabel* RightAlignedLabel(const QString& text, const char* objectName, QWidget* parent);
QPushButton* MakeButton(const QString& caption, const char* objectName, QWidget* parent);
// A row at the foot of the layout with a "Close" button on the right, the
// dialog's default, which closes it.
void AddCloseRow(QDialog& dialog, QBoxLayout& layout);
// "Level game", "Practise" or "Demo", in the player's language.
QString KindCaption(GameKind kind);
// Wide enough for maxLength of the widest letters, with the box's frame.
int NameBoxWidth(const QFontMetrics& metrics, int maxLength);
// The colour the secret word gives a dialog until it closes.
void TurnLightBlue(QWidget& dialog);

// One physical key, the same for its press and its release whatever the
// modifiers made of it in between.
int64_t KeyIdentity(const QKeyEvent& event);

}  // namespace quarrion
