// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game surface as screen readers see it: under the surface, one
// object for each well, named after its player and described in words
// ("Level 3, score 1,240, lines 33, next piece: L"), and an alert that
// says what just happened (a new level, a game over, a pause, the winner).
// The words are read again a few times a second, and only while an
// assistive technology is listening.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

#include "control/spoken_game.h"

class QWidget;

namespace quarrion {

class Session;

class SpokenSurface final : public QObject, public QAccessible::ActivationObserver {
public:
    // The game shown on the surface: the game's own session or a replay's;
    // where each player's well lies in the surface's coordinates.
    using ShownSession = std::function<const Session&()>;
    using WellRect = std::function<QRect(int player)>;

    SpokenSurface(QWidget& surface, ShownSession shown, WellRect wellRect);
    ~SpokenSurface() override;

    // Reads the game again: changed descriptions are sent, and what is
    // worth saying at once is announced.
    void Update();

    const SpokenGame& game() const { return game_; }
    // The last announcement, empty before the first.
    const QString& announcement() const { return announcement_; }
    // Whether the last announcement is still up: it goes after a few seconds.
    bool alertShown() const { return alertShown_; }
    QWidget& surface() const { return surface_; }
    QRect WellRectOnScreen(int index) const;

    // The accessible children the surface adds after its widgets: the
    // wells shown, then the alert.
    int ChildCount() const;
    QAccessibleInterface* Child(int index) const;
    int IndexOf(const QAccessibleInterface* child) const;

    // QAccessible::ActivationObserver
    void accessibilityActiveChanged(bool active) override;

private:
    void Send(QAccessibleInterface* iface, QAccessible::Event type);

    QWidget& surface_;
    ShownSession shown_;
    WellRect wellRect_;
    SpokenGame game_;
    QString announcement_;
    bool alertShown_ = false;
    QTimer alertTimer_;
    // Owned by Qt's accessibility cache once registered; removed from it
    // when the surface goes.
    std::array<QAccessibleInterface*, 2> wells_{};
    QAccessibleInterface* alert_ = nullptr;
    QTimer poll_;
};

}  // namespace quarrion
