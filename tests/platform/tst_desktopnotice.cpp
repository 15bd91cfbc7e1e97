// SPDX-License-Identifier: GPL-3.0-or-later
// The one message about what the desktop cannot do names only the ways back
// to the main window that exist on that desktop.
#include "platform/DesktopNotice.h"

#include <QTest>

class TestDesktopNotice : public QObject {
    Q_OBJECT
private slots:
    void waysNamed_data();
    void waysNamed();
};

void TestDesktopNotice::waysNamed_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("hotKey");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("portal");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("notSaid");
    const QString tray = QStringLiteral("ikonen i meddelandefältet");
    const QString taskBar = QStringLiteral("aktivitetsfältet");
    const QString toggle = QStringLiteral("Horvo --toggle");
    const QString noKey = QStringLiteral("Därför fungerar inte snabbvalet");
    const QString portal = QStringLiteral("globala kortkommandon");
    QTest::newRow("X11 with tray and key: nothing to say")
        << false << true << true << true << false << QStringList() << QStringList();
    QTest::newRow("Wayland, no tray, bus") << true << false << false << true << false
                                           << QStringList { noKey, taskBar, toggle } << QStringList { tray, portal };
    QTest::newRow("Wayland, tray, no bus")
        << true << false << true << false << false << QStringList { noKey, tray } << QStringList { taskBar, toggle };
    QTest::newRow("Wayland with the shortcuts portal")
        << true << false << false << true << true << QStringList { portal, toggle } << QStringList { noKey };
    QTest::newRow("no X11, not Wayland") << false << false << true << true << false
                                         << QStringList { QStringLiteral("X11-anslutning"), tray, toggle }
                                         << QStringList { QStringLiteral("Wayland") };
}

void TestDesktopNotice::waysNamed()
{
    QFETCH(bool, wayland);
    QFETCH(bool, hotKey);
    QFETCH(bool, tray);
    QFETCH(bool, remote);
    QFETCH(bool, portal);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    DesktopAbilities a;
    a.wayland = wayland;
    a.hotKey = hotKey;
    a.tray = tray;
    a.remote = remote;
    a.portal = portal;
    const QString text = DesktopNotice::text(a);
    QCOMPARE(text.isEmpty(), said.isEmpty());
    for (const QString &s : said)
        QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing in: ") + text));
    for (const QString &s : notSaid)
        QVERIFY2(!text.contains(s), qPrintable(s + QStringLiteral(" wrongly in: ") + text));
}

QTEST_GUILESS_MAIN(TestDesktopNotice)
#include "tst_desktopnotice.moc"
