// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/game_surface.h"

#include <QCoreApplication>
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
    setAccessibleName(QCoreApplication::translate("GameSurface", "Playing field"));
    setFocusPolicy(Qt::StrongFocus);
    // The whole surface is painted from the image: no background fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

namespace {

// The rectangle scaled by factor, grown to whole pixels on every side.
QRect ScaledOut(const QRect& r, qreal factor) {
    return QRectF(r.x() * factor, r.y() * factor, r.width() * factor, r.height() * factor).toAlignedRect();
}

}  // namespace

void GameSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The renderer whose image is on show: the game's, or a replay's.
    const Renderer& shown = shown_ ? *shown_ : renderer_;
    const QImage& image = shown.windowImage();
    // The image is made in device pixels: undoing the painter's scale puts
    // it on the screen pixel for pixel, never scaled.
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1.0) painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    for (const QRect& r : event->region()) {
        const QRect device = ratio == 1.0 ? r : ScaledOut(r, ratio);
        painter.fillRect(device, Qt::black);  // beyond the image while a resize is under way
        painter.drawImage(device.topLeft(), image, device);
    }
    lastPainted_ = event->region();
    // A scale that changed without a resize (a screen's setting) is caught
    // here at the latest; the new image follows.
    if (shown.metrics().ratio != ratio && !ratioCheckQueued_) {
        ratioCheckQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                ratioCheckQueued_ = false;
                form_.SurfaceRatioChanged();
            },
            Qt::QueuedConnection);
    }
}

bool GameSurface::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Moved to a screen of another scale.
    if (event->type() == QEvent::ScreenChangeInternal) form_.SurfaceRatioChanged();
    return handled;
}

void GameSurface::UpdateImageRegion(const QRegion& deviceRegion, double ratio) {
    if (ratio == 1.0) {
        update(deviceRegion);
        return;
    }
    // Every window pixel that shows a changed device pixel, whole.
    QRegion region;
    for (const QRect& r : deviceRegion) {
        region += ScaledOut(r, 1.0 / ratio);
    }
    update(region);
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
