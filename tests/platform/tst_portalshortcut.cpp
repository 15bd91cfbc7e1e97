// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key through the GlobalShortcuts portal, against a fake portal on a
// private session bus: session, binding with the preferred key, and only the
// desktop's activation of our own shortcut in our own session counts.
#include "app/ProgramHarness.h"

#include "platform/PortalShortcut.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakePortal(QDBusConnection bus)
        : m_bus(bus)
    {
    }
    uint version() const { return 1; }
    uint bindAnswer = 0; // 0 confirmed, 1 cancelled by the user
    QList<PortalShortcutEntry> bound;
    const QString session = QStringLiteral("/org/freedesktop/portal/desktop/session/1_1/horvo");

    void activate(const QString &sessionPath, const QString &id)
    {
        QDBusMessage m = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), QStringLiteral("Activated"));
        m << QVariant::fromValue(QDBusObjectPath(sessionPath)) << id << qulonglong(1) << QVariantMap();
        m_bus.send(m);
    }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &call)
    {
        return answerLater(call, options, 0, { { QStringLiteral("session_handle"), session } });
    }
    QDBusObjectPath BindShortcuts(const QDBusObjectPath &sessionPath, const QList<PortalShortcutEntry> &shortcuts,
        const QString &, const QVariantMap &options, const QDBusMessage &call)
    {
        if (sessionPath.path() == session)
            bound = shortcuts;
        return answerLater(call, options, bindAnswer, {});
    }

private:
    // The portal answers on a request object named after the caller and its token.
    QDBusObjectPath answerLater(
        const QDBusMessage &call, const QVariantMap &options, uint response, const QVariantMap &results)
    {
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
            + options.value(QStringLiteral("handle_token")).toString();
        QTimer::singleShot(50, this, [this, path, response, results] {
            QDBusMessage m = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            m << response << results;
            m_bus.send(m);
        });
        return QDBusObjectPath(path);
    }
    QDBusConnection m_bus;
};

class TestPortalShortcut : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void notOfferedWithoutPortal();
    void boundAndActivated();
    void refusedBindingNeverActivates();

private:
    void startPortal();
    PrivateBus m_bus;
    // The portal is another program: it answers from its own thread, also
    // while the caller blocks on a call.
    QThread m_portalThread;
    std::unique_ptr<FakePortal> m_portal;
};

void TestPortalShortcut::initTestCase()
{
    QVERIFY2(m_bus.start(), "dbus-daemon is not installed or did not start");
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
}

void TestPortalShortcut::cleanup()
{
    if (m_portal) {
        QMetaObject::invokeMethod(
            m_portal.get(), [this] { m_portal->moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        m_portalThread.quit();
        m_portalThread.wait();
    }
    m_portal.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("horvo"));
}

void TestPortalShortcut::startPortal()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    m_portal = std::make_unique<FakePortal>(bus);
    m_portal->moveToThread(&m_portalThread);
    m_portalThread.start();
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal.get(),
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
}

void TestPortalShortcut::notOfferedWithoutPortal()
{
    QVERIFY(!PortalShortcut::offered(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("horvo"))));
}

void TestPortalShortcut::boundAndActivated()
{
    startPortal();
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("horvo"));
    QVERIFY(PortalShortcut::offered(bus));
    PortalShortcut shortcut(bus);
    QSignalSpy bound(&shortcut, &PortalShortcut::boundChanged);
    QSignalSpy activated(&shortcut, &PortalShortcut::activated);
    shortcut.bind(QStringLiteral("F8"), QStringLiteral("Show or hide Horvo"));
    QVERIFY(bound.wait(5000));
    QVERIFY(shortcut.bound());
    QCOMPARE(m_portal->bound.size(), 1);
    QCOMPARE(m_portal->bound[0].id, QStringLiteral("toggle"));
    QCOMPARE(m_portal->bound[0].properties.value(QStringLiteral("preferred_trigger")).toString(), QStringLiteral("F8"));

    m_portal->activate(m_portal->session, QStringLiteral("toggle"));
    QVERIFY(activated.wait(5000));
    // Another shortcut, or another program's session, is not ours.
    m_portal->activate(m_portal->session, QStringLiteral("other"));
    m_portal->activate(QStringLiteral("/org/freedesktop/portal/desktop/session/1_9/other"), QStringLiteral("toggle"));
    QTest::qWait(300);
    QCOMPARE(activated.size(), 1);
}

void TestPortalShortcut::refusedBindingNeverActivates()
{
    startPortal();
    m_portal->bindAnswer = 1;
    PortalShortcut shortcut(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("horvo")));
    QSignalSpy failed(&shortcut, &PortalShortcut::failed);
    QSignalSpy activated(&shortcut, &PortalShortcut::activated);
    shortcut.bind(QStringLiteral("F5"), QStringLiteral("Show or hide Horvo"));
    QVERIFY(failed.wait(5000));
    QVERIFY(!shortcut.bound());
    m_portal->activate(m_portal->session, QStringLiteral("toggle"));
    QTest::qWait(300);
    QCOMPARE(activated.size(), 0);
}

QTEST_GUILESS_MAIN(TestPortalShortcut)
#include "tst_portalshortcut.moc"
