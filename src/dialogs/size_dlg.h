// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Chooses the board size, with a scaled grid as a preview. OK stores a
// changed size and restarts a running or paused game in its mode; an ended
// game's wells then show empty at the new size.
#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>

#include "control/setup_dialogs.h"

class QColor;
class QComboBox;
class QLabel;
class QPalette;
class QPushButton;

namespace quarrion {

class Prompts;

// The preview's drawing area in pixels, inside its border.
constexpr QSize SizePreviewArea(200, 220);

// Where the preview puts a grid of cols x rows cells: the largest whole
// cell that leaves 4 pixels on every side, centred.
struct PreviewGrid {
    int cell = 0;
    int x0 = 0, y0 = 0;
    int width = 0, height = 0;
};
PreviewGrid SizePreviewGrid(QSize area, int cols, int rows);

// The colour around the preview's grid: halfway between the two edge
// colours of the sunken frame, so that all four edges show against it.
QColor SizePreviewWorkspace(const QPalette& colours);

// The preview picture: the grid in the text colour on the window colour,
// on the workspace colour around it.
QImage PaintSizePreview(QSize area, int cols, int rows, const QPalette& colours);

class SizeDlg final : public QDialog {
    Q_OBJECT
public:
    // Starts from the game's size; asks prompts about refused entries.
    SizeDlg(const Session& session, Prompts& prompts, QWidget* owner = nullptr);
    ~SizeDlg() override;

    // Redraws the preview from the two boxes; a box that does not hold a
    // size in range leaves the last picture.
    void DrawSizePreview();
    // Tidies the box's text into a whole number in minimum..maximum, or
    // says "Please enter a number." and gives the box the focus back.
    bool CheckNumberField(QComboBox& field, int minimum, int maximum);
    // What OK took (after the dialog was accepted).
    const SizeAnswer& answer() const { return answer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    void onOkClicked();

    Prompts& prompts_;
    SizeAnswer answer_;
    QLabel* preview_ = nullptr;
    QComboBox* rowsBox_ = nullptr;
    QComboBox* columnsBox_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool checking_ = false;  // a check's message box moves the focus too
    // A click on the other box moved the focus out of a box whose text was
    // refused: the click itself must not reach that box.
    bool dropClick_ = false;
};

}  // namespace quarrion
