// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StringTable.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// One built-in text. It ties a lasting TextId number to the source text that the translation
// lookup uses as its key.
struct Entry {
    // Entries may appear in any order; the lookup in Str goes by this id, not by position in
    // kEntries.
    TextId id;
    // QT_TRANSLATE_NOOP only marks the literal for extraction in the "StringTable" context and
    // yields it unchanged. This pointer therefore refers to the literal itself, and that literal
    // must match the translation's source text exactly.
    const char *swedish;
};

// The built-in texts are Swedish; the language module translates them in the
// "StringTable" context.
constexpr Entry kEntries[] = {
    { TextId::PausedHelpCaption, QT_TRANSLATE_NOOP("StringTable", "Hjälp om pausade perioder") },
    { TextId::PausedHelpIntro,
        QT_TRANSLATE_NOOP("StringTable",
            "Fönstret med pausade perioder visar en sammanställning över alla pausade perioder för den valda "
            "användaren. Alla uppdragsgivare och projekt visas.\nFör att se pausade perioder för andra användare, byt "
            "användare i Horvos huvudfönster.\n\n") },
    { TextId::PausedHelpJump,
        QT_TRANSLATE_NOOP("StringTable",
            "Du kan hoppa direkt till en pausad period genom att trycka [ctrl] + nummer när cursorn befinner sig i "
            "fönstret med pausade perioder. Nummer är det nummer som den pausade perioden har i fönstret med pausade "
            "perioder.\n\nDet är inte möjligt att hoppa till en pausad period om du har något projekt aktivt.") },
    { TextId::ImportTasksChanged, QT_TRANSLATE_NOOP("StringTable", "Följande arbetsuppgifter kommer att ändras:") },
    { TextId::ImportClientsAdded, QT_TRANSLATE_NOOP("StringTable", "Följande uppdragsgivare kommer att läggas till:") },
    { TextId::ImportClientsChanged, QT_TRANSLATE_NOOP("StringTable", "Följande uppdragsgivare kommer att ändras:") },
    { TextId::PausedPeriodNr, QT_TRANSLATE_NOOP("StringTable", "Pausad period %s") },
    { TextId::NoPausedPeriods, QT_TRANSLATE_NOOP("StringTable", "Det finns inga pausade perioder.") },
    { TextId::ChosenDatabaseUnreachable,
        QT_TRANSLATE_NOOP("StringTable",
            "Kunde inte ansluta till den angivna databasen.\nKontrollera att sökvägen till databasen är korrekt och "
            "försök igen.") },
    { TextId::WantToContinue, QT_TRANSLATE_NOOP("StringTable", "Vill du fortsätta?") },
    { TextId::RangeTo, QT_TRANSLATE_NOOP("StringTable", " till ") },
    { TextId::SameDatabaseChosen,
        QT_TRANSLATE_NOOP("StringTable",
            "Den angivna databasen är samma som används av horvo.\nAnge en annan databas och försök igen.") },
    { TextId::ImportTasksAdded, QT_TRANSLATE_NOOP("StringTable", "Följande arbetsuppgifter kommer att läggas till:") },
    { TextId::ColNumber, QT_TRANSLATE_NOOP("StringTable", "Nr") },
    { TextId::ColName, QT_TRANSLATE_NOOP("StringTable", "Namn") },
    { TextId::ColPricePerHour, QT_TRANSLATE_NOOP("StringTable", "Pris/h") },
    { TextId::ColTimeIn, QT_TRANSLATE_NOOP("StringTable", "Tid in") },
    { TextId::ColTimeOut, QT_TRANSLATE_NOOP("StringTable", "Tid ut") },
    { TextId::ColWorked, QT_TRANSLATE_NOOP("StringTable", "Arbetad tid") },
    { TextId::ColPaused, QT_TRANSLATE_NOOP("StringTable", "Pausad tid") },
    { TextId::ColClient, QT_TRANSLATE_NOOP("StringTable", "Uppdragsgivare") },
    { TextId::ColTask, QT_TRANSLATE_NOOP("StringTable", "Arbetsuppgift") },
    { TextId::ColFee, QT_TRANSLATE_NOOP("StringTable", "Arvode") },
    { TextId::ColNote, QT_TRANSLATE_NOOP("StringTable", "Anteckning") },
    { TextId::ColDate, QT_TRANSLATE_NOOP("StringTable", "Datum") },
    { TextId::ColUser, QT_TRANSLATE_NOOP("StringTable", "Användare") },
    { TextId::HintStop, QT_TRANSLATE_NOOP("StringTable", "Stoppa pågående tidsperiod") },
    { TextId::HintPause, QT_TRANSLATE_NOOP("StringTable", "Pausa pågående tidsperiod") },
    { TextId::HintResume, QT_TRANSLATE_NOOP("StringTable", "Starta pågående tidsperiod") },
    { TextId::StatusWorksOn, QT_TRANSLATE_NOOP("StringTable", "%s arbetar med %s   (%s)") },
    { TextId::AboutItem, QT_TRANSLATE_NOOP("StringTable", "&Om...") },
    { TextId::StatusActive, QT_TRANSLATE_NOOP("StringTable", "Status: Aktiv") },
    { TextId::StatusInactive, QT_TRANSLATE_NOOP("StringTable", "Status: Inaktiv") },
    { TextId::StatusPaused, QT_TRANSLATE_NOOP("StringTable", "Status: Pausad") },
    { TextId::NoneChosen, QT_TRANSLATE_NOOP("StringTable", "(Ingen vald)") },
    { TextId::NoneLabel, QT_TRANSLATE_NOOP("StringTable", "(Ingen)") },
    { TextId::GlobalTask, QT_TRANSLATE_NOOP("StringTable", "Global") },
    { TextId::ClientNameMissing, QT_TRANSLATE_NOOP("StringTable", "Ange ett namn för uppdragsgivaren.") },
    { TextId::NoClientChosen,
        QT_TRANSLATE_NOOP(
            "StringTable", "Ingen uppdragsgivare är vald. Klicka på en uppdragsgivare för att välja den.") },
    { TextId::ClientDeleted, QT_TRANSLATE_NOOP("StringTable", "Uppdragsgivaren togs bort") },
    { TextId::DatabaseMustBeUpdated,
        QT_TRANSLATE_NOOP("StringTable", "Databasen måste uppdateras. Klicka OK för att fortsätta") },
    { TextId::DatabaseUpdateFailed,
        QT_TRANSLATE_NOOP("StringTable",
            "Uppdateringen av databasen misslyckades.\nKontrollera att ingen annan är ansluten till databasen och "
            "starta sedan om Horvo\nHorvo kommer inte att fungera korrekt förren databasen är uppdaterad") },
    { TextId::PasswordsDiffer,
        QT_TRANSLATE_NOOP(
            "StringTable", "Lösenordet och verifieringen stämmer inte överrens.\nKorrigera innan du sparar igen.") },
    { TextId::WrongPassword,
        QT_TRANSLATE_NOOP("StringTable", "Lösenordet var inte korrekt.\nDen begärda operationen utfördes inte.") },
    { TextId::QuitWithPaused,
        QT_TRANSLATE_NOOP("StringTable",
            "Du har ett eller flera pausade projekt.\nTidsperioderna kommer inte att påverkas genom att Horvo "
            "avslutas.\nVill du avsluta Horvo?") },
    { TextId::UserNotDeleted,
        QT_TRANSLATE_NOOP("StringTable",
            "Användaren kunde inte tas bort.\nVälj en annan användare som standardanvändare i Horvo.\nStarta sedan om "
            "Horvo och försök ta bort användaren igen.") },
    { TextId::MoreButton, QT_TRANSLATE_NOOP("StringTable", "&Mer >>>") },
    { TextId::LessButton, QT_TRANSLATE_NOOP("StringTable", "<<< &Mindre") },
    { TextId::HintStart, QT_TRANSLATE_NOOP("StringTable", "Starta ny tidsperiod") },
    { TextId::Confirm, QT_TRANSLATE_NOOP("StringTable", "Verifiera") },
    { TextId::ChangeUserQuestion, QT_TRANSLATE_NOOP("StringTable", "Vill du ändra information om denna användare?") },
    { TextId::DeleteUserQuestion,
        QT_TRANSLATE_NOOP("StringTable",
            "Är du säker på att du vill ta bort denna användare och all information om den?\nDu kommer inte att kunna "
            "ångra.") },
    { TextId::DeleteUserFinal,
        QT_TRANSLATE_NOOP(
            "StringTable", "Om du väljer \"Ja\" nu så kommer användaren att tas bort permanent.\nVill du fortsätta?") },
    { TextId::ChangeClientQuestion,
        QT_TRANSLATE_NOOP("StringTable",
            "Vill du ändra information om denna uppdragsgivare?\nInga tidsperioder med denna uppdragsgivaren får vara "
            "aktiva eller pausede \nom informationen om denna uppdragsgivare ska ändras.\nVill du fortsätta ?") },
    { TextId::DeleteClientQuestion,
        QT_TRANSLATE_NOOP("StringTable",
            "Är du säker på att du vill ta bort denna uppdragsgivare och all information om den?\nDu kommer inte att "
            "kunna ångra.") },
    { TextId::DeleteClientFinal,
        QT_TRANSLATE_NOOP("StringTable",
            "Om du väljer \"Ja\" nu så kommer uppdragsgivaren att tas bort permanent.\nVill du fortsätta?") },
    { TextId::ChangeTaskQuestion,
        QT_TRANSLATE_NOOP("StringTable", "Vill du ändra information om denna arbetsuppgift?") },
    { TextId::DeleteTaskQuestion,
        QT_TRANSLATE_NOOP("StringTable",
            "Är du säker på att du vill ta bort denna arbetsuppgift och all information om den?\nDu kommer inte att "
            "kunna ångra.") },
    { TextId::DeleteTaskFinal,
        QT_TRANSLATE_NOOP("StringTable",
            "Om du väljer \"Ja\" nu så kommer arbetsuppgiften att tas bort permanent.\nVill du fortsätta?") },
    { TextId::ClientNumberInvalid, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt nummer för uppdragsgivaren.") },
    { TextId::ClientChargeTypeMissing,
        QT_TRANSLATE_NOOP("StringTable", "Ange en debiteringstyp för uppdragsgivaren.") },
    { TextId::TaskNameMissing, QT_TRANSLATE_NOOP("StringTable", "Ange ett namn för arbetsuppgiften.") },
    { TextId::NoTaskChosen,
        QT_TRANSLATE_NOOP(
            "StringTable", "Ingen arbetsuppgift är vald. Klicka på en arbetsuppgift för att välja den.") },
    { TextId::TaskDeleted, QT_TRANSLATE_NOOP("StringTable", "Arbetsuppgiften togs bort") },
    { TextId::FileNotFound, QT_TRANSLATE_NOOP("StringTable", "Den angivna filen finns inte.") },
    { TextId::RestartToApply,
        QT_TRANSLATE_NOOP("StringTable", "Du måste starta om programmet för att ändringarna ska ske.") },
    { TextId::AlreadyRunning, QT_TRANSLATE_NOOP("StringTable", "Horvo är redan startat!") },
    { TextId::ConnectionLost,
        QT_TRANSLATE_NOOP("StringTable",
            "Det gick inte att ansluta till databasen.\nDet kan vara antingen ett nätverks- eller "
            "disk-problem.\nStarta om Horvo och försök igen") },
    { TextId::CouldNotConnect,
        QT_TRANSLATE_NOOP("StringTable",
            "Kunde inte ansluta till databasen.\nKontrollera att sökvägen till databasen är korrekt i "
            "databasinställningarna\nOm sökvägen är korrekt så försök att reparera databasen i "
            "databasinställningarna") },
    { TextId::NoConnection,
        QT_TRANSLATE_NOOP(
            "StringTable", "Kan inte uföra begärd operation eftersom ingen anslutning till databasen finns.") },
    { TextId::StartNotSet,
        QT_TRANSLATE_NOOP("StringTable",
            "Antingen användare, uppdragsgivare eller arbetsuppgift har blivit felaktigt\ninställda eller inte "
            "inställda alls. Ändra uppgifterna och försök igen.") },
    { TextId::UserNumberInvalid, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt nummer för användaren.") },
    { TextId::UserNameMissing, QT_TRANSLATE_NOOP("StringTable", "Ange ett namn för användaren.") },
    { TextId::NoUserChosen,
        QT_TRANSLATE_NOOP("StringTable", "Ingen användare är vald. Klicka på en användare för att välja den.") },
    { TextId::UserDeleted, QT_TRANSLATE_NOOP("StringTable", "Användaren togs bort") },
    { TextId::InvalidValue, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt värde") },
    { TextId::TaskNumberInvalid, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt nummer för arbetsuppgiften.") },
};

} // namespace

// Maps an id to its built-in text, then asks the loaded translators for that text. If no
// translator supplies one, QCoreApplication::translate answers the source text itself, so the
// built-in Swedish is what the user sees.
QString Str(TextId id)
{
    // The table is built on the first call only; a function-local static is initialised once, even
    // when several threads call Str at the same time. Later calls look up in the finished hash
    // without touching kEntries.
    static const QHash<int, const char *> table = [] {
        // Keyed by the enum's int value, so the hash needs no hashing support for TextId itself.
        QHash<int, const char *> h;
        // If two entries shared an id, QHash::insert would keep the later one, because insert
        // replaces an existing value.
        for (const Entry &e : kEntries)
            h.insert(int(e.id), e.swedish);
        // The lambda's result is copied into the static once; the local hash h is discarded after
        // that.
        return h;
    }();
    // An id that has no entry in kEntries yields nullptr here instead of a pointer to some text.
    const char *source = table.value(int(id), nullptr);
    // A number missing from kEntries gives an empty QString instead of calling translate with no
    // source text.
    if (!source)
        return QString();
    // The context must be the same "StringTable" used in kEntries, otherwise no translation would
    // match and the Swedish source would always be shown.
    return QCoreApplication::translate("StringTable", source);
}

// Fills each "%s" in turn with the next value. Scanning always happens in the template, never in
// the output, so a value that itself contains "%s" is copied as it is.
QString StrArgs(TextId id, const QStringList &values)
{
    // An unknown id gives an empty template. indexOf then finds nothing, and the result is empty
    // whatever the values are.
    const QString text = Str(id);
    // Built piece by piece: the template text before a placeholder, then its value.
    QString out;
    // Position in the template just past the last placeholder filled; the next search starts here.
    int from = 0;
    // Example with StatusWorksOn, "%s arbetar med %s   (%s)", and values {"U","P"}. The first "%s"
    // is at 0, so out is "U" and from becomes 2. The next is at 15, so out is "U arbetar med P"
    // and from becomes 17.
    for (const QString &v : values) {
        const int at = text.indexOf(QLatin1String("%s"), from);
        // More values than placeholders: the surplus values are dropped.
        if (at < 0)
            break;
        // Copies the literal text between the previous placeholder and this one, then the value in
        // place of the placeholder.
        out += text.mid(from, at - from) + v;
        // Skips the two characters of "%s" so the next search cannot find the same placeholder
        // again.
        from = at + 2;
    }
    // Appends the rest of the template. With fewer values than placeholders, the unfilled "%s"
    // stay in the text: the example above ends as "U arbetar med P   (%s)".
    return out + text.mid(from);
}
