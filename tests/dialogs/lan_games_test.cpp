// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The games on the local network, against a stand-in for the Avahi daemon
// on a private bus of the test's own (a dbus-daemon it starts; skipped
// without one). The stand-in answers as the daemon does: what it knows
// already, such as a game offered on this very machine, goes out the moment
// a browser is made, right after the browser's path.
#include "dialogs/lan_games.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "qt_app.h"

namespace quarrion::test {
namespace {

const QString AvahiService = QStringLiteral("org.freedesktop.Avahi");
const QString BrowserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
const QString OurBrowser = QStringLiteral("/Client1/ServiceBrowser1");
const QString OtherBrowser = QStringLiteral("/Client9/ServiceBrowser1");
// Avahi's flags of a result: found on this machine, offered by this client.
constexpr uint LookupResultLocal = 8;
constexpr uint LookupResultOurOwn = 16;

// A dbus-daemon of the test's own, stopped with the test.
class PrivateBus {
public:
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return;
        process_.start(daemon,
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!process_.waitForStarted(5000)) return;
        for (int i = 0; i < 100 && !process_.canReadLine(); ++i) process_.waitForReadyRead(100);
        address = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~PrivateBus() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }
    QString address;

private:
    QProcess process_;
};

// Answers the calls LanGames makes, in a thread of its own (the calls block
// the test's thread until answered).
class FakeAvahi final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        {
            const QMutexLocker lock(&mutex_);
            calls_.append(member + QLatin1Char(' ') + message.signature());
        }
        if (member == QLatin1String("Introspect")) {
            connection.send(message.createReply(QStringLiteral("<node/>")));
            return true;
        }
        if (member == QLatin1String("ServiceBrowserNew")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(OurBrowser))));
            // At once: another client's browser hears of a game, then ours
            // of one offered on this machine.
            Item(connection, message.service(), OtherBrowser, QStringLiteral("Quarrion on elsewhere"), 0);
            Item(connection, message.service(), OurBrowser, QStringLiteral("Quarrion on here"),
                 LookupResultLocal | LookupResultOurOwn);
            return true;
        }
        if (member == QLatin1String("ResolveService")) {
            // interface, protocol, name, type, domain, address protocol, flags
            const QList<QVariant> a = message.arguments();
            QDBusMessage reply = message.createReply();
            reply << a.value(0) << a.value(1) << a.value(2) << a.value(3) << a.value(4) << QStringLiteral("here.local")
                  << 0 << QStringLiteral("127.0.0.1") << QVariant::fromValue(static_cast<ushort>(47474))
                  << QVariant::fromValue(QList<QByteArray>()) << LookupResultLocal;
            connection.send(reply);
            return true;
        }
        if (member == QLatin1String("EntryGroupNew")) {
            connection.send(
                message.createReply(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/Client1/EntryGroup1")))));
            return true;
        }
        if (member == QLatin1String("AddService") || member == QLatin1String("Commit") ||
            member == QLatin1String("Free")) {
            connection.send(message.createReply());
            return true;
        }
        return false;
    }
    QStringList Calls() const {
        const QMutexLocker lock(&mutex_);
        return calls_;
    }
    static void Item(const QDBusConnection& connection, const QString& to, const QString& browser, const QString& name,
                     uint flags, const QString& member = QStringLiteral("ItemNew")) {
        QDBusMessage signal = QDBusMessage::createTargetedSignal(to, browser, BrowserInterface, member);
        signal << 2 << 0 << name << QStringLiteral("_quarrion._udp") << QStringLiteral("local") << flags;
        connection.send(signal);
    }

private:
    mutable QMutex mutex_;
    QStringList calls_;
};

class LanGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        qDBusRegisterMetaType<QList<QByteArray>>();
        if (bus.address.isEmpty()) GTEST_SKIP() << "no dbus-daemon to stand in for the system bus";
        service =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("fake-avahi")));
        client =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("lan-client")));
        ASSERT_TRUE(service->isConnected());
        ASSERT_TRUE(client->isConnected());
        ASSERT_TRUE(service->registerVirtualObject(QStringLiteral("/"), &avahi, QDBusConnection::SubPath));
        ASSERT_TRUE(service->registerService(AvahiService));
        avahi.moveToThread(&thread);
        thread.start();
    }
    void TearDown() override {
        if (service) {
            service->unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
            QDBusConnection::disconnectFromBus(QStringLiteral("fake-avahi"));
        }
        if (client) QDBusConnection::disconnectFromBus(QStringLiteral("lan-client"));
        thread.quit();
        thread.wait();
    }
    // Lets the signals that came reach their slots; bounded.
    void Settle(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }

    PrivateBus bus;
    FakeAvahi avahi;
    QThread thread;
    std::unique_ptr<QDBusConnection> service, client;
};

TEST_F(LanGamesTest, AGameOfferedOnThisMachineIsListedFromTheFirstAnswer) {
    QStringList found, lost;
    auto lan = std::make_unique<LanGames>(*client);
    ASSERT_TRUE(lan->Browse([&found](const QString& name, const QString& address) { found << name + " at " + address; },
                            [&lost](const QString& name) { lost << name; }));
    Settle([&found] { return !found.isEmpty(); });
    EXPECT_EQ(found, QStringList{QStringLiteral("Quarrion on here at 127.0.0.1:47474")})
        << "only our browser's games, the one of this machine among them";

    // Its removal is heard too, and another browser's is not.
    FakeAvahi::Item(*service, client->baseService(), OtherBrowser, QStringLiteral("Quarrion on here"), 0,
                    QStringLiteral("ItemRemove"));
    FakeAvahi::Item(*service, client->baseService(), OurBrowser, QStringLiteral("Quarrion on here"), LookupResultLocal,
                    QStringLiteral("ItemRemove"));
    Settle([&lost] { return !lost.isEmpty(); });
    EXPECT_EQ(lost, QStringList{QStringLiteral("Quarrion on here")});
    lan.reset();
    Settle([this] { return avahi.Calls().contains(QStringLiteral("Free ")); });
    EXPECT_EQ(avahi.Calls().filter(QStringLiteral("ResolveService")).size(), 1);
    EXPECT_TRUE(avahi.Calls().contains(QStringLiteral("Free "))) << "the browser is given back";
}

TEST_F(LanGamesTest, AGameIsOfferedWithTheTypesTheDaemonTakes) {
    LanGames lan(*client);
    ASSERT_TRUE(lan.Offer(QStringLiteral("Quarrion on here"), 47474));
    // The port as a 16-bit "q", the text records as "aay".
    EXPECT_TRUE(avahi.Calls().contains(QStringLiteral("AddService iiussssqaay")))
        << avahi.Calls().join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(avahi.Calls().contains(QStringLiteral("Commit ")));
}

TEST(LanGamesWithoutDaemonTest, NothingIsOfferedOrListedWithoutABus) {
    EnsureApp();
    // A bus that cannot be reached: the dialog goes on without a list.
    LanGames lan(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus")));
    EXPECT_FALSE(lan.Offer(QStringLiteral("Quarrion on here"), 47474));
    EXPECT_FALSE(lan.Browse([](const QString&, const QString&) {}, [](const QString&) {}));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

}  // namespace
}  // namespace quarrion::test
