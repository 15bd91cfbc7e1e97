// SPDX-License-Identifier: GPL-3.0-or-later
// The report selection without widgets: rows, worked time, fees, totals,
// filters, archived periods, sort order, the text file and the stored fonts.
#include "ReportsFixture.h"

#include "common/SortCompare.h"
#include "data/Statements.h"
#include "reports/PreListModel.h"
#include "reports/ReportFonts.h"
#include "reports/ReportSelection.h"
#include "reports/ReportTextFile.h"

#include <QtTest>
#include <numeric>

// Tests ReportSelection, PreListModel, ReportTextFile and ReportFonts against fixture databases,
// without widgets.
class TestReportSelection : public QObject {
    Q_OBJECT

private:
    static QLocale localeOf(const QString &name) { return QLocale(name); }
    // Criteria with only the date range set, so no user, client or task filter applies.
    static ReportCriteria range(const QDate &from, const QDate &to)
    {
        ReportCriteria c;
        c.from = from;
        c.to = to;
        return c;
    }
    // One column's cell texts, in the list's row order.
    static QStringList column(const PreList &l, int c)
    {
        QStringList out;
        for (qsizetype i = 0; i < l.rows.size(); ++i)
            out << l.cell(i, c);
        return out;
    }

private slots:
    void workedAndFee_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("hoursMinutes");
        QTest::addColumn<QString>("fee");
        // Seconds are ignored; hours are rounded to one decimal before the fee.
        QTest::newRow("sv 1h20m50s") << "sv_SE" << 4850 << 100.0 << "1,3"
                                     << "01h 20min"
                                     << "130";
        QTest::newRow("en 1h20m50s") << "en_US" << 4850 << 100.0 << "1.3"
                                     << "01h 20min"
                                     << "130";
        // 0.25 h rounds up to 0.3 (halves away from zero), so the fee is 30, not 25.
        QTest::newRow("quarter") << "en_US" << 900 << 100.0 << "0.3"
                                 << "00h 15min"
                                 << "30";
        // 2 min = 0.03 h -> 0.0 h: the fee rounds to 0 and shows empty.
        QTest::newRow("zero fee") << "sv_SE" << 120 << 100.0 << "0,0"
                                  << "00h 02min"
                                  << "";
        // No price gives an empty fee, as a zero fee does.
        QTest::newRow("no price") << "sv_SE" << 7200 << 0.0 << "2,0"
                                  << "02h 00min"
                                  << "";
        // 125 h at 10.5 gives 1312.5, which rounds up to 1313; hours past 99 take three digits.
        QTest::newRow("long") << "sv_SE" << 125 * 3600 << 10.5 << "125,0"
                              << "125h 00min"
                              << "1313";
    }
    void workedAndFee()
    {
        QFETCH(QString, locale);
        QFETCH(int, seconds);
        QFETCH(double, price);
        QLocale::setDefault(localeOf(locale));
        const DayTime worked = DayCount::fromSeconds(seconds);
        // Starts at -1, so the compare below proves workedText wrote the whole minutes: 4850 s
        // gives 80.
        int minutes = -1;
        QTEST(ReportSelection::workedText(worked, false, &minutes), "decimal");
        QTEST(ReportSelection::workedText(worked, true), "hoursMinutes");
        QTEST(ReportSelection::feeText(worked, price), "fee");
        QCOMPARE(minutes, seconds / 60);
    }

    void totals_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("fee");
        // The fee total keeps one decimal, unlike the row fees.
        QTest::newRow("sv") << "sv_SE"
                            << "2,1"
                            << "225,0";
        QTest::newRow("en") << "en_US"
                            << "2.1"
                            << "225.0";
    }
    // 1 h 20 min 50 s and 45 min 10 s make 125 minutes; fees 130 and 95
    // make 225.0, in the locale's decimal separator.
    void totals()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(localeOf(locale));
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        f.addPeriod(3, ReportsFixture::at(day, 9), ReportsFixture::span(1, 20, 50), 12, 5, 100);
        // User 4's period has price 0, so it adds time but no fee.
        f.addPeriod(4, ReportsFixture::at(day, 9), ReportsFixture::span(0, 45, 10), 12, 5, 0);
        ReportCriteria c = range(day, day);
        PreList l = ReportSelection::build(f.db, c);
        QCOMPARE(l.rows.size(), 2);
        // 80 min plus 45 min; the seconds of both periods are dropped.
        QCOMPARE(l.minuteSum, 125);
        QTEST(l.totalTime, "decimal");
        c.hoursAndMinutes = true;
        // The hours-and-minutes total has no leading zeros, unlike a row's "01h 20min".
        QCOMPARE(ReportSelection::build(f.db, c).totalTime, QStringLiteral("2h 5min"));
        // Adds a one-hour period at 95, so the fees become 130 + 95 = 225.
        f.addPeriod(4, ReportsFixture::at(day, 11), ReportsFixture::span(1, 0), 13, 6, 95);
        l = ReportSelection::build(f.db, range(day, day));
        QCOMPARE(column(l, PreCol::Fee), QStringList({ "", "95", "130" })); // Ada before Zore
        QTEST(l.totalFee, "fee");
    }

    // Both ends of the range are included: the from-day's midnight and the
    // midnight after the to-day; a second later is not.
    void dateRangeIncludesBothMidnights()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        const QDate from(2026, 3, 1), to(2026, 3, 5);
        // One second before the range starts, so it is left out.
        f.addPeriod(
            3, ReportsFixture::at(from.addDays(-1), 23, 59, 59), ReportsFixture::span(1, 0), 12, 5, 1, "before");
        f.addPeriod(3, ReportsFixture::at(from, 0), ReportsFixture::span(1, 0), 12, 5, 1, "first midnight");
        f.addPeriod(3, ReportsFixture::at(to.addDays(1), 0), ReportsFixture::span(1, 0), 12, 5, 1, "last midnight");
        // One second after the midnight that ends the range, so it is left out.
        f.addPeriod(3, ReportsFixture::at(to.addDays(1), 0, 0, 1), ReportsFixture::span(1, 0), 12, 5, 1, "after");
        const PreList l = ReportSelection::build(f.db, range(from, to));
        QCOMPARE(column(l, PreCol::Note), QStringList({ "first midnight", "last midnight" }));
        // A period starting at the final midnight is dated the day after the range's last day.
        QCOMPARE(column(l, PreCol::Date), QStringList({ "2026-03-01", "2026-03-06" }));
    }

    // Clients are filtered by name: a namesake client's periods count, a
    // deleted client's only under "(Alla)". A deleted task reads "(Borttagen)".
    void filtersAndDeletedNames()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 1, "kontor 12");
        f.addPeriod(3, ReportsFixture::at(day, 9), ReportsFixture::span(1, 0), 15, 5, 1, "kontor 15");
        // Client 99 has no name in the fixture, so its client cell is empty.
        f.addPeriod(3, ReportsFixture::at(day, 10), ReportsFixture::span(1, 0), 99, 5, 1, "deleted client");
        // Task 77 has no name in the fixture, so it reads "(Borttagen)".
        f.addPeriod(3, ReportsFixture::at(day, 11), ReportsFixture::span(1, 0), 13, 77, 1, "deleted task");
        f.addPeriod(4, ReportsFixture::at(day, 12), ReportsFixture::span(1, 0), 13, 6, 1, "ada");

        ReportCriteria c = range(day, day);
        PreList l = ReportSelection::build(f.db, c);
        // Ada's period comes first, then Zore's in time order.
        QCOMPARE(column(l, PreCol::Note),
            QStringList({ "ada", "kontor 12", "kontor 15", "deleted client", "deleted task" }));
        // Client 15 prints "Kontor AB" as well, which is why a filter on that name picks both 12
        // and 15.
        QCOMPARE(column(l, PreCol::Client), QStringList({ "Bygg HB", "Kontor AB", "Kontor AB", "", "Bygg HB" }));
        QCOMPARE(column(l, PreCol::Task), QStringList({ "Ritning", "Konsult", "Konsult", "Konsult", "(Borttagen)" }));
        QCOMPARE(column(l, PreCol::User), QStringList({ "Ada", "Zore", "Zore", "Zore", "Zore" }));

        c.clientName = QStringLiteral("Kontor AB");
        QCOMPARE(column(ReportSelection::build(f.db, c), PreCol::Note), QStringList({ "kontor 12", "kontor 15" }));
        // Resetting the optional removes the client filter before the task filter is tried.
        c.clientName.reset();
        c.taskName = QStringLiteral("Ritning");
        QCOMPARE(column(ReportSelection::build(f.db, c), PreCol::Note), QStringList({ "ada" }));
        c.taskName.reset();
        c.userNr = 4;
        l = ReportSelection::build(f.db, c);
        QCOMPARE(column(l, PreCol::Note), QStringList({ "ada" }));
        // Choosing a user leaves every column visible except the second.
        QCOMPARE(l.visible, (std::array<bool, PreCol::Count> { true, false, true, true, true, true, true, true }));
    }

    // The names come from tables read once, not from a join per row; the
    // rows must be those the joined statement gives: a number held twice
    // lists the period once per name, a missing name reads "(Borttagen)" for
    // a task and nothing for a client, and a filter by name sees the same.
    void namesAsTheJoinsGiveThem_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("task");
        QTest::newRow("all") << QString() << QString();
        QTest::newRow("client held twice") << "Dubbel" << QString();
        QTest::newRow("second name of a task held twice") << QString() << "Andra";
        // An empty string is not null, so it sets a client filter for the empty name rather than
        // none.
        QTest::newRow("empty client name") << "" << QString();
    }
    void namesAsTheJoinsGiveThem()
    {
        QFETCH(QString, client);
        QFETCH(QString, task);
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        // Client number 20 is held twice under one name, and client 21 has no name.
        f.exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (20, 'Dubbel', 0)");
        f.exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (20, 'Dubbel', 1)");
        f.exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (21, NULL, 0)");
        // Task number 8 is held twice under two names, and task 9 has no name.
        f.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (8, 'Första', 1, -666)");
        f.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (8, 'Andra', 1, -666)");
        f.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (9, NULL, 1, -666)");
        const QDate day(2026, 3, 10);
        int note = 0;
        // Five clients by four tasks make 20 one-hour periods at 8:00 plus n minutes, each noted
        // with its running number n, so time order is the order of n.
        for (const int c : { 12, 13, 20, 21, 99 }) {
            for (const int t : { 5, 8, 9, 77 }) {
                const int n = note++;
                f.addPeriod(3, ReportsFixture::at(day, 8, n), ReportsFixture::span(1, 0), c, t, 10, QString::number(n));
            }
        }
        ReportCriteria crit = range(day, day);
        crit.userNr = 3;
        if (!client.isNull())
            crit.clientName = client;
        if (!task.isNull())
            crit.taskName = task;

        // What the joined statement lists, filtered as the criteria say.
        QStringList expected;
        TQuery q(f.db);
        // The joined statement run directly on user 3's period table, from the day's midnight to
        // the next one.
        q.SetSQL(Sql::PreListRows(PeriodTable(3)));
        q.ParamDate(QStringLiteral("P1"), DayCount::fromDate(day));
        q.ParamDate(QStringLiteral("P2"), DayCount::fromDate(day.addDays(1)));
        // In each joined row, column 1 is the task name, 2 the client name and 5 the note; the
        // callback returns true whether the row is kept or skipped.
        q.Stream([&](const TRow &r) {
            if ((crit.clientName && r.text(2) != *crit.clientName) || (crit.taskName && r.text(1) != *crit.taskName))
                return true;
            const QString taskText = r.isNull(1) ? QStringLiteral("(Borttagen)") : r.text(1);
            expected << r.text(5) + QLatin1Char('|') + taskText + QLatin1Char('|') + r.text(2);
            return true;
        });
        // At least two rows, so the order comparison means something.
        QVERIFY(expected.size() >= 2);

        const PreList l = ReportSelection::build(f.db, crit);
        QStringList got;
        for (qsizetype i = 0; i < l.rows.size(); ++i)
            got << l.cell(i, PreCol::Note) + QLatin1Char('|') + l.cell(i, PreCol::Task) + QLatin1Char('|')
                    + l.cell(i, PreCol::Client);
        QCOMPARE(got, expected);
        // Each period lasts 60 minutes, so the total is 60 minutes per expected row.
        QCOMPARE(l.totalTime, ReportSelection::totalTimeText(60 * int(expected.size()), false));
    }

    // A build that hands its rows over in pages gives, pages joined, the
    // rows of a build that keeps them; so does a model that grows page by
    // page while the user sorts it, once it is finished.
    void pagesMakeTheSameList()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        const QDate day(2026, 1, 1);
        // The 5000 inserts run in one transaction.
        f.db.beginTransaction();
        // Twenty periods per day over 250 days; users 3 and 4 alternate, periods last 10 to 59
        // minutes, and every fifth has a note.
        for (int i = 0; i < 5000; ++i)
            f.addPeriod(3 + i % 2, ReportsFixture::at(day.addDays(i / 20), 8), ReportsFixture::span(0, 10 + i % 50),
                i % 3 ? 12 : 13, i % 4 ? 5 : 6, 100 + i % 7, i % 5 ? QString() : QStringLiteral("n%1").arg(i % 13));
        f.db.commit();
        // 400 days from January 1 cover all 250 days with periods.
        const ReportCriteria c = range(day, day.addDays(400));
        const PreList whole = ReportSelection::build(f.db, c);
        QCOMPARE(whole.rows.size(), 5000);

        PreListModel grown;
        PreListModel reference;
        reference.setList(whole);
        // The reference is the whole list sorted by client, the sort the grown model must end in.
        reference.sort(PreCol::Client);
        int pages = 0;
        PreListProgress control;
        // Each page hands over its rows together with the texts list the rows refer to.
        control.page = [&](QList<PreListRow> &&rows, QStringList &&texts) {
            if (pages++ == 0) {
                PreList first;
                first.texts = texts;
                first.rows = std::move(rows);
                grown.startGrowing(std::move(first));
                // Sorting after the first page makes every later page merge into a sorted model.
                grown.sort(PreCol::Client); // the user sorts while the rest is read
            } else {
                grown.appendRows(std::move(rows), texts);
            }
        };
        // With a progress control, build hands every row to the pages and returns none, but the
        // rest still carries the totals that finishGrowing takes.
        const PreList rest = ReportSelection::build(f.db, c, &control);
        QVERIFY(rest.rows.isEmpty());
        QVERIFY(pages > 2);
        QVERIFY(grown.growing());
        grown.finishGrowing(rest);
        QVERIFY(!grown.growing());
        QCOMPARE(grown.list().totalTime, whole.totalTime);
        QCOMPARE(grown.list().totalFee, whole.totalFee);
        QCOMPARE(grown.rowCount(), reference.rowCount());
        for (int i = 0; i < grown.rowCount(); ++i)
            QCOMPARE(grown.list().cells(i), reference.list().cells(i));
    }

    // Archived periods come first when asked for; a user without a backup
    // table has none and the rebuild does not fail.
    void backupTables()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        // Only user 3 gets a backup table; user 4 has none.
        Schema::CreateBackupTable(f.db, PeriodTable(3));
        const QDate day(2026, 3, 10);
        f.addPeriod(3, ReportsFixture::at(day, 15), ReportsFixture::span(1, 0), 12, 5, 1, "current");
        // The last argument puts this period into user 3's backup table.
        f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 1, "archived", true);
        f.addPeriod(4, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 1, "ada");
        ReportCriteria c = range(day, day);
        // Without includeBackup the archived period is left out; user 4, with no backup table, is
        // listed all the same.
        QCOMPARE(column(ReportSelection::build(f.db, c), PreCol::Note), QStringList({ "ada", "current" }));
        c.includeBackup = true;
        QCOMPARE(column(ReportSelection::build(f.db, c), PreCol::Note), QStringList({ "ada", "archived", "current" }));
    }

    void sortOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("notes");
        // Numbers as numbers (95 before 130), texts without letter case, dates
        // as dates also where the short date does not start with the year.
        QTest::newRow("price") << "sv_SE" << int(PreCol::Price) << QStringList({ "b", "C", "a" });
        QTest::newRow("note") << "sv_SE" << int(PreCol::Note) << QStringList({ "a", "b", "C" });
        // Read as text, a US short date of February 10 would sort before one of February 3; as
        // dates, a (Feb 3) comes before b (Feb 10).
        QTest::newRow("date en_US") << "en_US" << int(PreCol::Date) << QStringList({ "C", "a", "b" });
        QTest::newRow("date sv_SE") << "sv_SE" << int(PreCol::Date) << QStringList({ "C", "a", "b" });
    }
    void sortOrder()
    {
        QFETCH(QString, locale);
        QFETCH(int, column);
        QLocale::setDefault(localeOf(locale));
        ReportsFixture f;
        f.addPeriod(3, ReportsFixture::at(QDate(2026, 2, 3), 8), ReportsFixture::span(1, 0), 12, 5, 130, "a");
        f.addPeriod(3, ReportsFixture::at(QDate(2026, 2, 10), 8), ReportsFixture::span(1, 0), 12, 5, 95, "b");
        f.addPeriod(3, ReportsFixture::at(QDate(2025, 12, 1), 8), ReportsFixture::span(1, 0), 12, 5, 100.5, "C");
        const PreList l = ReportSelection::build(f.db, range(QDate(2025, 1, 1), QDate(2026, 12, 31)));
        PreListModel model;
        model.setList(l);
        model.sort(column);
        QStringList notes;
        for (int i = 0; i < model.rowCount(); ++i)
            notes << model.list().cell(i, PreCol::Note);
        QTEST(notes, "notes");
        QCOMPARE(model.sortColumn(), column);
        // All values differ, so descending order must be exactly the reverse.
        model.sort(column, Qt::DescendingOrder);
        std::reverse(notes.begin(), notes.end());
        QStringList back;
        for (int i = 0; i < model.rowCount(); ++i)
            back << model.list().cell(i, PreCol::Note);
        QCOMPARE(back, notes);
    }

    // Many rows with few distinct values are counted into place: the order
    // must be that of a stable sort, ties in their old order both ways.
    void sortOrderIsStable_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        // Each of four columns, sorted both ways.
        for (const int col : { int(PreCol::Date), int(PreCol::Client), int(PreCol::Worked), int(PreCol::Note) }) {
            QTest::addRow("column %d ascending", col) << col << false;
            QTest::addRow("column %d descending", col) << col << true;
        }
    }
    void sortOrderIsStable()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        // The list is built directly, with no database.
        PreList l;
        // The shared text table; each row's cells hold indices into it.
        l.texts = { QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("9"),
            QStringLiteral("a") };
        for (int i = 0; i < 3000; ++i) {
            PreListRow r;
            // 37 distinct day numbers, each with a quarter day added; the sort compares only the
            // whole day.
            r.start = 46000 + (i * 7919) % 37 + 0.25;
            for (int c = 0; c < PreCol::Note; ++c)
                r.text[c] = quint32((i * 31 + c) % 5);
            r.note = QStringLiteral("n%1").arg((i * 13) % 11);
            l.rows.append(r);
        }
        const QList<int> order = ReportSelection::sortOrder(l, column, descending);
        QList<int> expected(l.rows.size());
        std::iota(expected.begin(), expected.end(), 0);
        // Dates compare by whole day; other columns compare their cell texts with SortCompare,
        // ASCII case only.
        const auto less = [&](int a, int b) {
            if (column == PreCol::Date)
                return std::floor(l.rows[a].start) < std::floor(l.rows[b].start);
            return SortCompare::compare(l.cell(a, column), l.cell(b, column), SortCompare::Case::AsciiOnly) < 0;
        };
        // Descending swaps the arguments of the comparison, so ties still keep their old order.
        std::stable_sort(
            expected.begin(), expected.end(), [&](int a, int b) { return descending ? less(b, a) : less(a, b); });
        QCOMPARE(order, expected);
    }

    // Tabs after every field, CR LF after every line, hidden columns left
    // out, a note's line break written as CR LF (as stored, or from a note
    // typed with LF); no heading, no totals.
    void textFileBytes()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 20, 50), 12, 5, 100, "rad ett\r\nrad två");
        // Client 99 and task 77 have no names; half an hour at 80.5 gives 40.25, printed as 40.
        f.addPeriod(3, ReportsFixture::at(day, 13), ReportsFixture::span(0, 30), 99, 77, 80.5);
        // A note typed with LF alone, which the file must write as CR LF.
        f.addPeriod(3, ReportsFixture::at(day, 15), ReportsFixture::span(0, 30), 12, 5, 100, "skrivet\ni Horvo");
        ReportCriteria c = range(day, day);
        c.userNr = 3;
        const PreList l = ReportSelection::build(f.db, c);
        ReportContent content;
        content.visible = l.visible;
        for (qsizetype i = 0; i < l.rows.size(); ++i)
            content.rows.append(l.cells(i));
        // Every field, including the note, is followed by a tab, and every line ends in CR LF; the
        // user column is left out because a user was chosen.
        const QByteArray expected
            = QByteArray("2026-03-10\tKonsult\tKontor AB\t1,3\t100\t130\trad ett\r\nrad tv\xC3\xA5\t\r\n"
                         "2026-03-10\t(Borttagen)\t\t0,5\t80,5\t40\t\t\r\n"
                         "2026-03-10\tKonsult\tKontor AB\t0,5\t100\t50\tskrivet\r\ni Horvo\t\r\n");
        QCOMPARE(ReportTextFile::bytes(content), expected);

        const QString path = f.dir.filePath(QStringLiteral("Report.txt"));
        QVERIFY(ReportTextFile::write(path, content));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        QString error;
        // Writing into a directory that does not exist fails and sets the error text.
        QVERIFY(!ReportTextFile::write(f.dir.filePath(QStringLiteral("missing/Report.txt")), content, &error));
        QVERIFY(!error.isEmpty());
    }

    // Swedish writes negative numbers with U+2212; the text file gives
    // spreadsheets the ASCII minus in its number columns and leaves notes be.
    void textFileAsciiMinus()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        const QChar minus(0x2212);
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        // A negative price: 1.5 h at -80 gives a fee of -120.
        f.addPeriod(
            3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 30), 12, 5, -80, QStringLiteral("rabatt \u22125 %"));
        ReportCriteria c = range(day, day);
        c.userNr = 3;
        const PreList l = ReportSelection::build(f.db, c);
        QCOMPARE(l.rows.size(), 1);
        const auto cells = l.cells(0);
        // The pre-list shows the locale's own minus; the file must not.
        QVERIFY2(cells[PreCol::Price].contains(minus) && cells[PreCol::Fee].contains(minus),
            qPrintable(cells[PreCol::Price] + QLatin1Char(' ') + cells[PreCol::Fee]));
        ReportContent content;
        content.visible = l.visible;
        content.rows.append(cells);
        // The bytes are read back as UTF-8.
        const QString text = QString::fromUtf8(ReportTextFile::bytes(content));
        const QStringList fields = text.split(QLatin1Char('\t'));
        QVERIFY2(fields.contains(QStringLiteral("-80")), qPrintable(text));
        QVERIFY2(fields.contains(QStringLiteral("-120")), qPrintable(text));
        // The note keeps what was typed.
        QVERIFY2(fields.contains(QStringLiteral("rabatt \u22125 %")), qPrintable(text));
        // Exactly one U+2212 remains, the one typed in the note.
        QCOMPARE(text.count(minus), 1);
    }

    void styleFlags_data()
    {
        // The positions stand for bold, italic, underline and strike-out, in that order; the tests
        // with "0101" for italic with strike-out bear this out.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("italic strike") << "0101"
                                       << "0101";
        QTest::newRow("bold underline") << "1010"
                                        << "1010";
        QTest::newRow("short text") << "1"
                                    << "1000";
        // Any character other than 1 reads as off, and missing positions are off as well.
        QTest::newRow("other characters") << "x1y1"
                                          << "0101";
        QTest::newRow("empty") << ""
                               << "0000";
    }
    void styleFlags()
    {
        QFETCH(QString, stored);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true); // applyStyle clears what the text does not set
        ReportFonts::applyStyle(font, stored);
        QTEST(ReportFonts::styleText(font), "written");
    }

    // The eight values are stored together and read back the same; nothing
    // stored means the layout's own fonts.
    void fontsRoundTrip()
    {
        ReportsFixture f;
        // In a fresh fixture nothing is stored, so load gives no value.
        QVERIFY(!ReportFonts::load().has_value());
        ReportFontPair p;
        p.title.font = QFont(QStringLiteral("Courier"), 14);
        p.title.font.setItalic(true);
        p.title.font.setStrikeOut(true);
        p.title.color = QColor(1, 2, 3);
        p.data.font = QFont(QStringLiteral("Times"), 9);
        QVERIFY(ReportFonts::save(p));
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Reports, false));
        // Italic with strike-out is stored as 0101.
        QCOMPARE(reg->ReadString(Val::TitleFontStyle), QStringLiteral("0101"));
        QCOMPARE(reg->ReadString(Val::DataFontStyle), QStringLiteral("0000"));
        // Red sits in the low byte: 1 + 2 × 256 + 3 × 65536 = 197121.
        QCOMPARE(reg->ReadInteger(Val::TitleFontColor), 1 + 2 * 256 + 3 * 65536);
        const auto back = ReportFonts::load();
        QVERIFY(back.has_value());
        QCOMPARE(back->title.font.family(), QStringLiteral("Courier"));
        QCOMPARE(back->title.font.pointSize(), 14);
        QVERIFY(back->title.font.italic() && back->title.font.strikeOut());
        QVERIFY(!back->title.font.bold() && !back->title.font.underline());
        QCOMPARE(back->title.color, QColor(1, 2, 3));
        QCOMPARE(back->data.font.pointSize(), 9);
        // A system colour (the window text colour) reads as black and is
        // written back as the same system colour.
        QCOMPARE(ReportFonts::colorFromValue(int(0x80000008u)), QColor(Qt::black));
        p.data.systemColor = SysColor::clWindowText;
        QVERIFY(ReportFonts::save(p));
        // 0x80000008 read as a signed 32-bit value: -2147483648 + 8 = -2147483640.
        QCOMPARE(reg->ReadInteger(Val::DataFontColor), -2147483640);
        // A loaded font keeps the system colour, not just the black it displays as.
        QCOMPARE(ReportFonts::load()->data.systemColor, -2147483640);
    }
};

// The selection tests run under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestReportSelection)
#include "tst_reportselection.moc"
