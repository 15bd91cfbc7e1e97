// SPDX-License-Identifier: GPL-3.0-or-later
// The database settings and archiving windows, driven through their controls
// offscreen. With HORVO_SHOTS_DIR set, both are saved there as PNG files.
#include "MaintenanceFixture.h"
#include "WidgetTest.h"

#include "common/StringTable.h"
#include "maintenance/windows/TfrmCopyOldData.h"
#include "maintenance/windows/TfrmdbSettings.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

class TestMaintenanceWindows : public QObject {
    Q_OBJECT
private slots:
    void settingsWindow();
    void archivingWindow();
    void screenshots_data();
    void screenshots();
};

// Browse enables Apply, Apply writes dbPath and disables it again; the tools
// are there for a file, and the archiving button opens its window.
void TestMaintenanceWindows::settingsWindow()
{
    MaintenanceFixture f;
    // The copy sits in a subfolder so that Browse returns a real file whose path differs from the
    // one in use; QFile::copy returns false if the target already exists, and QVERIFY stops the
    // test then.
    QDir(f.dir.path()).mkdir(QStringLiteral("moved"));
    const QString moved = f.dir.filePath(QStringLiteral("moved/TimeData.mdb"));
    QVERIFY(QFile::copy(f.dbFile, moved));
    TfrmdbSettings w(f.db);
    QStringList said;
    // Messages are collected here instead of being shown, so the offscreen run never waits on a
    // dialog.
    w.dialogs().onMessage = [&](const QString &t) { said << t; };
    QString startedIn;
    // Takes the place of the file dialog: it records the folder the window starts browsing in and
    // always returns the copied file.
    w.chooseFile = [&](const QString &folder) {
        startedIn = folder;
        return moved;
    };
    int archivingOpened = 0;
    // The archiving action only counts its calls, so clicking the archiving button opens nothing.
    w.setArchiving([&] { ++archivingOpened; });
    {
        // The block ends this registry object's life before FormShow reads dbPath back.
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, f.dbFile);
    }
    // FormShow fills the controls from the registry; Apply starts disabled because nothing has
    // been edited yet.
    w.FormShow();
    QCOMPARE(control<QLineEdit>(w, "eddbPath")->text(), f.dbFile);
    QVERIFY(!control<QPushButton>(w, "btnApply")->isEnabled());
    // Only the unit suffix is checked, since the number depends on the size of the fixture's file.
    QVERIFY(control<QLabel>(w, "lbldbSize")->text().endsWith(QStringLiteral(" byte")));

    QTest::mouseClick(control<QPushButton>(w, "btnBrowse"), Qt::LeftButton);
    QCOMPARE(startedIn, QFileInfo(f.dbFile).absolutePath());
    // The path chosen through Browse is shown with native separators.
    QCOMPARE(control<QLineEdit>(w, "eddbPath")->text(), QDir::toNativeSeparators(moved));
    QVERIFY(control<QPushButton>(w, "btnApply")->isEnabled());
    QTest::mouseClick(control<QPushButton>(w, "btnApply"), Qt::LeftButton);
    QCOMPARE(said, QStringList { Str(TextId::RestartToApply) });
    QVERIFY(!control<QPushButton>(w, "btnApply")->isEnabled());
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Settings, false);
    // The registry holds the same native-separator form that the field showed.
    QCOMPARE(reg->ReadString(Val::dbPath), QDir::toNativeSeparators(moved));

    // Any edit to the field enables Apply again, not only a path chosen through Browse.
    QTest::keyClicks(control<QLineEdit>(w, "eddbPath"), QStringLiteral("x"));
    QVERIFY(control<QPushButton>(w, "btnApply")->isEnabled());
    QTest::mouseClick(control<QPushButton>(w, "btnCopyOldData"), Qt::LeftButton);
    QCOMPARE(archivingOpened, 1);
}

void TestMaintenanceWindows::archivingWindow()
{
    MaintenanceFixture f;
    // One period is 200 days old and one is 2 days old; with the default cut-off 120 days back,
    // only the first is older than the cut-off.
    f.addPeriod(3, QDateTime(QDate::currentDate().addDays(-200), QTime(9, 0)));
    f.addPeriod(3, QDateTime(QDate::currentDate().addDays(-2), QTime(9, 0)));
    TfrmCopyOldData w(f.db);
    QStringList said, asked;
    w.dialogs().onMessage = [&](const QString &t) { said << t; };
    // The comma operator appends the question and then yields true, so every question is answered
    // yes.
    w.dialogs().onAsk = [&](const QString &, const QString &t) { return asked << t, true; };
    int prompts = 0;
    // Counts each password prompt and accepts only for user number 3.
    w.dialogs().onPassword = [&](int nr) { return ++prompts, nr == 3 ? 1 : 0; };
    w.FormShow();
    QCOMPARE(control<QComboBox>(w, "cbCopyUser")->currentIndex(), 0);
    QCOMPARE(control<QDateEdit>(w, "dtpCopy")->date(), QDate::currentDate().addDays(-120));
    // With the first entry still selected, the click asks no question.
    QTest::mouseClick(control<QPushButton>(w, "CorelButton1"), Qt::LeftButton);
    QVERIFY(asked.isEmpty());

    const int zore = control<QComboBox>(w, "cbCopyUser")->findText(QStringLiteral("Zore Vedu (3)"));
    control<QComboBox>(w, "cbCopyUser")->setCurrentIndex(zore);
    // setCurrentIndex does not emit activated, which Qt sends only for user interaction, so the
    // signal is emitted by hand to run the window's selection handler and its password prompt.
    emit control<QComboBox>(w, "cbCopyUser")->activated(zore);
    QCOMPARE(prompts, 1);
    // The selection stays on the chosen user because the prompt accepted.
    QCOMPARE(control<QComboBox>(w, "cbCopyUser")->currentIndex(), zore);
    QTest::mouseClick(control<QPushButton>(w, "CorelButton1"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(said, QStringList { QStringLiteral("Data kopierades ok.") });
    // Only the 200-day-old period moves to the backup table; the recent one stays in the user's
    // own table.
    QCOMPARE(f.ids(QStringLiteral("3Backup")).size(), 1);
    QCOMPARE(f.ids(QStringLiteral("3")).size(), 1);
}

void TestMaintenanceWindows::screenshots_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("sv") << "sv";
    QTest::newRow("en") << "en";
}

void TestMaintenanceWindows::screenshots()
{
    QFETCH(QString, lang);
    // Screenshots are optional: without the folder variable, each row is skipped.
    if (qEnvironmentVariableIsEmpty("HORVO_SHOTS_DIR"))
        QSKIP("HORVO_SHOTS_DIR not set");
    // Only the English row loads a translation; the Swedish row shows the source strings.
    QTranslator tr;
    if (lang == QLatin1String("en")) {
        QVERIFY(tr.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
        QCoreApplication::installTranslator(&tr);
    }
    MaintenanceFixture f;
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, f.dbFile);
    }
    TfrmdbSettings settings(f.db);
    settings.FormShow();
    settings.show();
    // Waiting until the window is exposed makes the grab contain the painted window rather than an
    // empty surface.
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    saveShot(settings, QStringLiteral("dbsettings_") + lang);
    TfrmCopyOldData archiving(f.db);
    archiving.FormShow();
    archiving.show();
    QVERIFY(QTest::qWaitForWindowExposed(&archiving));
    saveShot(archiving, QStringLiteral("copyolddata_") + lang);
    // The translator must be removed before it goes out of scope, because the application keeps
    // only a pointer to it.
    QCoreApplication::removeTranslator(&tr);
}

// QTEST_MAIN creates a full application object, which these widget tests need.
QTEST_MAIN(TestMaintenanceWindows)
#include "tst_maintenancewindows.moc"
