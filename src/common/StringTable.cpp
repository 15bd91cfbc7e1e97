// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StringTable.h"

#include <QCoreApplication>
#include <QHash>

namespace {

struct Entry {
    int id;
    const char *swedish;
};

// The built-in texts are Swedish; the language module translates them in the
// "StringTable" context.
constexpr Entry kEntries[] = {
    { 65066, QT_TRANSLATE_NOOP("StringTable", "Hjälp om pausade perioder") },
    { 65067,
        QT_TRANSLATE_NOOP("StringTable",
            "Fönstret med pausade perioder visar en sammanställning över alla pausade perioder för den valda "
            "användaren. Alla uppdragsgivare och projekt visas.\nFör att se pausade perioder för andra användare, byt "
            "användare i Horvos huvudfönster.\n\n") },
    { 65068,
        QT_TRANSLATE_NOOP("StringTable",
            "Du kan hoppa direkt till en pausad period genom att trycka [ctrl] + nummer när cursorn befinner sig i "
            "fönstret med pausade perioder. Nummer är det nummer som den pausade perioden har i fönstret med pausade "
            "perioder.\n\nDet är inte möjligt att hoppa till en pausad period om du har något projekt aktivt.") },
    { 65072, QT_TRANSLATE_NOOP("StringTable", "Följande arbetsuppgifter kommer att ändras:") },
    { 65073, QT_TRANSLATE_NOOP("StringTable", "Följande uppdragsgivare kommer att läggas till:") },
    { 65074, QT_TRANSLATE_NOOP("StringTable", "Följande uppdragsgivare kommer att ändras:") },
    { 65089, QT_TRANSLATE_NOOP("StringTable", "Pausad period %s") },
    { 65090, QT_TRANSLATE_NOOP("StringTable", "Det finns inga pausade perioder.") },
    { 65092,
        QT_TRANSLATE_NOOP("StringTable",
            "Kunde inte ansluta till den angivna databasen.\nKontrollera att sökvägen till databasen är korrekt och "
            "försök igen.") },
    { 65100, QT_TRANSLATE_NOOP("StringTable", "Vill du fortsätta?") },
    { 65101, QT_TRANSLATE_NOOP("StringTable", " till ") },
    { 65102,
        QT_TRANSLATE_NOOP("StringTable",
            "Den angivna databasen är samma som används av horvo.\nAnge en annan databas och försök igen.") },
    { 65103, QT_TRANSLATE_NOOP("StringTable", "Följande arbetsuppgifter kommer att läggas till:") },
    { 65104, QT_TRANSLATE_NOOP("StringTable", "Nr") },
    { 65105, QT_TRANSLATE_NOOP("StringTable", "Namn") },
    { 65106, QT_TRANSLATE_NOOP("StringTable", "Pris/h") },
    { 65107, QT_TRANSLATE_NOOP("StringTable", "Tid in") },
    { 65108, QT_TRANSLATE_NOOP("StringTable", "Tid ut") },
    { 65109, QT_TRANSLATE_NOOP("StringTable", "Arbetad tid") },
    { 65110, QT_TRANSLATE_NOOP("StringTable", "Pausad tid") },
    { 65111, QT_TRANSLATE_NOOP("StringTable", "Uppdragsgivare") },
    { 65112, QT_TRANSLATE_NOOP("StringTable", "Arbetsuppgift") },
    { 65113, QT_TRANSLATE_NOOP("StringTable", "Arvode") },
    { 65114, QT_TRANSLATE_NOOP("StringTable", "Anteckning") },
    { 65115, QT_TRANSLATE_NOOP("StringTable", "Datum") },
    { 65116, QT_TRANSLATE_NOOP("StringTable", "Användare") },
    { 65120, QT_TRANSLATE_NOOP("StringTable", "Stoppa pågående tidsperiod") },
    { 65121, QT_TRANSLATE_NOOP("StringTable", "Pausa pågående tidsperiod") },
    { 65122, QT_TRANSLATE_NOOP("StringTable", "Starta pågående tidsperiod") },
    { 65123, QT_TRANSLATE_NOOP("StringTable", "%s arbetar med %s   (%s)") },
    { 65125, QT_TRANSLATE_NOOP("StringTable", "Om...") },
    { 65127, QT_TRANSLATE_NOOP("StringTable", "Status: Aktiv") },
    { 65128, QT_TRANSLATE_NOOP("StringTable", "Status: Inaktiv") },
    { 65129, QT_TRANSLATE_NOOP("StringTable", "Status: Pausad") },
    { 65130, QT_TRANSLATE_NOOP("StringTable", "(Ingen vald)") },
    { 65131, QT_TRANSLATE_NOOP("StringTable", "(Ingen)") },
    { 65135, QT_TRANSLATE_NOOP("StringTable", "Global") },
    { 65136, QT_TRANSLATE_NOOP("StringTable", "Ange ett namn för uppdragsgivaren.") },
    { 65137,
        QT_TRANSLATE_NOOP(
            "StringTable", "Ingen uppdragsgivare är vald. Klicka på en uppdragsgivare för att välja den.") },
    { 65138, QT_TRANSLATE_NOOP("StringTable", "Uppdragsgivaren togs bort") },
    { 65139, QT_TRANSLATE_NOOP("StringTable", "Databasen måste uppdateras. Klicka OK för att fortsätta") },
    { 65140,
        QT_TRANSLATE_NOOP("StringTable",
            "Uppdateringen av databasen misslyckades.\nKontrollera att ingen annan är ansluten till databasen och "
            "starta sedan om Horvo\nHorvo kommer inte att fungera korrekt förren databasen är uppdaterad") },
    { 65141,
        QT_TRANSLATE_NOOP(
            "StringTable", "Lösenordet och verifieringen stämmer inte överrens.\nKorrigera innan du sparar igen.") },
    { 65142, QT_TRANSLATE_NOOP("StringTable", "Lösenordet var inte korrekt.\nDen begärda operationen utfördes inte.") },
    { 65146,
        QT_TRANSLATE_NOOP("StringTable",
            "Du har ett eller flera pausade projekt.\nTidsperioderna kommer inte att påverkas genom att Horvo "
            "avslutas.\nVill du avsluta Horvo?") },
    { 65147,
        QT_TRANSLATE_NOOP("StringTable",
            "Användaren kunde inte tas bort.\nVälj en annan användare som standardanvändare i Horvo.\nStarta sedan om "
            "Horvo och försök ta bort användaren igen.") },
    { 65149, QT_TRANSLATE_NOOP("StringTable", "&Mer >>>") },
    { 65150, QT_TRANSLATE_NOOP("StringTable", "<<< &Mindre") },
    { 65151, QT_TRANSLATE_NOOP("StringTable", "Starta ny tidsperiod") },
    { 65153, QT_TRANSLATE_NOOP("StringTable", "Verifiera") },
    { 65154, QT_TRANSLATE_NOOP("StringTable", "Vill du ändra information om denna användare?") },
    { 65156,
        QT_TRANSLATE_NOOP("StringTable",
            "Är du säker på att du vill ta bort denna användare och all information om den?\nDu kommer inte att kunna "
            "ångra.") },
    { 65157,
        QT_TRANSLATE_NOOP(
            "StringTable", "Om du väljer \"Ja\" nu så kommer användaren att tas bort permanent.\nVill du fortsätta?") },
    { 65158,
        QT_TRANSLATE_NOOP("StringTable",
            "Vill du ändra information om denna uppdragsgivare?\nInga tidsperioder med denna uppdragsgivaren får vara "
            "aktiva eller pausede \nom informationen om denna uppdragsgivare ska ändras.\nVill du fortsätta ?") },
    { 65159,
        QT_TRANSLATE_NOOP("StringTable",
            "Är du säker på att du vill ta bort denna uppdragsgivare och all information om den?\nDu kommer inte att "
            "kunna ångra.") },
    { 65160,
        QT_TRANSLATE_NOOP("StringTable",
            "Om du väljer \"Ja\" nu så kommer uppdragsgivaren att tas bort permanent.\nVill du fortsätta?") },
    { 65161, QT_TRANSLATE_NOOP("StringTable", "Vill du ändra information om denna arbetsuppgift?") },
    { 65162,
        QT_TRANSLATE_NOOP("StringTable",
            "Är du säker på att du vill ta bort denna arbetsuppgift och all information om den?\nDu kommer inte att "
            "kunna ångra.") },
    { 65163,
        QT_TRANSLATE_NOOP("StringTable",
            "Om du väljer \"Ja\" nu så kommer arbetsuppgiften att tas bort permanent.\nVill du fortsätta?") },
    { 65166, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt nummer för uppdragsgivaren.") },
    { 65167, QT_TRANSLATE_NOOP("StringTable", "Ange en debiteringstyp för uppdragsgivaren.") },
    { 65168, QT_TRANSLATE_NOOP("StringTable", "Ange ett namn för arbetsuppgiften.") },
    { 65169,
        QT_TRANSLATE_NOOP(
            "StringTable", "Ingen arbetsuppgift är vald. Klicka på en arbetsuppgift för att välja den.") },
    { 65170, QT_TRANSLATE_NOOP("StringTable", "Arbetsuppgiften togs bort") },
    { 65171, QT_TRANSLATE_NOOP("StringTable", "Den angivna filen finns inte.") },
    { 65173, QT_TRANSLATE_NOOP("StringTable", "Du måste starta om programmet för att ändringarna ska ske.") },
    { 65185, QT_TRANSLATE_NOOP("StringTable", "Horvo är redan startat!") },
    { 65186,
        QT_TRANSLATE_NOOP("StringTable",
            "Det gick inte att ansluta till databasen.\nDet kan vara antingen ett nätverks- eller "
            "disk-problem.\nStarta om Horvo och försök igen") },
    { 65187,
        QT_TRANSLATE_NOOP("StringTable",
            "Kunde inte ansluta till databasen.\nKontrollera att sökvägen till databasen är korrekt i "
            "databasinställningarna\nOm sökvägen är korrekt så försök att reparera databasen i "
            "databasinställningarna") },
    { 65192,
        QT_TRANSLATE_NOOP(
            "StringTable", "Kan inte uföra begärd operation eftersom ingen anslutning till databasen finns.") },
    { 65193,
        QT_TRANSLATE_NOOP("StringTable",
            "Antingen användare, uppdragsgivare eller arbetsuppgift har blivit felaktigt\ninställda eller inte "
            "inställda alls. Ändra uppgifterna och försök igen.") },
    { 65194, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt nummer för användaren.") },
    { 65195, QT_TRANSLATE_NOOP("StringTable", "Ange ett namn för användaren.") },
    { 65196, QT_TRANSLATE_NOOP("StringTable", "Ingen användare är vald. Klicka på en användare för att välja den.") },
    { 65197, QT_TRANSLATE_NOOP("StringTable", "Användaren togs bort") },
    { 65198, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt värde") },
    { 65199, QT_TRANSLATE_NOOP("StringTable", "Ange ett giltigt nummer för arbetsuppgiften.") },
};

} // namespace

QString Str(int id)
{
    static const QHash<int, const char *> table = [] {
        QHash<int, const char *> h;
        for (const Entry &e : kEntries)
            h.insert(e.id, e.swedish);
        return h;
    }();
    const char *source = table.value(id, nullptr);
    if (!source)
        return QString();
    return QCoreApplication::translate("StringTable", source);
}

QString StrArgs(int id, const QStringList &values)
{
    const QString text = Str(id);
    QString out;
    int from = 0;
    for (const QString &v : values) {
        const int at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0)
            break;
        out += text.mid(from, at - from) + v;
        from = at + 2;
    }
    return out + text.mid(from);
}
