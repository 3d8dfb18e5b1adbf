// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The central widget: shows the renderer's persistent image, repainting
// only what changed, and hands its keys to the main window.
#pragma once

#include <QWidget>

namespace quarrion {

class MainForm;
class Renderer;

class GameSurface final : public QWidget {
public:
    GameSurface(MainForm& form, Renderer& renderer);

    // Shows another renderer's image (a replay's); null: the game's again.
    void Show(const Renderer* renderer);
    // Repaints the window pixels that show a region of an image made at
    // the given device pixel ratio.
    void UpdateImageRegion(const QRegion& deviceRegion, double ratio);

    // The region repainted by the last paint event, for tests.
    const QRegion& lastPainted() const { return lastPainted_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    MainForm& form_;
    Renderer& renderer_;
    const Renderer* shown_ = nullptr;
    QRegion lastPainted_;
    bool ratioCheckQueued_ = false;
};

}  // namespace quarrion
