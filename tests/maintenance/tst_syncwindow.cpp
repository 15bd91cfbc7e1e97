// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncFixture.h"
#include "WidgetTest.h"
#include "maintenance/windows/TfrmSync.h"
#include "maintenance/windows/TfrmSyncInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

class TstSyncWindow : public QObject {
    Q_OBJECT

private slots:
    void driveTheWindow();
    void serverPasswordNeverShown();
};

namespace {

QStringList items(QListView *lb)
{
    QStringList out;
    for (int i = 0; i < lb->model()->rowCount(); ++i)
        out << lb->model()->index(i, 0).data().toString();
    return out;
}

} // namespace

void TstSyncWindow::driveTheWindow()
{
    SyncFixture f;
    const Period a { QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 12, 5, 60, QStringLiteral("Alfa") };
    const Period b { QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 12, 5, 30, QStringLiteral("Beta") };
    SyncFixture::add(f.db, 3, a);
    SyncFixture::add(f.other, 4, b);

    TfrmSync w(f.db);
    QStringList messages;
    w.onMessage = [&](const QString &text) { messages << text; };
    w.FormShow();
    QCOMPARE(messages.size(), 1); // the first-time message
    auto *cbUsers = control<QComboBox>(w, "cbUsers");
    QCOMPARE(cbUsers->count(), 3);
    QCOMPARE(cbUsers->currentIndex(), 0);
    QVERIFY(control<QRadioButton>(w, "rbSync")->isChecked());
    QVERIFY(control<QCheckBox>(w, "cbPreview")->isChecked());

    // Choices are remembered as they are clicked.
    control<QRadioButton>(w, "rbImport")->click();
    QCOMPARE(f.registryText(Val::SyncType), QStringLiteral("Import"));
    control<QRadioButton>(w, "rbSync")->click();
    QCOMPARE(f.registryText(Val::SyncType), QStringLiteral("Sync"));

    control<QLineEdit>(w, "edsyncpath")->setText(f.otherFile);
    // The preview is cancelled first: nothing is written.
    int previews = 0;
    w.onPreview = [&](TfrmSyncInfo &info) {
        ++previews;
        QCOMPARE(items(control<QListView>(info, "lb1")).size(), 8);
        QCOMPARE(items(control<QListView>(info, "lb2")).size(), 8);
        QCOMPARE(control<QLabel>(info, "lbldb2")->toolTip(), QDir::toNativeSeparators(f.otherFile));
        info.show();
        saveShot(info, QStringLiteral("sync_preview_sv"));
        control<QPushButton>(info, "btnClose")->click();
    };
    messages.clear();
    control<QPushButton>(w, "btnSync")->click();
    QCOMPARE(previews, 1);
    QVERIFY(messages.isEmpty());
    QCOMPARE(w.previewWindow().Tag, 0);
    QCOMPARE(SyncFixture::periods(f.db, 4).size(), 0);
    QCOMPARE(SyncFixture::periods(f.other, 3).size(), 0);

    // Applied: both periods cross over.
    w.onPreview = [&](TfrmSyncInfo &info) {
        ++previews;
        control<QPushButton>(info, "btnApply")->click();
    };
    control<QPushButton>(w, "btnSync")->click();
    QCOMPARE(previews, 2);
    QCOMPARE(w.previewWindow().Tag, 1);
    QCOMPARE(messages, QStringList { QCoreApplication::translate("Sync", "Synkroniseringen genomfördes utan fel.") });
    QCOMPARE(SyncFixture::periods(f.db, 4), SyncFixture::periods(f.other, 4));
    QCOMPARE(SyncFixture::periods(f.db, 3), SyncFixture::periods(f.other, 3));
    QCOMPARE(SyncFixture::periods(f.db, 4).size(), 1);

    // Without the preview the question is asked; No writes nothing.
    control<QCheckBox>(w, "cbPreview")->click();
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, false));
        QCOMPARE(reg->ReadBool(Val::SyncPreview), std::optional<bool>(false));
    }
    SyncFixture::add(f.other, 3, b);
    QStringList asked;
    w.onAsk = [&](const QString &caption, const QString &) {
        asked << caption;
        return false;
    };
    control<QPushButton>(w, "btnSync")->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(previews, 2);
    QCOMPARE(SyncFixture::periods(f.db, 3).size(), 1);

    // Showing again reads back what was chosen.
    TfrmSync again(f.db);
    again.onMessage = [&](const QString &text) { messages << text; };
    messages.clear();
    again.FormShow();
    QVERIFY(messages.isEmpty());
    QVERIFY(!control<QCheckBox>(again, "cbPreview")->isChecked());
    QVERIFY(control<QRadioButton>(again, "rbSync")->isChecked());
    QCOMPARE(control<QLineEdit>(again, "edsyncpath")->text(), f.otherFile);
}

// The path field shows a server URL without its password; a click after an
// edit of another part still uses it, and the message names no password.
void TstSyncWindow::serverPasswordNeverShown()
{
    SyncFixture f;
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, true));
        QVERIFY(reg->WriteString(Val::SyncPath, QStringLiteral("postgresql://anna:s3cret-pw@127.0.0.1:1/horvo")));
        QVERIFY(reg->WriteString(Val::FirstSync, QStringLiteral("1")));
    }
    TfrmSync w(f.db);
    QStringList messages;
    w.onMessage = [&](const QString &text) { messages << text; };
    w.FormShow();
    auto *path = control<QLineEdit>(w, "edsyncpath");
    QCOMPARE(path->text(), QStringLiteral("postgresql://anna@127.0.0.1:1/horvo"));
    path->setText(QStringLiteral("postgresql://anna@127.0.0.1:1/horvo2"));
    control<QPushButton>(w, "btnSync")->click();
    QCOMPARE(messages.size(), 1); // the server cannot be reached
    QVERIFY2(!messages[0].contains(QStringLiteral("s3cret")), qPrintable(messages[0]));
    // Shown again, the remembered path comes back, still without its password.
    w.FormShow();
    QCOMPARE(path->text(), QStringLiteral("postgresql://anna@127.0.0.1:1/horvo"));
    QCOMPARE(f.registryText(Val::SyncPath), QStringLiteral("postgresql://anna:s3cret-pw@127.0.0.1:1/horvo"));
}

QTEST_MAIN(TstSyncWindow)
#include "tst_syncwindow.moc"
