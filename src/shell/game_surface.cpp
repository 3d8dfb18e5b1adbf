// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/game_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/key_codes.h"
#include "render/renderer.h"
#include "shell/main_form.h"

namespace quarrion {

GameSurface::GameSurface(MainForm& form, Renderer& renderer) : QWidget(&form), form_(form), renderer_(renderer) {
    setObjectName(QStringLiteral("picGame"));
    setAccessibleName(QStringLiteral("Playing field"));
    setFocusPolicy(Qt::StrongFocus);
    // The whole surface is painted from the image: no background fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void GameSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = (shown_ ? *shown_ : renderer_).windowImage();
    for (const QRect& r : event->region()) {
        painter.fillRect(r, Qt::black);  // beyond the image while a resize is under way
        painter.drawImage(r.topLeft(), image, r);
    }
    lastPainted_ = event->region();
}

void GameSurface::Show(const Renderer* renderer) {
    shown_ = renderer;
    update();
}

void GameSurface::keyPressEvent(QKeyEvent* event) {
    form_.SurfaceKey(*event);
}

void GameSurface::keyReleaseEvent(QKeyEvent* event) {
    form_.SurfaceKey(*event);
    QWidget::keyReleaseEvent(event);
}

bool GameSurface::focusNextPrevChild(bool) {
    return false;  // Tab and Shift+Tab are game keys here, never a move of the focus
}

void GameSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        form_.PopUpOptionsMenu(event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void GameSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    form_.SurfaceResized();
}

}  // namespace quarrion
