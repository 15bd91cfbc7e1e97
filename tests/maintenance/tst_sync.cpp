// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncFixture.h"

#include "common/StringTable.h"
#include "data/ServerDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

// QTest runs the private slots in declaration order, and each foo_data slot supplies the rows for
// the foo slot after it.
class TstSync : public QObject {
    Q_OBJECT

private slots:
    void directions_data();
    void directions();
    void matching_data();
    void matching();
    void copiesPairOnce_data();
    void copiesPairOnce();
    void oneUserOrAll_data();
    void oneUserOrAll();
    void userMissingOnOtherSide_data();
    void userMissingOnOtherSide();
    void olderTableLayoutStopsTheRun();
    void previewLists_data();
    void previewLists();
    void notConfirmed_data();
    void notConfirmed();
    void failingWrite_data();
    void failingWrite();
    void preChecks_data();
    void preChecks();
    void settings();
    void otherOnServer();
};

namespace {

// A fixed starting instant keeps the preview texts predictable; kB, kC and kE start 2 hours, 5
// hours and 1 day after it.
const QDateTime kDay(QDate(2026, 3, 2), QTime(8, 0));
const Period kA { kDay, 12, 5, 60, QStringLiteral("Alfa") };
const Period kB { kDay.addSecs(2 * 3600), 12, 5, 90, QStringLiteral("Beta"), 750, 15 };
// The semicolon in kC's note lets the preview test show the note cut at ";" while the copy keeps
// it whole.
const Period kC { kDay.addSecs(5 * 3600), 12, 5, 30, QStringLiteral("Gamma; med semikolon"), 250 };
// kE has an empty note, which the preview shows as an empty line and failingWrite's trigger
// matches with ''.
const Period kE { kDay.addDays(1), 12, 5, 120, QString(), 1000 };

// Translated at call time, so the text follows whichever translator is installed.
QString nothing()
{
    return QCoreApplication::translate("Sync", "Det finns inget att synkronisera.");
}

// Takes its list by value and sorts it, so comparisons ignore the order in which rows are read.
QStringList sorted(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

void TstSync::directions_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("import") << int(SyncType::Import);
    QTest::newRow("sync") << int(SyncType::Sync);
    QTest::newRow("export") << int(SyncType::Export);
}

// Main has A, B, C; the other side has B, C twice and E. Each period pairs at
// most once, so one C and E go in, A goes out.
void TstSync::directions()
{
    QFETCH(int, type);
    SyncFixture f;
    for (const Period &p : { kA, kB, kC })
        SyncFixture::add(f.db, 3, p);
    for (const Period &p : { kB, kC, kC, kE })
        SyncFixture::add(f.other, 3, p);
    SyncFixture::add(f.db, 4, kA);
    SyncFixture::add(f.other, 4, kA);
    const QStringList mainBefore = SyncFixture::periods(f.db, 3);
    const QStringList otherBefore = SyncFixture::periods(f.other, 3);
    // The rows come back in insertion order here: at(0) is A on the main side, and on the other
    // side at(2) is the second C and at(3) is E.
    const QString rowA = mainBefore.at(0);
    const QString rowC = otherBefore.at(2);
    const QString rowE = otherBefore.at(3);
    QVERIFY(rowC.contains(QStringLiteral("Gamma; med semikolon")));

    SyncLogic logic(f.db);
    f.shown(logic, SyncType(type));
    QVERIFY(logic.btnSyncClick(f.ui));
    QCOMPARE(
        f.ui.messages, QStringList { QCoreApplication::translate("Sync", "Synkroniseringen genomfördes utan fel.") });

    // Import only brings rows in, Export only sends them out, and Sync does both.
    const bool in = SyncType(type) != SyncType::Export;
    const bool out = SyncType(type) != SyncType::Import;
    QCOMPARE(sorted(SyncFixture::periods(f.db, 3)), sorted(in ? mainBefore + QStringList { rowC, rowE } : mainBefore));
    QCOMPARE(sorted(SyncFixture::periods(f.other, 3)), sorted(out ? otherBefore + QStringList { rowA } : otherBefore));
    // Only a run in both directions leaves the two sides with identical rows.
    if (in && out)
        QCOMPARE(sorted(SyncFixture::periods(f.db, 3)), sorted(SyncFixture::periods(f.other, 3)));
    // Written rows are saved periods (Aktiv no) and user 4, equal already, is untouched.
    QVERIFY(SyncFixture::periods(f.db, 3).filter(QStringLiteral("aktiv=1")).isEmpty());
    QVERIFY(SyncFixture::periods(f.other, 3).filter(QStringLiteral("aktiv=1")).isEmpty());
    QCOMPARE(SyncFixture::periods(f.db, 4).size(), 1);
    QCOMPARE(SyncFixture::periods(f.other, 4).size(), 1);

    // A second run, in another locale, finds nothing left to copy.
    const QStringList bothAfter = f.bothSides(3);
    // The second run uses en_US, so a match that depended on locale-formatted dates would find
    // rows to copy again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A fresh fake UI starts with empty recorded lists.
    f.ui = FakeSyncUi();
    QVERIFY(logic.btnSyncClick(f.ui));
    QCOMPARE(f.ui.lb1, QStringList { nothing() });
    QCOMPARE(f.ui.lb2, QStringList { nothing() });
    QCOMPARE(f.bothSides(3), bothAfter);
    // The connection to the other database is closed once the run is over.
    QVERIFY(!logic.dbImp.connected());
}

void TstSync::matching_data()
{
    QTest::addColumn<double>("extraSeconds");
    QTest::addColumn<QString>("otherNote");
    QTest::addColumn<double>("otherCost");
    QTest::addColumn<int>("otherClient");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << 0.0 << "Beta" << 750.0 << 12 << true;
    QTest::newRow("note in other letter case") << 0.0 << "BETA" << 750.0 << 12 << true;
    // A start up to 0.4 s later, or 0.0004 s earlier, still pairs, but a full second apart does
    // not.
    QTest::newRow("start a fraction of a second later") << 0.4 << "Beta" << 750.0 << 12 << true;
    QTest::newRow("start a hair before the second") << -0.0004 << "Beta" << 750.0 << 12 << true;
    QTest::newRow("start a second later") << 1.0 << "Beta" << 750.0 << 12 << false;
    // The cost built from 749.9 + 0.1 still pairs with kB's 750, while 750.5 does not.
    QTest::newRow("price with rounding noise") << 0.0 << "Beta" << (749.9 + 0.1) << 12 << true;
    QTest::newRow("other price") << 0.0 << "Beta" << 750.5 << 12 << false;
    QTest::newRow("other client") << 0.0 << "Beta" << 750.0 << 13 << false;
    QTest::newRow("other note") << 0.0 << "Beta 2" << 750.0 << 12 << false;
}

void TstSync::matching()
{
    QFETCH(double, extraSeconds);
    QFETCH(QString, otherNote);
    QFETCH(double, otherCost);
    QFETCH(int, otherClient);
    QFETCH(bool, same);
    SyncFixture f;
    SyncFixture::add(f.db, 3, kB);
    Period b = kB;
    b.note = otherNote;
    b.cost = otherCost;
    b.client = otherClient;
    // extraSeconds shifts only the other side's start.
    SyncFixture::add(f.other, 3, b, extraSeconds);
    // A period saved before pauses were recorded has no PauseTid: it counts as none.
    SyncFixture::add(f.db, 3, kA);
    SyncFixture::add(f.other, 3, kA);
    // The main side's Alfa loses its pause value; it must still pair with the other side's Alfa,
    // so the counts below depend on B alone.
    f.db.execDirect(QStringLiteral("UPDATE \"3\" SET PauseTid = NULL WHERE Anteckning = 'Alfa'"));

    // The result is dereferenced directly, assuming the read succeeds on these fixture tables.
    auto mainRows = *Sync::readPeriods(f.db, 3);
    auto otherRows = *Sync::readPeriods(f.other, 3);
    // match works in place and leaves in each list only the rows that found no partner.
    Sync::match(mainRows, otherRows);
    QCOMPARE(mainRows.size(), same ? 0 : 1);
    QCOMPARE(otherRows.size(), same ? 0 : 1);
}

void TstSync::copiesPairOnce_data()
{
    QTest::addColumn<int>("onMain");
    QTest::addColumn<int>("onOther");
    QTest::newRow("three here, two there") << 3 << 2;
    QTest::newRow("two here, three there") << 2 << 3;
    QTest::newRow("as many") << 2 << 2;
    QTest::newRow("none there") << 2 << 0;
}

// Copies of one period between other periods: each copy pairs once, the main
// side's from the top, the other side's from the bottom; what is left over
// goes across.
void TstSync::copiesPairOnce()
{
    QFETCH(int, onMain);
    QFETCH(int, onOther);
    // Every period built here has the same times, task and cost; only id, client and note differ,
    // so the client and note decide the pairing.
    const auto period = [](int id, int client, const QString &note) {
        SyncPeriod p;
        p.user = 3;
        p.id = id;
        p.in = 46000.25;
        p.out = 46000.5;
        p.total = 0.25;
        p.client = client;
        p.task = 5;
        p.cost = 450.5;
        p.note = note;
        return p;
    };
    QList<SyncPeriod> mainRows, otherRows;
    // Copies with client 12 alternate with rows unique to one side (client 13 on the main side, 14
    // on the other), with ids 100+, 200+, 300+ and 400+.
    for (int i = 0; i < onMain; ++i) {
        mainRows << period(100 + i, 12, QStringLiteral("Kopia"));
        mainRows << period(200 + i, 13, QStringLiteral("bara här %1").arg(i));
    }
    for (int i = 0; i < onOther; ++i) {
        otherRows << period(300 + i, 12, QStringLiteral("KOPIA")); // notes compare without case
        otherRows << period(400 + i, 14, QStringLiteral("bara där %1").arg(i));
    }
    Sync::match(mainRows, otherRows);
    QList<int> mainLeft, otherLeft;
    for (const SyncPeriod &p : mainRows)
        mainLeft << p.id;
    for (const SyncPeriod &p : otherRows)
        otherLeft << p.id;
    QList<int> mainExpected, otherExpected;
    // Expected survivors on the main side: copies at positions of onOther or more, plus every
    // unique row. For 3 here and 2 there, the result is 200, 201, 102, 202.
    for (int i = 0; i < onMain; ++i) {
        if (i >= onOther)
            mainExpected << 100 + i;
        mainExpected << 200 + i;
    }
    // On the other side, the first onOther - onMain copies survive. For 2 here and 3 there, the
    // result is 300, 400, 401, 402; when onMain is larger, the limit is negative and no copy
    // survives.
    for (int i = 0; i < onOther; ++i) {
        if (i < onOther - onMain)
            otherExpected << 300 + i;
        otherExpected << 400 + i;
    }
    // The lists are compared in order, so match must keep the surviving rows in their original
    // order.
    QCOMPARE(mainLeft, mainExpected);
    QCOMPARE(otherLeft, otherExpected);
}

void TstSync::oneUserOrAll_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("copied3");
    QTest::addColumn<int>("copied4");
    // "(Alla)", "Ada Berg (4)", "Zore Vedu (3)": by full name.
    QTest::newRow("all") << 0 << 1 << 1;
    QTest::newRow("Ada Berg") << 1 << 0 << 1;
    QTest::newRow("Zore Vedu") << 2 << 1 << 0;
}

void TstSync::oneUserOrAll()
{
    QFETCH(int, entry);
    QFETCH(int, copied3);
    QFETCH(int, copied4);
    SyncFixture f;
    SyncFixture::add(f.db, 3, kA);
    SyncFixture::add(f.db, 4, kB);
    SyncLogic logic(f.db);
    // Export writes only to the other side, so its counts show which users were chosen.
    f.shown(logic, SyncType::Export);
    QCOMPARE(logic.cbUsers,
        (QStringList { QCoreApplication::translate("Sync", "(Alla)"), "Ada Berg (4)", "Zore Vedu (3)" }));
    // The index is set directly on the logic, without any combo box.
    logic.cbUsersIndex = entry;
    QVERIFY(logic.btnSyncClick(f.ui));
    QCOMPARE(SyncFixture::periods(f.other, 3).size(), copied3);
    QCOMPARE(SyncFixture::periods(f.other, 4).size(), copied4);
}

void TstSync::userMissingOnOtherSide_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("refused");
    // Ada Berg's periods would have to go where she has no table.
    QTest::newRow("sync") << int(SyncType::Sync) << true;
    QTest::newRow("export") << int(SyncType::Export) << true;
    // Nothing goes there: her missing table just has nothing to give.
    QTest::newRow("import") << int(SyncType::Import) << false;
}

void TstSync::userMissingOnOtherSide()
{
    QFETCH(int, type);
    QFETCH(bool, refused);
    SyncFixture f;
    // Only the other side loses user 4's period table; the main side keeps it.
    f.other.execDirect(Sql::PeriodDrop(PeriodTable(4)));
    SyncFixture::add(f.db, 3, kA);
    SyncFixture::add(f.db, 4, kB);
    SyncFixture::add(f.other, 3, kC);
    const QStringList main3 = SyncFixture::periods(f.db, 3);
    const QStringList main4 = SyncFixture::periods(f.db, 4);
    const QStringList other3 = SyncFixture::periods(f.other, 3);

    SyncLogic logic(f.db);
    f.shown(logic, SyncType(type));
    // btnSyncClick returns false exactly when the run is refused.
    QCOMPARE(logic.btnSyncClick(f.ui), !refused);
    QCOMPARE(SyncFixture::periods(f.db, 4), main4);
    if (refused) {
        // Said before anything is shown or written, naming the user and the database.
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages.first().contains(QStringLiteral("Ada Berg (4)")));
        QVERIFY(!f.ui.messages.first().contains(QStringLiteral("Zore Vedu")));
        // The other database is named by its path with native separators.
        QVERIFY(f.ui.messages.first().contains(QDir::toNativeSeparators(f.otherFile)));
        QCOMPARE(f.ui.previews, 0);
        QCOMPARE(SyncFixture::periods(f.db, 3), main3);
        QCOMPARE(SyncFixture::periods(f.other, 3), other3);
    } else {
        // An import brings kC into user 3's table on the main side, next to kA.
        QCOMPARE(SyncFixture::periods(f.db, 3).size(), 2);
    }
}

// A period table without PauseTid (a database Horvo has not opened since that
// column came) would be read with zeros: the run stops and writes nothing.
void TstSync::olderTableLayoutStopsTheRun()
{
    SyncFixture f;
    SyncFixture::add(f.db, 3, kA);
    SyncFixture::add(f.other, 3, kC);
    // Only the other side's table loses the column; the main side's layout is unchanged.
    f.other.execDirect(QStringLiteral("ALTER TABLE \"3\" DROP COLUMN PauseTid"));
    const QStringList main3 = SyncFixture::periods(f.db, 3);
    SyncLogic logic(f.db);
    f.shown(logic, SyncType::Sync);
    QVERIFY(!logic.btnSyncClick(f.ui));
    QCOMPARE(f.ui.messages.size(), 1);
    // The message names the missing column.
    QVERIFY(f.ui.messages.first().contains(QStringLiteral("PauseTid")));
    QCOMPARE(f.ui.previews, 0);
    QCOMPARE(SyncFixture::periods(f.db, 3), main3);
}

void TstSync::previewLists_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("inText");
    QTest::addColumn<QString>("outText");
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // kC starts 5 hours after kDay's 08:00, so the In time is 13:00; Swedish shows an ISO-style
    // date and US English shows month/day/year.
    QTest::newRow("sync sv") << sv << int(SyncType::Sync) << "2026-03-02 13:00:00"
                             << "2026-03-02 13:30:00";
    QTest::newRow("sync en") << en << int(SyncType::Sync) << "3/2/2026 13:00:00"
                             << "3/2/2026 13:30:00";
    QTest::newRow("import sv") << sv << int(SyncType::Import) << "2026-03-02 13:00:00"
                               << "2026-03-02 13:30:00";
    // Export takes nothing from the other side, so no times are expected.
    QTest::newRow("export sv") << sv << int(SyncType::Export) << ""
                               << "";
}

void TstSync::previewLists()
{
    QFETCH(QLocale, locale);
    QFETCH(int, type);
    QFETCH(QString, inText);
    QFETCH(QString, outText);
    SyncFixture f(locale);
    Period c = kC; // client 77 is known only on the other side
    c.client = 77;
    // Client 77 exists only in the other database's register, yet the preview must still name it.
    f.other.execDirect(
        QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (77, 'Bara där', 0)"));
    SyncFixture::add(f.other, 3, c);
    // User 4 gets E and then A; the preview lists by start, so A comes first.
    SyncFixture::add(f.db, 4, kE);
    SyncFixture::add(f.db, 4, kA);

    SyncLogic logic(f.db);
    f.shown(logic, SyncType(type));
    QVERIFY(logic.btnSyncClick(f.ui));
    // Exactly one preview is shown for every type, even when one of the lists holds only the
    // "nothing" line.
    QCOMPARE(f.ui.previews, 1);
    QCOMPARE(f.ui.db1, f.db.displayName());
    QCOMPARE(f.ui.db2, QDir::toNativeSeparators(f.otherFile));

    const QString post = QCoreApplication::translate("Sync", "Post %1");
    const QString inLine = QCoreApplication::translate("Sync", "In: %1");
    const QString outLine = QCoreApplication::translate("Sync", "Ut: %1");
    // Each period takes eight lines: a header, the user, In, Out, a blank line, the client name,
    // the note cut at its ";", and an empty separator.
    const QStringList toMain { post.arg(1), "   Zore Vedu", "   " + inLine.arg(inText), "   " + outLine.arg(outText),
        "   ", "   Konsult", "   Gamma", "" };
    QCOMPARE(f.ui.lb1, SyncType(type) == SyncType::Export ? QStringList { nothing() } : toMain);
    if (SyncType(type) == SyncType::Import) {
        QCOMPARE(f.ui.lb2, QStringList { nothing() });
    } else {
        // Ada Berg's two periods by start; an empty note gives an empty line.
        QCOMPARE(f.ui.lb2.size(), 16);
        QCOMPARE(f.ui.lb2.at(0), post.arg(1));
        QCOMPARE(f.ui.lb2.at(1), QStringLiteral("   Ada Berg"));
        QCOMPARE(f.ui.lb2.at(6), QStringLiteral("   Alfa"));
        QCOMPARE(f.ui.lb2.at(8), post.arg(2));
        QCOMPARE(f.ui.lb2.at(14), QStringLiteral("   "));
    }
    // The note is shown up to its ";" but copied whole.
    if (SyncType(type) != SyncType::Export)
        QVERIFY(SyncFixture::periods(f.db, 3).first().contains(QStringLiteral("Gamma; med semikolon")));
}

void TstSync::notConfirmed_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("preview cancelled") << true;
    QTest::newRow("question answered No") << false;
}

void TstSync::notConfirmed()
{
    QFETCH(bool, preview);
    SyncFixture f;
    SyncFixture::add(f.db, 3, kA);
    SyncFixture::add(f.other, 3, kB);
    const QStringList before = f.bothSides(3);
    SyncLogic logic(f.db);
    f.shown(logic);
    // cbPreview decides which refusal is met: the cancelled preview, or the question that follows
    // when there is no preview.
    logic.cbPreview = preview;
    f.ui.previewAnswer = false;
    f.ui.answer = false;
    QVERIFY(!logic.btnSyncClick(f.ui));
    // Neither side changes, and no message follows the refusal.
    QCOMPARE(f.bothSides(3), before);
    QVERIFY(f.ui.messages.isEmpty());
    // With a preview, the question is never reached; without one, the confirmation question is
    // asked once under the Confirm caption.
    QCOMPARE(f.ui.previews, preview ? 1 : 0);
    QCOMPARE(f.ui.captions, preview ? QStringList() : QStringList { Str(TextId::Confirm) });
    QCOMPARE(f.ui.questions,
        preview ? QStringList()
                : QStringList { QCoreApplication::translate("Sync", "Vill du fortsätta med synkroniseringen?") });
    // The connection is closed even when the run is cancelled.
    QVERIFY(!logic.dbImp.connected());
}

void TstSync::failingWrite_data()
{
    QTest::addColumn<bool>("failOther");
    QTest::newRow("the other database refuses") << true;
    QTest::newRow("the database in use refuses") << false;
}

// The second row for the failing side is refused: its first row must not
// stay either. The other database is written first.
void TstSync::failingWrite()
{
    QFETCH(bool, failOther);
    SyncFixture f;
    for (const Period &p : { kA, kB })
        SyncFixture::add(f.db, 3, p);
    for (const Period &p : { kC, kE })
        SyncFixture::add(f.other, 3, p);
    // The trigger is placed on whichever side the row chooses to fail.
    TDatabase &failing = failOther ? f.other : f.db;
    // Aborts inserts whose note is 'Beta' or empty. Going out, A and then B are copied, so B fails
    // second; coming in, C and then E are copied, so E fails second.
    failing.execDirect(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"3\" "
                                      "WHEN NEW.Anteckning IN ('Beta', '') BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList main = SyncFixture::periods(f.db, 3);
    const QStringList other = SyncFixture::periods(f.other, 3);

    SyncLogic logic(f.db);
    f.shown(logic);
    QVERIFY(!logic.btnSyncClick(f.ui));
    QCOMPARE(f.ui.messages.size(), 1);
    const QString text = f.ui.messages.first();
    QVERIFY(text.startsWith(
        QCoreApplication::translate("Sync", "Ett oväntat fel uppstod.\nAnvänd hjälp-knappen för att lokalisera det.")));
    QVERIFY(text.contains(QStringLiteral("refused")));
    // The main side is unchanged in both rows: either its own inserts are undone, or the failure
    // on the other side stops the run before the main side is written.
    QCOMPARE(SyncFixture::periods(f.db, 3), main);
    if (failOther) {
        QCOMPARE(SyncFixture::periods(f.other, 3), other);
        QVERIFY(text.endsWith(QCoreApplication::translate("Sync", "Ingenting har lagts till i någon av databaserna.")));
    } else {
        // When the main side refuses, the other side keeps A and B, next to its own C and E.
        QCOMPARE(SyncFixture::periods(f.other, 3).size(), 4);
        QVERIFY(text.endsWith(QCoreApplication::translate("Sync", "Tidsperioderna har lagts till i %1 men inte i %2.")
                                  .arg(QDir::toNativeSeparators(f.otherFile), f.db.displayName())));
    }
}

void TstSync::preChecks_data()
{
    QTest::addColumn<QString>("path"); // relative to the temporary folder; %main = the database in use
    QTest::addColumn<QString>("expected"); // start of the message
    const QString missing = Str(TextId::FileNotFound);
    const QString same = QCoreApplication::translate("Sync", "Den angivna databasen är samma som används av horvo.");
    const QString noConnection = Str(TextId::ChosenDatabaseUnreachable);
    QTest::newRow("empty path") << "" << missing;
    QTest::newRow("folder") << "other" << missing;
    QTest::newRow("missing file") << "nowhere/TimeData.mdb" << missing;
    QTest::newRow("the database in use") << "%main" << same;
    // The ".." path resolves to the same file as the database in use and must be recognised as it.
    QTest::newRow("the database in use, spelt otherwise") << "other/../TimeData.mdb" << same;
    QTest::newRow("not a database") << "plain.txt" << noConnection;
    QTest::newRow("a database without Horvo's tables") << "empty.sqlite" << noConnection;
}

void TstSync::preChecks()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    SyncFixture f;
    SyncFixture::add(f.db, 3, kA);
    {
        // A plain text file serves as a path that is not a database at all.
        QFile plain(f.dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("not a database\n");
    }
    {
        // A SQLite file with one unrelated table serves as a database that lacks Horvo's tables.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(f.dir.filePath(QStringLiteral("empty.sqlite")));
        QVERIFY(raw.open());
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE x (a INT)")).lastError().type() == QSqlError::NoError);
        raw.close();
    }
    // The connection is removed only after the QSqlDatabase object has left scope, as Qt requires.
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    const QStringList before = f.bothSides(3);

    SyncLogic logic(f.db);
    f.shown(logic);
    // "%main" stands for the database in use, an empty path stays empty, and any other path is
    // taken relative to the temporary folder.
    logic.edsyncpath = path == QLatin1String("%main") ? f.dbFile : path.isEmpty() ? QString() : f.dir.filePath(path);
    QVERIFY(!logic.btnSyncClick(f.ui));
    QCOMPARE(f.ui.messages.size(), 1);
    QVERIFY2(f.ui.messages.first().startsWith(expected), qPrintable(f.ui.messages.first()));
    // Every pre-check fails before a preview is shown or a question is asked.
    QCOMPARE(f.ui.previews + f.ui.questions.size(), 0);
    // A path that failed its checks is not stored in the registry.
    QCOMPARE(f.registryText(Val::SyncPath), QStringLiteral("<none>"));
    QCOMPARE(f.bothSides(3), before);
}

void TstSync::settings()
{
    SyncFixture f;
    {
        // First showing: defaults, and the first-time message once.
        SyncLogic logic(f.db);
        logic.FormShow(f.ui);
        logic.FirstShowMessage(f.ui);
        QCOMPARE(logic.type, SyncType::Sync);
        QVERIFY(logic.cbPreview);
        QVERIFY(logic.edsyncpath.isEmpty());
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages.first().startsWith(
            QCoreApplication::translate("Sync", "Eftersom detta är första gången").left(20)));
        // The first-time message is shown once, and FirstSync records that in the registry.
        QCOMPARE(f.registryText(Val::FirstSync), QStringLiteral("1"));

        logic.TypeClick(SyncType::Export);
        logic.cbPreviewClick(false);
        logic.edsyncpath = f.otherFile;
        logic.cbPreview = false;
        // The settings are expected in the registry after this successful run.
        QVERIFY(logic.btnSyncClick(f.ui));
    }
    QCOMPARE(f.registryText(Val::SyncType), QStringLiteral("Export"));
    QCOMPARE(f.registryText(Val::SyncPath), f.otherFile);
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, false));
        QCOMPARE(reg->ReadBool(Val::SyncPreview), std::optional<bool>(false));
    }

    // A new SyncLogic on the same registry must restore the direction, the preview choice and the
    // path.
    f.ui = FakeSyncUi();
    SyncLogic again(f.db);
    again.FormShow(f.ui);
    again.FirstShowMessage(f.ui);
    QVERIFY(f.ui.messages.isEmpty());
    QCOMPARE(again.type, SyncType::Export);
    QVERIFY(!again.cbPreview);
    QCOMPARE(again.edsyncpath, f.otherFile);

    // Only the exact names choose a direction; another text leaves the choice as it was.
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, true));
        // "import" differs in case from the stored name and must not choose a direction.
        reg->WriteString(Val::SyncType, QStringLiteral("import"));
    }
    again.FormShow(f.ui);
    QCOMPARE(again.type, SyncType::Export);
}

// The other database on a PostgreSQL server: both ways, then nothing left.
void TstSync::otherOnServer()
{
    // Runs only when a PostgreSQL test server URL is given.
    if (testServerUrl().isEmpty())
        QSKIP("HORVO_TEST_PG_URL is not set");
    SyncFixture f;
    ScratchDatabase scratch(testServerUrl());
    TDatabase server(QStringLiteral("server"));
    server.setDatabaseName(scratch.url());
    // The server copy gets the register tables and period tables for users 3 and 4, like a
    // database created by Horvo.
    Schema::CreateRegisterTables(server);
    Schema::CreatePeriodTable(server, PeriodTable(3));
    Schema::CreatePeriodTable(server, PeriodTable(4));
    for (const Period &p : { kA, kB })
        SyncFixture::add(f.db, 3, p);
    for (const Period &p : { kB, kC, kE })
        SyncFixture::add(server, 3, p);

    SyncLogic logic(f.db);
    f.shown(logic);
    logic.edsyncpath = scratch.url();
    // On failure, the collected messages are printed.
    QVERIFY2(logic.btnSyncClick(f.ui), qPrintable(f.ui.messages.join(QLatin1Char('\n'))));
    // The main side's A and B gain C and E from the server, while the server gains A, so both
    // sides end with four rows.
    QCOMPARE(SyncFixture::periods(f.db, 3).size(), 4);
    QCOMPARE(sorted(SyncFixture::periods(f.db, 3)), sorted(SyncFixture::periods(server, 3)));
    f.ui = FakeSyncUi();
    QVERIFY(logic.btnSyncClick(f.ui));
    QCOMPARE(f.ui.lb1, QStringList { nothing() });
    QCOMPARE(f.ui.lb2, QStringList { nothing() });

    // A user without a period table there is found on the server too.
    server.execDirect(Sql::PeriodDrop(PeriodTable(4)));
    SyncFixture::add(f.db, 4, kA);
    f.ui = FakeSyncUi();
    // User 4 now has a period on the main side but no table on the server, so the run is refused.
    QVERIFY(!logic.btnSyncClick(f.ui));
    QCOMPARE(f.ui.messages.size(), 1);
    QVERIFY(f.ui.messages.first().contains(QStringLiteral("Ada Berg (4)")));
    server.disconnect();
}

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstSync)
#include "tst_sync.moc"
