// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/lan_games.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QHostAddress>
#include <QList>

namespace quarrion {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Avahi");
const QString ServerInterface = QStringLiteral("org.freedesktop.Avahi.Server");
const QString GroupInterface = QStringLiteral("org.freedesktop.Avahi.EntryGroup");
const QString BrowserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
// Any network interface, any protocol.
constexpr int Unspecified = -1;
// A call to a daemon that is not there must not hold up the dialog.
constexpr int CallTimeoutMs = 1000;

}  // namespace

LanGames::LanGames(QObject* parent) : LanGames(QDBusConnection::systemBus(), parent) {}

LanGames::LanGames(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(std::make_unique<QDBusConnection>(bus)) {}

QDBusConnection& LanGames::Bus() const { return *bus_; }

bool LanGames::DaemonThere() const {
    if (!Bus().isConnected()) return false;
    const QDBusReply<bool> there = Bus().interface()->isServiceRegistered(Service);
    return there.isValid() && there.value();
}

LanGames::~LanGames() {
    Withdraw();
    if (!browser_.isEmpty()) {
        Listen(false);
        QDBusInterface(Service, browser_, BrowserInterface, Bus()).call(QDBus::NoBlock, QStringLiteral("Free"));
    }
}

bool LanGames::Offer(const QString& name, uint16_t port) {
    Withdraw();
    if (!DaemonThere()) return false;
    QDBusInterface server(Service, QStringLiteral("/"), ServerInterface, Bus());
    server.setTimeout(CallTimeoutMs);
    const QDBusReply<QDBusObjectPath> group = server.call(QStringLiteral("EntryGroupNew"));
    if (!group.isValid()) return false;
    group_ = group.value().path();
    QDBusInterface entries(Service, group_, GroupInterface, Bus());
    entries.setTimeout(CallTimeoutMs);
    // The port must go out as D-Bus's 16-bit "q" (a plain number would be
    // "i", which Avahi refuses), the text records as a list of byte arrays
    // ("aay"), a type D-Bus marshals only once it is registered.
    qDBusRegisterMetaType<QList<QByteArray>>();
    const QDBusMessage added =
        entries.call(QStringLiteral("AddService"), Unspecified, Unspecified, 0u, name, QString::fromLatin1(LanServiceType),
                     QString(), QString(), QVariant::fromValue(static_cast<ushort>(port)),
                     QVariant::fromValue(QList<QByteArray>()));
    if (added.type() == QDBusMessage::ErrorMessage ||
        entries.call(QStringLiteral("Commit")).type() == QDBusMessage::ErrorMessage) {
        Withdraw();
        return false;
    }
    return true;
}

void LanGames::Withdraw() {
    if (group_.isEmpty()) return;
    QDBusInterface(Service, group_, GroupInterface, Bus()).call(QDBus::NoBlock, QStringLiteral("Free"));
    group_.clear();
}

bool LanGames::Listen(bool on) {
    // Any browser's path: the path of ours is not known before it is made.
    const auto hear = [&](const QString& member, const char* slot) {
        return on ? Bus().connect(Service, QString(), BrowserInterface, member, this, slot)
                  : Bus().disconnect(Service, QString(), BrowserInterface, member, this, slot);
    };
    const bool added = hear(QStringLiteral("ItemNew"), SLOT(ItemNew(int, int, QString, QString, QString, uint, QDBusMessage)));
    return hear(QStringLiteral("ItemRemove"), SLOT(ItemRemove(int, int, QString, QString, QString, uint, QDBusMessage))) &&
           added;
}

bool LanGames::Browse(Found found, Lost lost) {
    if (!browser_.isEmpty() || !DaemonThere()) return false;
    // The daemon sends what it knows already (the games offered on this
    // very machine among them) as soon as the browser is made, before its
    // path comes back: the signals are heard from before the call, or those
    // would be lost.
    if (!Listen(true)) return false;
    QDBusInterface server(Service, QStringLiteral("/"), ServerInterface, Bus());
    server.setTimeout(CallTimeoutMs);
    const QDBusReply<QDBusObjectPath> browser =
        server.call(QStringLiteral("ServiceBrowserNew"), Unspecified, Unspecified, QString::fromLatin1(LanServiceType),
                    QString(), 0u);
    if (!browser.isValid()) {
        Listen(false);
        return false;
    }
    browser_ = browser.value().path();
    found_ = std::move(found);
    lost_ = std::move(lost);
    return true;
}

void LanGames::ItemNew(int interface, int protocol, const QString& name, const QString& type, const QString& domain,
                       uint, const QDBusMessage& message) {
    // Another client's browser of the same daemon, or one of ours given up.
    if (browser_.isEmpty() || message.path() != browser_) return;
    QDBusInterface server(Service, QStringLiteral("/"), ServerInterface, Bus());
    server.setTimeout(CallTimeoutMs);
    const QDBusMessage resolved = server.call(QStringLiteral("ResolveService"), interface, protocol, name, type, domain,
                                              0 /* an IPv4 address: a v6 one of the link would need its interface */, 0u);
    // interface, protocol, name, type, domain, host, address protocol,
    // address, port, text, flags
    const QList<QVariant> a = resolved.arguments();
    if (resolved.type() == QDBusMessage::ErrorMessage || a.size() < 9) return;
    const QHostAddress address(a[7].toString());
    if (address.isNull()) return;
    const uint port = a[8].toUInt();
    if (port == 0 || port > 65535) return;
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                                                                                : address.toString();
    if (found_) found_(name, host + QLatin1Char(':') + QString::number(port));
}

void LanGames::ItemRemove(int, int, const QString& name, const QString&, const QString&, uint,
                          const QDBusMessage& message) {
    if (browser_.isEmpty() || message.path() != browser_) return;
    if (lost_) lost_(name);
}

}  // namespace quarrion
