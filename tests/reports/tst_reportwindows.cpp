// SPDX-License-Identifier: GPL-3.0-or-later
// The corrections, report and font windows on a fixture database, driven
// through their handlers offscreen.
#include "ReportsFixture.h"
#include "WidgetTest.h"

#include "reports/PreListModel.h"
#include "reports/windows/TfrmKorrigera.h"
#include "reports/windows/TfrmReports.h"
#include "reports/windows/TfrmSetFontAndColor.h"
#include "settings/Registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <QTranslator>
#include <QtTest>

// Each slot builds its own ReportsFixture and windows on the stack, so no slot sees another's
// periods. Each test sets the default locale itself, because it decides the decimal separator in
// the totals.
class TestReportWindows : public QObject {
    Q_OBJECT

private:
    // These are two periods for user 3 today, at 08:00 and 10:00, and one for user 4 two days
    // back. All three fall inside the default 31-day window. Only user 3's two fall on today's
    // date.
    static void addPeriods(ReportsFixture &f, const QDate &today)
    {
        // 1:20:50 is 1.347 h, which rounds to 1.3. At 130/h that gives the 169 in the fee total.
        // The note carries a CR LF line break inside it.
        f.addPeriod(3, ReportsFixture::at(today, 8), ReportsFixture::span(1, 20, 50), 12, 5, 130, "Möte\r\nmed kund");
        f.addPeriod(3, ReportsFixture::at(today, 10), ReportsFixture::span(1, 0), 13, 6, 95);
        f.addPeriod(4, ReportsFixture::at(today.addDays(-2), 9), ReportsFixture::span(0, 45), 12, 77, 100, "ada");
    }

private slots:
    // reportWindow runs once per row, once untranslated and once with the English translation.
    void reportWindow_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("sv") << "sv";
        QTest::newRow("en") << "en";
    }
    // Fees 169 + 95 + 80 (0.75 h rounds to 0.8 before the fee).
    // The first showing lists the last 31 days of every user; sorting follows
    // the list rule; the currency heads the price column.
    void reportWindow()
    {
        QFETCH(QString, lang);
        QTranslator tr;
        // The untranslated run shows the Swedish source texts, such as "Datum". Only the English
        // run loads and installs a translator.
        if (lang == QLatin1String("en")) {
            QVERIFY(tr.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
            QCoreApplication::installTranslator(&tr);
        }
        // The default locale picks the decimal mark of the fee total: "344,0" for sv_SE and
        // "344.0" for en_US.
        QLocale::setDefault(QLocale(lang == QLatin1String("en") ? QStringLiteral("en_US") : QStringLiteral("sv_SE")));
        ReportsFixture f;
        addPeriods(f, QDate::currentDate());
        // The callback answers 1 each time it is called. correctionsWindow counts these calls.
        TfrmKorrigera korr(f.db, [](int) { return 1; });
        // The corrections window is passed by reference. korr is declared first, so it is
        // destroyed after rep.
        TfrmReports rep(
            f.db, [] { return true; }, korr);
        // FormShow fills the controls and the pre-list. The test calls it itself before showing
        // the window.
        rep.FormShow();
        rep.show();
        QCOMPARE(rep.preList()->headerData(PreCol::Date, Qt::Horizontal).toString(),
            lang == QLatin1String("en") ? QStringLiteral("Date") : QStringLiteral("Datum"));
        QCOMPARE(control<QDateEdit>(rep, "dtpFrom")->date(), QDate::currentDate().addDays(-31));
        QCOMPARE(control<QLineEdit>(rep, "edCurrency")->text(), QStringLiteral("USD"));
        // All three periods are listed, since no user is chosen yet and every period lies within
        // the last 31 days.
        QCOMPARE(rep.preList()->rowCount(), 3);
        QCOMPARE(rep.preList()->headerData(PreCol::Price, Qt::Horizontal).toString(), QStringLiteral("USD/h"));
        QCOMPARE(control<QLabel>(rep, "lblTotArvode")->text(),
            lang == QLatin1String("en") ? QStringLiteral("344.0") : QStringLiteral("344,0"));
        control<QTreeView>(rep, "elPreList")->sortByColumn(PreCol::Price, Qt::AscendingOrder);
        QStringList prices;
        for (int i = 0; i < rep.preList()->rowCount(); ++i)
            prices << rep.preList()->list().cell(i, PreCol::Price);
        // The expected order is numeric. As plain strings the order would be "100", "130", "95".
        QCOMPARE(prices, QStringList({ "95", "100", "130" }));
        // Choosing a user hides the user column.
        control<QComboBox>(rep, "cbUsers")
            ->setCurrentIndex(control<QComboBox>(rep, "cbUsers")->findText(QStringLiteral("Zore Vedu (3)")));
        // setCurrentIndex does not emit activated, which QComboBox sends only on user interaction,
        // so the test emits it as a choice in the list would.
        emit control<QComboBox>(rep, "cbUsers")->activated(control<QComboBox>(rep, "cbUsers")->currentIndex());
        // The column is hidden at once, while the rows themselves are only replaced once the
        // rebuild finishes.
        QVERIFY(control<QTreeView>(rep, "elPreList")->isColumnHidden(PreCol::User));
        // The list follows off the window's thread.
        rep.waitForRebuild();
        // Only user 3's two periods remain.
        QCOMPARE(rep.preList()->rowCount(), 2);
        saveShot(rep, QStringLiteral("reports_window_%1").arg(lang));
        // For the sv row no translator was installed. removeTranslator then just returns false.
        QCoreApplication::removeTranslator(&tr);
    }

    // Opened from the pre-list on a user and day: that day's periods listed,
    // and a selected row fills the edit fields.
    void correctionsWindow()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        const QDate today = QDate::currentDate();
        addPeriods(f, today);
        int asked = 0;
        // The comma expression counts the call and still answers 1.
        TfrmKorrigera korr(f.db, [&](int) { return ++asked, 1; });
        korr.resize(720, 459);
        korr.showFor(QStringLiteral("Zore Vedu (3)"), today);
        // Opening the window for a user and day does not call the callback.
        QCOMPARE(asked, 0);
        // User 4's period is two days back and user 3's two periods are today, so two rows show.
        QCOMPARE(control<QTreeWidget>(korr, "elkorrlist")->topLevelItemCount(), 2);
        control<QTreeWidget>(korr, "elkorrlist")
            ->setCurrentItem(control<QTreeWidget>(korr, "elkorrlist")->topLevelItem(0));
        QCOMPARE(control<QComboBox>(korr, "cbUppdragsgivare")->currentText(), QStringLiteral("Kontor AB (12)"));
        QCOMPARE(control<QComboBox>(korr, "cbArbetsuppgifter")->currentText(), QStringLiteral("Konsult (5)"));
        QCOMPARE(control<QComboBox>(korr, "cbUser")->currentText(), QStringLiteral("Zore Vedu (3)"));
        QCOMPARE(control<QTimeEdit>(korr, "dtpfrom")->time(), QTime(8, 0));
        QCOMPARE(control<QLineEdit>(korr, "edSekperhour")->text(), QStringLiteral("130"));
        QCOMPARE(control<QTreeWidget>(korr, "elkorrlist")->headerItem()->text(KorrCol::Price), QStringLiteral("USD/h"));
        saveShot(korr, QStringLiteral("corrections_window_sv"));
        // The spy must exist before close() so it records the single closed signal.
        QSignalSpy closed(&korr, &TfrmKorrigera::closed);
        korr.close();
        QCOMPARE(closed.count(), 1);
    }

    // The report's choices are there at the next showing (the corrections
    // window's price column too); a store that refuses one says so.
    void reportChoicesKept()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        // No periods are added, because only the stored choices are under test.
        TfrmKorrigera korr(f.db, [](int) { return 1; });
        {
            TfrmReports rep(
                f.db, [] { return true; }, korr);
            rep.FormShow();
            control<QCheckBox>(rep, "cbPrintDate")->setChecked(true);
            // Each handler is called directly after the control is set, as the user's action would
            // run it.
            rep.cbPrintDateClick();
            control<QLineEdit>(rep, "edCurrency")->setText(QStringLiteral("SEK"));
            rep.edCurrencyExit();
        }
        TfrmReports again(
            f.db, [] { return true; }, korr);
        again.FormShow();
        QVERIFY(control<QCheckBox>(again, "cbPrintDate")->isChecked());
        QCOMPARE(control<QLineEdit>(again, "edCurrency")->text(), QStringLiteral("SEK"));
        // The corrections window reads the stored currency again on FormShow, so its price header
        // becomes SEK/h.
        korr.FormShow();
        QCOMPARE(control<QTreeWidget>(korr, "elkorrlist")->headerItem()->text(KorrCol::Price), QStringLiteral("SEK/h"));

        {
            // A separate connection opens the SQLite file behind the registry. Its triggers abort
            // every update and every insert on vals, so a write fails whether the value exists yet
            // or not.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(RegistryFilePath());
            QVERIFY(raw.open());
            for (const char *when : { "BEFORE UPDATE ON vals", "BEFORE INSERT ON vals" })
                QVERIFY(QSqlQuery(raw).exec(QStringLiteral("CREATE TRIGGER \"refuse %1\" %1 BEGIN SELECT "
                                                           "RAISE(ABORT, 'disk full'); END")
                                                .arg(QLatin1String(when))));
            raw.close();
        }
        // removeDatabase comes after the block, once `raw` is destroyed. Qt warns if a connection
        // object still exists when its name is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        {
            // BoxAnswerer records each message box text and answers Ok. Exactly one box, the
            // failure message, is expected.
            BoxAnswerer boxes(QMessageBox::Ok);
            control<QCheckBox>(again, "cbPrintDate")->setChecked(false);
            again.cbPrintDateClick();
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("Valet kunde inte sparas")),
                qPrintable(boxes.texts.first()));
        }
        TfrmReports third(
            f.db, [] { return true; }, korr);
        third.FormShow();
        // The refused write left the earlier stored value of true.
        QVERIFY(control<QCheckBox>(third, "cbPrintDate")->isChecked()); // what the store holds
    }

    // From the modal report window the corrections window takes clicks, and
    // after "Rensa" a click on the same row fills the fields again.
    void correctionsFromModalReport()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        const QDate today = QDate::currentDate();
        addPeriods(f, today);
        TfrmKorrigera korr(f.db, [](int) { return 1; });
        {
            TfrmReports rep(
                f.db, [] { return true; }, korr);
            rep.setWindowModality(Qt::ApplicationModal);
            rep.FormShow();
            rep.show();
            QVERIFY(QTest::qWaitForWindowExposed(&rep));
            QCOMPARE(QApplication::activeModalWidget(), &rep);
            // Passing rep makes the report window the parent, so the corrections window can take
            // input while rep is application-modal.
            korr.showFor(QStringLiteral("Zore Vedu (3)"), today, &rep);
            QVERIFY(QTest::qWaitForWindowExposed(&korr));
            auto *list = control<QTreeWidget>(korr, "elkorrlist");
            // Through the window system, where a modal window blocks the others.
            const auto clickRow = [&] {
                // QTest::mouseClick on a QWindow takes window coordinates, so the row centre is
                // mapped from the viewport to korr.
                const QPoint at = list->viewport()->mapTo(&korr, list->visualItemRect(list->topLevelItem(0)).center());
                // Clicking through the QWindow lets modality blocking apply, which a direct widget
                // click would bypass.
                QTest::mouseClick(korr.windowHandle(), Qt::LeftButton, {}, at);
            };
            clickRow();
            QVERIFY(korr.chosenPeriodId());
            QTest::mouseClick(control<QPushButton>(korr, "btnClear"), Qt::LeftButton);
            QVERIFY(!korr.chosenPeriodId());
            // The same row is clicked again after clearing and must fill the fields anew.
            clickRow();
            QVERIFY(korr.chosenPeriodId());
        } // the report window goes first; the corrections window outlives it
        // korr lives on the stack, so rep must not delete it as a child. The check shows korr is
        // no longer parented once rep is gone.
        QVERIFY(!korr.parentWidget());
    }

    // Apply stores both examples; the next showing reads them back.
    void correctionTimesRefused_data()
    {
        QTest::addColumn<QTime>("stop");
        QTest::addColumn<QTime>("paused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The first row's stop, 07:59, is one minute before the 08:00 start.
        QTest::newRow("stop before start")
            << QTime(7, 59) << QTime(0, 0) << "Tidsperiodens stopp ligger före dess start."
            << "dtpTo";
        // With a stop of 09:00 the period lasts 1:00:00, so a pause of 1:00:01 exceeds it by one
        // second.
        QTest::newRow("pause longer than the period")
            << QTime(9, 0) << QTime(1, 0, 1) << "Den pausade tiden är längre än tidsperioden."
            << "dtpPaused";
    }
    // A correction no clock could measure is refused with a message before
    // the question, and the period stays as it was.
    void correctionTimesRefused()
    {
        QFETCH(QTime, stop);
        QFETCH(QTime, paused);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        const QDate today = QDate::currentDate();
        addPeriods(f, today);
        // This snapshot of user 3's stored rows is compared again at the end to show nothing was
        // written.
        const QStringList before = f.rows(3);
        TfrmKorrigera korr(f.db, [](int) { return 1; });
        korr.showFor(QStringLiteral("Zore Vedu (3)"), today);
        QVERIFY(QTest::qWaitForWindowExposed(&korr));
        auto *list = control<QTreeWidget>(korr, "elkorrlist");
        list->setCurrentItem(list->topLevelItem(0)); // 08:00, 1:20:50
        control<QTimeEdit>(korr, "dtpTo")->setTime(stop);
        control<QTimeEdit>(korr, "dtpPaused")->setTime(paused);
        // Every box is recorded and closed (a question answered No).
        {
            // Answering No means any confirming question would not store. Only the refusal box may
            // appear, so the count is one.
            BoxAnswerer boxes(QMessageBox::No);
            korr.btnSaveKorrClick();
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().startsWith(message), qPrintable(boxes.texts.first()));
        }
        QWidget *focused = korr.focusWidget(); // a picker's own line edit, or the picker
        // The walk goes up the parents until it reaches the named picker.
        while (focused && focused->objectName() != focus)
            focused = focused->parentWidget();
        QVERIFY2(focused, qPrintable(korr.focusWidget() ? korr.focusWidget()->objectName() : QString()));
        QCOMPARE(f.rows(3), before);
        QVERIFY(korr.chosenPeriodId()); // still chosen
    }

    void fontWindow()
    {
        ReportsFixture f;
        TfrmSetFontAndColor dlg;
        dlg.FormShow();
        // Apply stays disabled until an example is changed.
        QVERIFY(!control<QPushButton>(dlg, "btnApply")->isEnabled());
        ReportFont title { QFont(QStringLiteral("Courier"), 13), QColor(200, 0, 0) };
        title.font.setItalic(true);
        title.font.setStrikeOut(true);
        // Replacing chooseFont returns the prepared title font instead of opening a font dialog.
        dlg.chooseFont = [&](const ReportFont &) { return std::optional<ReportFont>(title); };
        // A click on the title example asks chooseFont and takes its answer, which enables Apply.
        QTest::mouseClick(control<QLabel>(dlg, "lblTitleExample"), Qt::LeftButton);
        QVERIFY(control<QPushButton>(dlg, "btnApply")->isEnabled());
        dlg.btnApplyClick();
        // After applying, Apply is disabled again until the next change.
        QVERIFY(!control<QPushButton>(dlg, "btnApply")->isEnabled());
        // A fresh dialog reads the stored fonts. The data example was never changed, so it must
        // match the first dialog's.
        TfrmSetFontAndColor again;
        again.FormShow();
        QVERIFY(again.titleExample().font.italic() && again.titleExample().font.strikeOut());
        QCOMPARE(again.titleExample().color, QColor(200, 0, 0));
        QCOMPARE(again.dataExample().font.family(), dlg.dataExample().font.family());
        again.show();
        saveShot(again, QStringLiteral("fonts_window_sv"));
    }
};

// QTEST_MAIN supplies main, creating the application object the windows need.
QTEST_MAIN(TestReportWindows)
#include "tst_reportwindows.moc"
