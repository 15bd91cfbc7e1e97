// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StringTable.h"
#include "recording/PausedPeriods.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {
// Table-driven checks of PausedPeriods, which reads paused periods from the list of time keys,
// turns them into text lines and picks the one a digit jumps to. Keys are built here as
// user;;client;;task plus a suffix, with -PS marking a paused period. Entries are flattened to
// client|task strings so they can be compared. The text and jump tests run once with no
// translator, which gives the Swedish texts, and once with the English module loaded from the
// build directory.
const QString kZore = QStringLiteral("Zore Vedu (3)");

QString ps(const QString &user, const QString &client, const QString &task)
{
    return user + QStringLiteral(";;") + client + QStringLiteral(";;") + task + QStringLiteral(";;-PS");
}

QStringList flat(const QList<PausedPeriods::Entry> &entries)
{
    QStringList out;
    for (const auto &e : entries)
        out << e.client + QLatin1Char('|') + e.task;
    return out;
}

// Installs the English language module for the life of the object.
class English {
public:
    English()
    {
        // The translator is installed only if the module file loads. ok() then reports whether it
        // holds any translations, so a missing file fails the test instead of quietly running the
        // Swedish texts a second time.
        const bool loaded = m_tr.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu"));
        if (loaded)
            QCoreApplication::installTranslator(&m_tr);
    }
    ~English() { QCoreApplication::removeTranslator(&m_tr); }
    bool ok() const { return !m_tr.isEmpty(); }

private:
    QTranslator m_tr;
};
} // namespace

class TestPausedPeriods : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void listText_data();
    void listText();
    void jump_data();
    void jump();
};

void TestPausedPeriods::find_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("expected");

    // Running-period values, notes, finished pauses and other users' pauses
    // are all in the key beside the paused ones.
    const QStringList mixed {
        ps(kZore, QStringLiteral("Kontor AB (12)"), QStringLiteral("Möte (7)")),
        kZore + QStringLiteral(";;Kontor AB (12);;Möte (7);;-S"),
        kZore + QStringLiteral(";;Kontor AB (12);;Möte (7);;-P"),
        kZore + QStringLiteral(";;Bygg HB (13);;Ritning (6);;-S"),
        kZore + QStringLiteral(";;Bygg HB (13);;Ritning (6);;-A"),
        QStringLiteral("Active3"),
        ps(QStringLiteral("Ada Berg (4)"), QStringLiteral("Kontor AB (12)"), QStringLiteral("Konsult (5)")),
        ps(kZore, QStringLiteral("Kontor AB (12)"), QStringLiteral("Konsult (5)")),
    };
    // Only three of the eight keys are -PS keys. For Zore just the two Kontor AB keys count, and
    // Konsult sorts before Möte.
    QTest::newRow("two tasks of one client, name order")
        << mixed << kZore
        << QStringList { QStringLiteral("Kontor AB (12)|Konsult (5)"), QStringLiteral("Kontor AB (12)|Möte (7)") };
    // Ada's single paused key is picked out of the same mixed list.
    QTest::newRow("other user") << mixed << QStringLiteral("Ada Berg (4)")
                                << QStringList { QStringLiteral("Kontor AB (12)|Konsult (5)") };
    // Case-sensitive order would put "Kontor" before "bygg".
    QTest::newRow("order ignores letter case")
        << QStringList { ps(kZore, QStringLiteral("Kontor AB (12)"), QStringLiteral("Konsult (5)")),
               ps(kZore, QStringLiteral("bygg HB (13)"), QStringLiteral("Ritning (6)")) }
        << kZore
        << QStringList { QStringLiteral("bygg HB (13)|Ritning (6)"), QStringLiteral("Kontor AB (12)|Konsult (5)") };
    QTest::newRow("none paused") << QStringList { kZore + QStringLiteral(";;Kontor AB (12);;Konsult (5);;-S"),
        QStringLiteral("Active3") }
                                 << kZore << QStringList {};
    // Periods belong to the user whose number their user label holds.
    QTest::newRow("user label inside another user's client label does not count") << QStringList {
        ps(QStringLiteral("Bo Ek (5)"), QStringLiteral("Zore Vedu (3) AB (20)"), QStringLiteral("Konsult (5)"))
    } << kZore << QStringList {};
    // Only the name before (3) differs from kZore, and the entry is still returned.
    QTest::newRow("user renamed elsewhere is still found") << QStringList {
        ps(QStringLiteral("Zore Gammal (3)"), QStringLiteral("Kontor AB (12)"), QStringLiteral("Konsult (5)"))
    } << kZore << QStringList { QStringLiteral("Kontor AB (12)|Konsult (5)") };
    // The ;; inside the client and task names does not split them; both come back whole.
    QTest::newRow("names holding the separator")
        << QStringList { ps(kZore, QStringLiteral("A;;B (13)"), QStringLiteral("Ritning;;x (6)")) } << kZore
        << QStringList { QStringLiteral("A;;B (13)|Ritning;;x (6)") };
    // An empty user matches no key, even though the mixed list holds paused keys.
    QTest::newRow("no user matches nothing") << mixed << QString() << QStringList {};
}

void TestPausedPeriods::find()
{
    QFETCH(QStringList, names);
    QFETCH(QString, user);
    QFETCH(QStringList, expected);
    // find gets the raw key list and the user label, and its entries are compared in the order it
    // returns them.
    QCOMPARE(flat(PausedPeriods::find(names, user)), expected);
}

void TestPausedPeriods::listText_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Swedish") << false;
    QTest::newRow("English") << true;
}

void TestPausedPeriods::listText()
{
    QFETCH(bool, english);
    std::optional<English> lang;
    if (english) {
        lang.emplace();
        QVERIFY2(lang->ok(), "Horvo.enu not found in the build directory");
    }
    // The expected pieces are a numbered heading, indented client and task lines, and an empty
    // line that closes each block.
    const QString period = english ? QStringLiteral("Paused period ") : QStringLiteral("Pausad period ");
    const QString client = english ? QStringLiteral("    Client: ") : QStringLiteral("    Uppdragsgivare: ");
    const QString task = english ? QStringLiteral("    Task: ") : QStringLiteral("    Arbetsuppgift: ");

    const QStringList two = PausedPeriods::lines({ { QStringLiteral("Kontor AB (12)"), QStringLiteral("Konsult (5)") },
        { QStringLiteral("Bygg HB (13)"), QStringLiteral("Ritning (6)") } });
    // Two entries give eight lines, numbered from 1 in input order.
    QCOMPARE(two,
        (QStringList { period + QLatin1Char('1'), client + QStringLiteral("Kontor AB (12)"),
            task + QStringLiteral("Konsult (5)"), QString(), period + QLatin1Char('2'),
            client + QStringLiteral("Bygg HB (13)"), task + QStringLiteral("Ritning (6)"), QString() }));
    // An empty list yields one sentence instead of any blocks.
    QCOMPARE(PausedPeriods::lines({}),
        QStringList { english ? QStringLiteral("There are no paused periods.")
                              : QStringLiteral("Det finns inga pausade perioder.") });
}

void TestPausedPeriods::jump_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("expectedBlock"); // 0 = nothing happens

    for (bool english : { false, true }) {
        // Every case runs in both languages, so which target is chosen must not depend on the
        // translation.
        const char *lang = english ? "en" : "sv";
        QTest::addRow("%s: first of two", lang) << english << 2 << 1 << 1;
        QTest::addRow("%s: second of two", lang) << english << 2 << 2 << 2;
        // A number past the last block, or any number when there are no blocks, gives no target.
        QTest::addRow("%s: ctrl+2 with one block", lang) << english << 1 << 2 << 0;
        QTest::addRow("%s: none paused", lang) << english << 0 << 1 << 0;
        // With ten blocks, 1 must pick the first block, not the tenth, whose number also begins
        // with 1.
        QTest::addRow("%s: 1 is not 10", lang) << english << 10 << 1 << 1;
        QTest::addRow("%s: ninth of ten", lang) << english << 10 << 9 << 9;
        // Only 1 to 9 can be reached: 10 gives no target even though a tenth block exists.
        QTest::addRow("%s: tenth is out of reach", lang) << english << 10 << 10 << 0;
    }
}

void TestPausedPeriods::jump()
{
    QFETCH(bool, english);
    QFETCH(int, blocks);
    QFETCH(int, number);
    QFETCH(int, expectedBlock);
    std::optional<English> lang;
    if (english) {
        lang.emplace();
        QVERIFY(lang->ok());
    }
    // Labels with ": " and ";;"-free punctuation survive the round trip.
    QList<PausedPeriods::Entry> entries;
    // Block i gets the client "Kund: i (100+i)" and the task "Uppgift i (i)". For example, block 3
    // is Kund: 3 (103) with Uppgift 3 (3), so every label is distinct.
    for (int i = 1; i <= blocks; ++i)
        entries.append(
            { QStringLiteral("Kund: %1 (%2)").arg(i).arg(100 + i), QStringLiteral("Uppgift %1 (%2)").arg(i).arg(i) });
    const auto target = PausedPeriods::jumpTarget(entries, number);
    // expectedBlock 0 means jumpTarget must return an empty result. Otherwise the result must hold
    // the entry at index expectedBlock - 1, with both labels unchanged.
    if (expectedBlock == 0) {
        QVERIFY(!target);
        return;
    }
    QVERIFY(target);
    QCOMPARE(target->client, entries.at(expectedBlock - 1).client);
    QCOMPARE(target->task, entries.at(expectedBlock - 1).task);
}

QTEST_GUILESS_MAIN(TestPausedPeriods)
#include "tst_pausedperiods.moc"
