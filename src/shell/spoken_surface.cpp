// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/spoken_surface.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quarrion {

namespace {

// While assistive technology is active, Update compares the shown game every 250 ms.
constexpr int PollMs = 250;
// How long an announcement stays up, like a desktop notification.
constexpr int AlertMs = 5000;
// The object name by which the factory finds the SpokenSurface among the surface's direct
// children.
const char* const SpokenName = "spokenSurface";

// A child of the surface that is no widget: a well, or the alert.
class SpokenChild final : public QAccessibleInterface {
public:
    // index: the well's place from the left, or -1 for the alert.
    SpokenChild(const SpokenSurface& owner, int index) : owner_(owner), index_(index) {}

    // Stays valid for its whole life: SpokenSurface registers it on construction and deletes it by
    // id on destruction.
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.surface().window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is the surface's interface, which lists this child through SpokenSurface::Child.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&owner_.surface()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    // The alert is an alert message; each well is a grouping.
    QAccessible::Role role() const override { return index_ < 0 ? QAccessible::AlertMessage : QAccessible::Grouping; }

    QString text(QAccessible::Text t) const override {
        // The alert has a Name only, the current announcement; a well index beyond the current
        // wells, such as index 1 in a one-player game, gives empty text.
        if (index_ < 0) return t == QAccessible::Name ? owner_.announcement() : QString();
        const auto& wells = owner_.game().wells;
        if (index_ >= static_cast<int>(wells.size())) return {};
        const SpokenWell& well = wells[static_cast<std::size_t>(index_)];
        switch (t) {
            case QAccessible::Name: return well.name;
            case QAccessible::Description:
            case QAccessible::Value: return well.description;
            default: return {};
        }
    }

    QRect rect() const override {
        // The alert has no area on screen.
        if (index_ < 0) return {};
        return owner_.WellRectOnScreen(index_);
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // The alert is invisible while not shown; a well is invisible while its index is beyond
        // the current wells.
        s.invisible = index_ < 0 ? !owner_.alertShown() : index_ >= static_cast<int>(owner_.game().wells.size());
        return s;
    }

private:
    const SpokenSurface& owner_;
    int index_;
};

// The surface with the spoken children after its widgets.
class SpokenSurfaceInterface final : public QAccessibleWidget {
public:
    SpokenSurfaceInterface(QWidget* surface, SpokenSurface& spoken) : QAccessibleWidget(surface), spoken_(spoken) {}

    // The title screen's text is the field's description until a game begins.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && !spoken_.game().title.isEmpty()) return spoken_.game().title;
        return QAccessibleWidget::text(t);
    }
    // Widgets come first, then the spoken children: with 3 widget children and 2 wells, indices 3
    // and 4 are the wells and 5 is the alert.
    int childCount() const override { return QAccessibleWidget::childCount() + spoken_.ChildCount(); }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        return index < widgets ? QAccessibleWidget::child(index) : spoken_.Child(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Spoken children are looked up first and shifted past the widget children; anything else
        // goes to the widget's own lookup.
        const int own = spoken_.IndexOf(child);
        return own >= 0 ? QAccessibleWidget::childCount() + own : QAccessibleWidget::indexOfChild(child);
    }

private:
    SpokenSurface& spoken_;
};

// Applies to any widget; returning null for one without a direct child named SpokenName leaves
// that widget to Qt's other factories.
QAccessibleInterface* SpokenSurfaceFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    QObject* spoken = widget->findChild<QObject*>(QLatin1String(SpokenName), Qt::FindDirectChildrenOnly);
    if (!spoken) return nullptr;
    return new SpokenSurfaceInterface(widget, *static_cast<SpokenSurface*>(spoken));
}

// Makes Qt ask the spoken surface for the game surface's accessible
// children; once, whichever surface comes first.
void InstallSpokenSurfaceFactory() {
    // The static flag keeps the factory from being installed twice, and it is never removed.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(SpokenSurfaceFactory);
}

}  // namespace

SpokenSurface::SpokenSurface(QWidget& surface, ShownSession shown, WellRect wellRect)
    : QObject(&surface), surface_(surface), shown_(std::move(shown)), wellRect_(std::move(wellRect)) {
    setObjectName(QLatin1String(SpokenName));
    InstallSpokenSurfaceFactory();
    // An interface Qt made for the surface before this existed (any change
    // of a widget's accessible name makes one) has no spoken children: it
    // goes, and the next one asked for has them.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&surface);
    if (made && !dynamic_cast<SpokenSurfaceInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    // Two well interfaces are always made; Child and IndexOf expose only as many as game_.wells
    // currently holds.
    for (int i = 0; i < 2; ++i) {
        wells_[static_cast<std::size_t>(i)] = new SpokenChild(*this, i);
        QAccessible::registerAccessibleInterface(wells_[static_cast<std::size_t>(i)]);
    }
    alert_ = new SpokenChild(*this, -1);
    QAccessible::registerAccessibleInterface(alert_);
    // Each announcement stays up for AlertMs, then the timer hides the alert.
    alertTimer_.setSingleShot(true);
    alertTimer_.setInterval(AlertMs);
    connect(&alertTimer_, &QTimer::timeout, this, [this] {
        alertShown_ = false;
        Send(alert_, QAccessible::ObjectHide);
    });
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &SpokenSurface::Update);
    // Called once at once with the current state, so polling starts immediately if a screen reader
    // is already active.
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
}

SpokenSurface::~SpokenSurface() {
    // The observer is removed first, so no activation callback reaches a half-destroyed object.
    QAccessible::removeActivationObserver(this);
    for (QAccessibleInterface* iface : wells_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alert_));
}

void SpokenSurface::accessibilityActiveChanged(bool active) {
    // Update runs at once on activation rather than waiting one poll interval.
    if (active) {
        Update();
        poll_.start();
    } else {
        poll_.stop();
    }
}

// The wells plus the alert, which is always last.
int SpokenSurface::ChildCount() const { return static_cast<int>(game_.wells.size()) + 1; }

QAccessibleInterface* SpokenSurface::Child(int index) const {
    const int wells = static_cast<int>(game_.wells.size());
    // With two wells, indices 0 and 1 are the wells, 2 is the alert, and anything else is null.
    if (index >= 0 && index < wells) return wells_[static_cast<std::size_t>(index)];
    return index == wells ? alert_ : nullptr;
}

// The reverse of Child: the same numbering, or -1 for an interface that is not one of these
// children.
int SpokenSurface::IndexOf(const QAccessibleInterface* child) const {
    const int wells = static_cast<int>(game_.wells.size());
    for (int i = 0; i < wells; ++i)
        if (wells_[static_cast<std::size_t>(i)] == child) return i;
    return child == alert_ ? wells : -1;
}

QRect SpokenSurface::WellRectOnScreen(int index) const {
    if (index < 0 || index >= static_cast<int>(game_.wells.size())) return {};
    // wellRect_ gives the player's well in surface coordinates, which is moved to screen
    // coordinates.
    const QRect r = wellRect_(game_.wells[static_cast<std::size_t>(index)].player);
    return QRect(surface_.mapToGlobal(r.topLeft()), r.size());
}

void SpokenSurface::Send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

void SpokenSurface::Update() {
    SpokenGame now = DescribeGame(shown_());
    // An unchanged description sends no events. Announcements is worked out before game_ is
    // replaced, because it compares the old state with the new.
    if (now == game_) return;
    const QStringList said = Announcements(game_, now);
    const bool wellsChanged = now.wells.size() != game_.wells.size();
    const SpokenGame before = std::move(game_);
    game_ = std::move(now);
    // A change in the number of wells tells readers to ask for the children again.
    if (wellsChanged) {
        QAccessibleEvent event(&surface_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    if (before.title != game_.title) {
        QAccessibleEvent event(&surface_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    for (std::size_t i = 0; i < game_.wells.size(); ++i) {
        // A well beyond the old count gets both Name and Description events.
        const bool fresh = i >= before.wells.size();
        if (fresh || before.wells[i].name != game_.wells[i].name) Send(wells_[i], QAccessible::NameChanged);
        if (fresh || before.wells[i].description != game_.wells[i].description) {
            Send(wells_[i], QAccessible::DescriptionChanged);
        }
    }
    if (!said.isEmpty()) {
        // Several announcements are joined into one, so "A" and "B" become "A. B"; an alert still
        // showing is hidden first so the show is new, and the timer restarts its 5 s.
        announcement_ = said.join(QStringLiteral(". "));
        if (alertShown_) Send(alert_, QAccessible::ObjectHide);
        alertShown_ = true;
        Send(alert_, QAccessible::NameChanged);
        // An alert is read when it shows.
        Send(alert_, QAccessible::ObjectShow);
        alertTimer_.start();
    }
}

}  // namespace quarrion
