// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TempStore.h"
// A temporary settings store and database with users, clients, tasks and
// price rows, and a fake editor UI that records what it was asked.
#include "RecordingDialogs.h"
#include "common/Password.h"
#include "common/StringTable.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "registers/EditorUi.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the editor's UI: it keeps the last control and price row it was told to focus and
// counts refreshMain calls, so a test can check what the editor asked of its window.
struct FakeEditorUi : RecordingDialogs<EditorUi> {
    int refreshed = 0;
    QString focused;
    // Stays at -1 until the editor focuses a price row, so a test can tell "never focused" from
    // row 0.
    int focusedRow = -1;

    void focus(const QString &control) override { focused = control; }
    void focusPriceRow(int row) override { focusedRow = row; }
    void refreshMain() override { ++refreshed; }
};

class RegistersFixture : public TempStore {
public:
    // The database is opened in the constructor through open(db), before any row below is
    // inserted.
    TDatabase db { QStringLiteral("dbMain") };
    FakeEditorUi ui;

    // The locale is set as the process default, so the editor reads and writes decimal text with
    // its separator; every test builds its own fixture and so sets it again.
    explicit RegistersFixture(QLocale locale = QLocale(QLocale::Swedish, QLocale::Sweden))
    {
        QLocale::setDefault(locale);
        open(db);
        exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')");
        exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (4, 'Ada', 'Berg', 'Ada Berg', '')");
        // Each user gets a period table of its own, made only after that user's row exists.
        Schema::CreatePeriodTable(db, PeriodTable(3));
        Schema::CreatePeriodTable(db, PeriodTable(4));
        // 12 bills per user, 13 per task, 14 has no price rows yet.
        exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)");
        exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (13, 'Bygg HB', 1)");
        exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (14, 'Tomt AB', 0)");
        // Task 6 carries spec 13, the number of a client; deleting client 13 is expected to leave
        // this value alone.
        exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500.5, -666)");
        exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (6, 'Ritning', 300, 13)");
        exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (7, 'Möte', 0, -666)");
        // Typ 0 rows price users and Typ 1 rows price tasks, each labelled "Name (Nr)"; the price
        // text is stored exactly as given, here with a Swedish comma whatever the locale.
        price(12, 0, "Zore Vedu (3)", "650,5");
        price(12, 0, "Ada Berg (4)", "700");
        price(12, 1, "Konsult (5)", "450");
        price(13, 1, "Ritning (6)", "800");
        price(13, 0, "Zore Vedu (3)", "100");
    }

    // Runs fixed SQL with no parameters.
    void exec(const char *sql) { db.execDirect(QString::fromUtf8(sql)); }

    void price(int client, int type, const char *label, const char *text)
    {
        auto q = NewQuery(db);
        q->SetSQL(QStringLiteral("INSERT INTO Prislista (Uppdragsgivare, Typ, UppgiftORUser, TimKostnad) "
                                 "VALUES (:P1, :P2, :P3, :P4)"));
        q->ParamInteger(QStringLiteral(":P1"), client);
        q->ParamInteger(QStringLiteral(":P2"), type);
        q->ParamText(QStringLiteral(":P3"), QString::fromUtf8(label));
        q->ParamText(QStringLiteral(":P4"), QString::fromUtf8(text));
        q->ExecSQL();
    }

    // Every row of a statement as "col=value|col=value", for comparing states.
    QStringList rows(const QString &sql)
    {
        auto q = NewQuery(db);
        q->SetSQL(sql);
        q->Open();
        QStringList out;
        const QStringList names = q->FieldNames();
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList cells;
            for (const QString &n : names) {
                // Columns named id in any letter case are left out, so two states match on content
                // even if rows were given other ids.
                if (n.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
                    cells << n + QLatin1Char('=') + q->FieldText(n);
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // The registers as a whole; a refused change leaves this unchanged.
    QStringList snapshot()
    {
        // Every part is ordered, so equal contents always give equal lists.
        return rows(QStringLiteral("SELECT * FROM Users ORDER BY Nr"))
            + rows(QStringLiteral("SELECT * FROM Uppdragsgivare ORDER BY Nr"))
            + rows(QStringLiteral("SELECT * FROM Arbetsuppgifter ORDER BY Nr"))
            + rows(QStringLiteral("SELECT * FROM Prislista ORDER BY Uppdragsgivare, Typ, UppgiftORUser")) + tables();
    }

    QStringList tables()
    {
        // Lists the user tables and leaves out SQLite's own, so made or dropped period tables show
        // in a snapshot.
        return rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' "
                                   "ORDER BY name"));
    }
    // Matches the "name=X" form that rows() produces for this one column.
    bool tableExists(const QString &name) { return tables().contains(QStringLiteral("name=") + name); }

    QStringList prices(int client, int type)
    {
        auto q = NewQuery(db);
        q->SetSQL(QStringLiteral("SELECT UppgiftORUser, TimKostnad FROM Prislista WHERE Uppdragsgivare=:P1 AND Typ=:P2 "
                                 "ORDER BY UppgiftORUser"));
        q->ParamInteger(QStringLiteral(":P1"), client);
        q->ParamInteger(QStringLiteral(":P2"), type);
        q->Open();
        QStringList out;
        // A NULL price is shown as "<null>", which keeps a missing price apart from empty text.
        for (q->First(); !q->Eof(); q->Next())
            out << q->FieldText(QStringLiteral("UppgiftORUser")) + QLatin1Char('=')
                    + (q->FieldIsNull(QStringLiteral("TimKostnad")) ? QStringLiteral("<null>")
                                                                    : q->FieldText(QStringLiteral("TimKostnad")));
        return out;
    }

    QString value(const QString &sql, int p1)
    {
        auto q = NewQuery(db);
        q->SetSQL(sql);
        q->ParamInteger(QStringLiteral(":P1"), p1);
        q->Open();
        return q->Eof() ? QStringLiteral("<none>") : q->FieldText(q->FieldNames().value(0));
    }
    int count(const QString &sql) { return int(rows(sql).size()); }
};
