// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The network games offered on the local network, by DNS-SD through the
// Avahi daemon over D-Bus (service type "_quarrion._udp"): a host offers
// its game while it waits for the other player; the joining side lists the
// games offered. Without a daemon (or a system bus) nothing is offered and
// the list stays empty; typing an address still works.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QDBusConnection;
class QDBusMessage;

namespace quarrion {

inline constexpr char LanServiceType[] = "_quarrion._udp";

class LanGames final : public QObject {
    Q_OBJECT
public:
    // A game found: its name as offered, and where to join it ("host:port",
    // "[v6]:port").
    using Found = std::function<void(const QString& name, const QString& address)>;
    using Lost = std::function<void(const QString& name)>;

    // Through the system bus, where the Avahi daemon is.
    explicit LanGames(QObject* parent = nullptr);
    // Through another bus (a test's).
    LanGames(const QDBusConnection& bus, QObject* parent = nullptr);
    ~LanGames() override;

    // Offers a game on the port under the name; false without a daemon.
    bool Offer(const QString& name, uint16_t port);
    // Stops offering it.
    void Withdraw();
    // Looks for the games offered; false without a daemon.
    bool Browse(Found found, Lost lost);

private Q_SLOTS:
    void ItemNew(int interface, int protocol, const QString& name, const QString& type, const QString& domain,
                 uint flags, const QDBusMessage& message);
    void ItemRemove(int interface, int protocol, const QString& name, const QString& type, const QString& domain,
                    uint flags, const QDBusMessage& message);

private:
    QDBusConnection& Bus() const;
    bool DaemonThere() const;
    // Hears the browsers' signals, or stops hearing them.
    bool Listen(bool on);

    std::unique_ptr<QDBusConnection> bus_;
    QString group_;    // the entry group of the game offered
    QString browser_;  // the service browser
    Found found_;
    Lost lost_;
};

}  // namespace quarrion
