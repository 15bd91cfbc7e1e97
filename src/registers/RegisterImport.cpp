// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/RegisterImport.h"

#include "common/EntryLabel.h"
#include "common/StringTable.h"
#include "data/Query.h"
#include "data/Statements.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

// Keeps only a reference to the main database, which therefore has to outlive this object, and
// gives dbImp its own connection name ("dbImpRegisters") so that the source is opened beside the
// main connection.
ImportSource::ImportSource(const TDatabase &dbMain)
    : dbImp(QStringLiteral("dbImpRegisters"))
    , m_dbMain(dbMain)
{
}

void ImportSource::FormShow()
{
    // Reset so that a source opened on an earlier showing does not count as open now.
    Tag = 0;
    auto reg = NewRegistry();
    // When the settings key cannot be opened, the path and the only-new choice keep the values
    // they already hold.
    if (!reg->OpenKey(Keys::Settings, true))
        return;
    // The path is read only when one was stored, so a first import starts with whatever
    // edImportPath holds.
    if (reg->ValueExists(Val::ImportPath))
        edImportPath = reg->ReadString(Val::ImportPath);
    // ReadBool answers an optional: a missing value leaves cbOnlyNew unchanged, and a stored false
    // is still applied.
    if (const auto onlyNew = reg->ReadBool(Val::ImportNew))
        cbOnlyNew = *onlyNew;
}

void ImportSource::cbOnlyNewClick(bool checked)
{
    // The choice is stored at once, so it is kept even when the import is cancelled; a refused
    // settings key drops the write without a message.
    cbOnlyNew = checked;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteBool(Val::ImportNew, checked);
}

bool ImportSource::CorelButton2Click(EditorUi &ui)
{
    // Cleared first, so every early return below leaves Tag at 0 and the caller runs no import.
    Tag = 0;
    const QFileInfo file(edImportPath);
    // A directory or a path that does not exist is rejected just like an empty one.
    if (edImportPath.isEmpty() || !file.isFile()) {
        ui.message(Str(TextId::FileNotFound));
        return false;
    }
    // The same file under another spelling of its path counts as the same.
    const QFileInfo inUse(m_dbMain.databaseName());
    // The plain string compare catches the same spelling even when no file is there; the canonical
    // compare runs only when the main file exists, because canonicalFilePath is empty for a
    // missing file and two empty paths would match.
    if (edImportPath == m_dbMain.databaseName()
        || (inUse.exists() && file.canonicalFilePath() == inUse.canonicalFilePath())) {
        ui.message(Str(TextId::SameDatabaseChosen));
        return false;
    }
    // The name has to be set before connect, which opens whatever name dbImp holds.
    dbImp.setDatabaseName(edImportPath);
    try {
        dbImp.connect();
    } catch (const DbError &) {
        // Any DbError from connect is shown as this one message, and the error's own text is
        // dropped.
        ui.message(Str(TextId::ChosenDatabaseUnreachable));
        return false;
    }
    // The path is remembered only after the connection succeeded, so a failed choice does not
    // replace the last good one.
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::ImportPath, edImportPath);
    Tag = 1;
    return true;
}

void ImportSource::closeSource()
{
    // The connected check makes this fine to call after a cancelled or failed open, as
    // importRecords does every time.
    if (dbImp.connected())
        dbImp.disconnect();
}

namespace RegisterImport {

namespace {

    // Everything that differs between the two kinds: the preview headings, the table name used in
    // the not-a-Horvo message, the columns the source must offer, and the four statements for
    // reading target numbers, reading source rows, updating and inserting.
    struct Shape {
        TextId addedHeading, changedHeading;
        QString table;
        QStringList columns; // what the source must have
        QString target, source, update, insert;
    };

    Shape shapeOf(Kind kind)
    {
        // Any kind other than Clients is handled as Tasks.
        if (kind == Kind::Clients)
            return { TextId::ImportClientsAdded, TextId::ImportClientsChanged, QStringLiteral("Uppdragsgivare"),
                { QStringLiteral("Nr"), QStringLiteral("Namn"), QStringLiteral("Adress"), QStringLiteral("PostAdress"),
                    QStringLiteral("Kontakt"), QStringLiteral("Telefon"), QStringLiteral("epost"),
                    QStringLiteral("DebiteringsTyp") },
                Sql::ClientsNumbersByNr(), Sql::ClientsAllByNr(), Sql::ClientImportUpdate(),
                Sql::ClientImportInsert() };
        return { TextId::ImportTasksAdded, TextId::ImportTasksChanged, QStringLiteral("Arbetsuppgifter"),
            { QStringLiteral("Nr"), QStringLiteral("Namn"), QStringLiteral("spec"), QStringLiteral("Pris") },
            Sql::TasksNumbersByNr(), Sql::TasksAllByNr(), Sql::TaskImportUpdate(), Sql::TaskImportInsert() };
    }

    // Names that hold the period key separator are not imported (EntryLabel::nameAllowed).
    QString skippedHeading(Kind kind)
    {
        if (kind == Kind::Clients)
            return QCoreApplication::translate(
                "RegisterImport", "Följande uppdragsgivare hoppas över, eftersom namnet innehåller \";;\":");
        return QCoreApplication::translate(
            "RegisterImport", "Följande arbetsuppgifter hoppas över, eftersom namnet innehåller \";;\":");
    }

    // what names the missing part, either the table or "table.column".
    QString notHorvo(const QString &what)
    {
        return QCoreApplication::translate(
            "RegisterImport", "Den angivna databasen är inte en Horvo-databas: %1 saknas.\nInga data har importerats.")
            .arg(what);
    }

    void bindRow(TQuery &q, const TQuery &src, Kind kind)
    {
        // Update and insert take the same parameter layout (:P0 number, :P1 name, then the kind's
        // own fields), so one binder serves whichever statement q holds.
        q.ParamInteger(QStringLiteral(":P0"), src.FieldInt(QStringLiteral("Nr")));
        q.ParamText(QStringLiteral(":P1"), src.FieldText(QStringLiteral("Namn")));
        if (kind == Kind::Clients) {
            q.ParamText(QStringLiteral(":P2"), src.FieldText(QStringLiteral("Adress")));
            q.ParamText(QStringLiteral(":P3"), src.FieldText(QStringLiteral("PostAdress")));
            q.ParamText(QStringLiteral(":P4"), src.FieldText(QStringLiteral("Kontakt")));
            q.ParamText(QStringLiteral(":P5"), src.FieldText(QStringLiteral("Telefon")));
            q.ParamText(QStringLiteral(":P6"), src.FieldText(QStringLiteral("epost")));
            q.ParamInteger(QStringLiteral(":P7"), src.FieldInt(QStringLiteral("DebiteringsTyp")));
        } else {
            q.ParamInteger(QStringLiteral(":P2"), src.FieldInt(QStringLiteral("spec")));
            q.ParamFloat(QStringLiteral(":P3"), src.FieldFloat(QStringLiteral("Pris")));
        }
    }

} // namespace

bool run(TDatabase &target, TDatabase &source, Kind kind, bool onlyNew, EditorUi &ui)
{
    const Shape shape = shapeOf(kind);
    try {
        // The target as it is now; rows another program adds meanwhile are not seen.
        auto tq = NewQuery(target);
        tq->SetSQL(shape.target);
        tq->Open();
        // Number to name of every target row, read once; both passes below decide between insert
        // and update from this snapshot.
        QHash<int, QString> known;
        for (tq->First(); !tq->Eof(); tq->Next()) {
            const int nr = tq->FieldInt(QStringLiteral("Nr"));
            // With duplicate numbers in the target, the first row read keeps its name.
            if (!known.contains(nr))
                known.insert(nr, tq->FieldText(QStringLiteral("Namn")));
        }

        auto sq = NewQuery(source);
        sq->SetSQL(shape.source);
        try {
            sq->Open();
        } catch (const DbError &e) {
            // A Locked error keeps its own text; every other failure to open is taken to mean the
            // source has no such table.
            ui.message(e.kind() == DbError::Kind::Locked ? e.message() : notHorvo(shape.table));
            return false;
        }
        const QStringList have = sq->FieldNames();
        for (const QString &column : shape.columns) {
            // Column names are compared without case; only the first missing column is reported,
            // for example "Arbetsuppgifter.Pris".
            if (!have.contains(column, Qt::CaseInsensitive)) {
                ui.message(notHorvo(shape.table + QLatin1Char('.') + column));
                return false;
            }
        }

        // Both lists start with their heading, so the question shows the headings even when a list
        // stays empty.
        QString added = Str(shape.addedHeading) + QLatin1Char('\n');
        QString changed = Str(shape.changedHeading) + QLatin1Char('\n');
        QString skipped;
        const QString sep = QStringLiteral(".  ");
        // This first pass only builds the preview; nothing is written until the operator says Yes.
        for (sq->First(); !sq->Eof(); sq->Next()) {
            const int nr = sq->FieldInt(QStringLiteral("Nr"));
            const QString name = sq->FieldText(QStringLiteral("Namn"));
            if (!EntryLabel::nameAllowed(name)) {
                // A refused name is listed unless its number is known and onlyNew is set, since
                // such a row would be left alone anyway.
                if (!known.contains(nr) || !onlyNew)
                    skipped += QString::number(nr) + sep + name + QLatin1Char('\n');
            } else if (!known.contains(nr))
                added += QString::number(nr) + sep + name + QLatin1Char('\n');
            else if (!onlyNew)
                changed += QString::number(nr) + sep + known.value(nr) + Str(TextId::RangeTo) + QString::number(nr)
                    + sep + name + QLatin1Char('\n');
        }
        // The skipped block and its heading appear only when at least one row was refused.
        if (!skipped.isEmpty())
            skipped = skippedHeading(kind) + QLatin1Char('\n') + skipped + QLatin1Char('\n');
        // Answering No returns before the transaction starts, so the target is untouched.
        if (!ui.askYesNo(QString(),
                added + QLatin1Char('\n') + changed + QLatin1Char('\n') + skipped + Str(TextId::WantToContinue)))
            return false;

        // An exception before commit leaves this transaction uncommitted, so no partial import is
        // committed.
        Transaction t(target);
        auto update = NewQuery(target);
        update->SetSQL(shape.update);
        auto insert = NewQuery(target);
        insert->SetSQL(shape.insert);
        // The second pass applies the same rules as the preview and uses the same known snapshot,
        // so what is written matches what the operator confirmed.
        for (sq->First(); !sq->Eof(); sq->Next()) {
            if (!EntryLabel::nameAllowed(sq->FieldText(QStringLiteral("Namn"))))
                continue;
            if (known.contains(sq->FieldInt(QStringLiteral("Nr")))) {
                if (onlyNew)
                    continue;
                bindRow(*update, *sq, kind);
                update->ExecSQL();
            } else {
                bindRow(*insert, *sq, kind);
                insert->ExecSQL();
            }
        }
        t.commit();
        return true;
    } catch (const DbError &e) {
        ui.message(e.message());
        return false;
    }
}

} // namespace RegisterImport
