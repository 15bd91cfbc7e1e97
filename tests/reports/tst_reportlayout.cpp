// The printed report: columns, widths, alignment, print date, totals and
// pages, rendered to PDF through the same painting as the printer.
#include "ReportsFixture.h"

#include "reports/ReportLayout.h"
#include "reports/ReportSelection.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTranslator>
#include <QtTest>

class TestReportLayout : public QObject {
    Q_OBJECT

private:
    // A fixture report: Zore's periods of ten days, one note with a line break.
    static ReportContent content(ReportsFixture &f, int periods, bool chooseAll)
    {
        const QDate from(2026, 3, 1);
        for (int i = 0; i < periods; ++i) {
            f.addPeriod(3, ReportsFixture::at(from.addDays(i % 10), 8 + i % 9), ReportsFixture::span(1 + i % 3, 20, 50),
                i % 2 ? 12 : 13, i % 2 ? 5 : 6, i % 2 ? 100 : 95.5, i == 1 ? QStringLiteral("rad ett\r\nrad två") : QString());
        }
        ReportCriteria c;
        c.from = from;
        c.to = from.addDays(9);
        if (chooseAll) {
            c.userNr = 3;
            c.clientName = QStringLiteral("Kontor AB");
            c.taskName = QStringLiteral("Konsult");
        }
        const PreList l = ReportSelection::build(f.db, c);
        ReportContent r;
        r.user = chooseAll ? QStringLiteral("Zore Vedu (3)") : QStringLiteral("(Alla)");
        r.client = chooseAll ? QStringLiteral("Kontor AB (12)") : QStringLiteral("(Alla)");
        r.task = chooseAll ? QStringLiteral("Konsult (5)") : QStringLiteral("(Alla)");
        r.from = c.from;
        r.to = c.to;
        r.today = QDate(2026, 3, 12);
        r.captions = ReportSelection::captions(QStringLiteral("SEK"));
        r.visible = l.visible;
        for (qsizetype i = 0; i < l.rows.size(); ++i)
            r.rows.append(l.cells(i));
        r.totalTime = l.totalTime;
        r.totalFee = l.totalFee;
        return r;
    }

    static int renderPdf(const ReportLayout &layout, const QString &path)
    {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        ReportLayout::setupPage(pdf);
        QPainter p(&pdf);
        return layout.paint(p, pdf);
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("sv_SE"))); }

    // With a user, a client and a task chosen five columns stand side by side
    // from the left edge; numbers and totals end under their titles.
    void columns()
    {
        ReportsFixture f;
        const ReportLayout layout(content(f, 12, true), std::nullopt);
        const auto &cols = layout.columns();
        QList<int> pre;
        for (const auto &c : cols)
            pre << c.preCol;
        QCOMPARE(pre, QList<int>({ PreCol::Date, PreCol::Worked, PreCol::Price, PreCol::Fee, PreCol::Note }));
        QCOMPARE(cols[0].left, 2.0);
        for (int k = 1; k < cols.size(); ++k)
            QCOMPARE(cols[k].left, cols[k - 1].left + cols[k - 1].width);
        // The first column is as wide as its widest date (its title is not measured), plus 10.
        QCOMPARE(cols[0].width, layout.measure(QStringLiteral("2026-03-10")) + 10);
        // Other columns take their title into account.
        QVERIFY(cols[1].width >= layout.measure(cols[1].caption) + 10);
        for (const auto &c : cols) {
            QCOMPARE(c.rightAligned, c.preCol != PreCol::Date && c.preCol != PreCol::Note);
            if (c.rightAligned)
                QVERIFY(c.textRight > c.left && c.textRight <= c.left + c.width);
        }
        QCOMPARE(layout.totalTimeRight(), cols[1].textRight);
        QCOMPARE(layout.totalFeeRight(), cols[3].textRight);
        // A note's line break prints as a blank.
        QVERIFY(cols[4].lines.contains(QStringLiteral("rad ett rad två")));
    }

    void printDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("line");
        QTest::newRow("sv on") << "sv_SE" << true << "Utskriftsdatum: 2026-03-12";
        QTest::newRow("en on") << "en_US" << true << "Utskriftsdatum: 3/12/2026";
        QTest::newRow("off") << "sv_SE" << false << "";
    }
    void printDate()
    {
        QFETCH(QString, locale);
        QFETCH(bool, on);
        QLocale::setDefault(QLocale(locale));
        ReportContent c;
        c.today = QDate(2026, 3, 12);
        c.printDate = on;
        QTEST(ReportLayout(c, std::nullopt).printDateLine(), "line");
    }

    // An empty report still has its page; many rows continue on further pages.
    void pages()
    {
        ReportsFixture f;
        QTemporaryDir dir;
        const ReportLayout empty(content(f, 0, false), std::nullopt);
        QCOMPARE(renderPdf(empty, dir.filePath(QStringLiteral("empty.pdf"))), 1);
        ReportsFixture g;
        const ReportLayout many(content(g, 120, false), std::nullopt);
        QCOMPARE(many.columns().size(), int(PreCol::Count));
        const int pages = renderPdf(many, dir.filePath(QStringLiteral("many.pdf")));
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("many.pdf"))).size() > 1000);
    }

    // Writes the fixture report in Swedish and English to HORVO_SHOTS_DIR, to
    // be looked at; does nothing without it.
    void shots()
    {
        const QString out = qEnvironmentVariable("HORVO_SHOTS_DIR");
        if (out.isEmpty())
            QSKIP("HORVO_SHOTS_DIR not set");
        for (const QString &lang : { QStringLiteral("sv"), QStringLiteral("en") }) {
            QTranslator tr;
            if (lang == QLatin1String("en")) {
                QVERIFY(tr.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
                QCoreApplication::installTranslator(&tr);
                QLocale::setDefault(QLocale(QStringLiteral("en_US")));
            }
            ReportsFixture f;
            ReportContent c = content(f, 40, false);
            if (lang == QLatin1String("en"))
                c.user = c.client = c.task = QStringLiteral("(All)");
            ReportLayout layout(c, std::nullopt);
            renderPdf(layout, out + QStringLiteral("/report_%1.pdf").arg(lang));
            QCoreApplication::removeTranslator(&tr);
        }
    }
};

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
