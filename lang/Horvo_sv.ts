<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="sv_SE">
    <context>
        <name>AppWindows</name>
        <message>
            <source>&amp;Frånvaro...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frågor om tid utan aktivitet, sömn och glömda tidsperioder</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Archiving</name>
        <message>
            <source>Användarens nummer kunde inte läsas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All data som finns registrerad på %1 före %2 kommer att kopieras till 
en backuptabell för att minska åtkomsttiderna i programmet.
Data före %3 kan även senare inkluderas i rapporterna genom att 
"Inkludera gammal data" markeras i rapportfönstret.
Vill du fortsätta och kopiera data ?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kunde inte skapa backuptabell. Starta om Horvo och försök igen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data kopierades ok.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användarna kunde inte läsas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användarens lösenord kunde inte läsas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>De gamla perioderna kopierades inte; ingenting har ändrats.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flyttar tidsperioderna före %1 till backuptabellen...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AwayTexts</name>
        <message>
            <source>Ingen inmatning från tangentbord eller mus kom mellan %1 och %2 (%3), medan tidsperioden för %4, %5 räknade.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Datorn sov mellan %1 och %2 (%3), medan tidsperioden för %4, %5 räknade.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden för %1, %2 har räknat sedan %3 (%4). Den har räknat längre än den inställda tiden eller över midnatt och kan ha glömts. Tiden det gäller är från %5 till nu (%6).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vad ska Horvo göra med den tiden?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stoppa tidsperioden vid %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AwayWatch</name>
        <message>
            <source>Svaret gäller en tidsperiod som huvudfönstret inte längre visar; ingenting har ändrats.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ClientsEditor</name>
        <message>
            <source>Priset för %1 är inte ett giltigt tal: "%2".</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DatabaseSettings</name>
        <message>
            <source>Okänt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den angivna filen är fel fil.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sökvägen kunde inte sparas i inställningarna.
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kontrollera att ingen användare är aktivt ansluten till databasen innan du fortsätter.
Med aktiv anslutning menas användare som korrigerar, påbörjar eller avslutar tidsperioder.
Även användare som har Horvo startat har aktiva anslutningar.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det gick inte att komprimera databasen.
Kontrollera att ingen är ansluten, starta om Horvo och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen blev komprimerad.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det gick inte att reparera databasen.
Kontrollera att ingen är ansluten, starta om Horvo och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen blev reparerad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 rader räddades, %2 rader gick inte att läsa. Den skadade filen finns kvar som %3.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hjälp om inställningar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sökväg till databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Här anges sökvägen till den databas som man vill spara eller hämta information från.
Normalt så ligger databasen i samma mapp som Horvo är installerat i, har man anget något annat vid installationen så pekar denna sökvägen på databasen som angavs vid installationen.
Det går bra att ange sökvägen till en annan dator, nätverksenhet, bärbar dator, mm. 
Flera användare kan koppla sig mot samma databas samtidigt.
Använd knappen "Bläddra..." för att leta upp databasen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Information.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Här visas ur mycket utrymme databasen tar upp på hårddisken. Värdet anges i bytes.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Verktyg.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Under verktyg finns följande administrativa verktyg:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1. Komprimera databas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>När man lagrat mycket data i databasen så kommer den också att ta upp mycket utrymme på hårddisken.
När denna funktionen körs så kommer databasen att komprimeras och ta upp mindre utrymme. Dessutom kommer prestandarden på databasen att förbättras. Man kan därför med fördel använda sig av denna funktionen då och då.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2. Reparera databas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Om Horvo vid uppstarten meddelar att det inte går att ansluta till databasen samt att sökvägen till databasen är korrekt inställd så kan den ha blivit skadad.
Skador på databasen kan uppstå vid felaktig avstängning av datorn, nätverksproblem eller andra oförutsedda händelser.
Använd denna funktionen för att reparera databasen om den blivit skadad.
Starta sedan om Horvo.

Om det inte går att reparera databasen så har troligen något annat problem upstått.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>3. Kopiera gamla data.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>När Horvo använts under en längre period så finns det mycket gammal information i databasen. Detta gör att kontakten mellan Horvo och databasen blir långsammare, det blir svårare att hitta relevant information, mm.
Med funktionen "Kopiera gamla data" kan du kopiera gamla data till en backup i databasen.
I det nya fönstret, ange för vilken användare data ska kopieras samt från vilket datum och bakåt i tiden som data ska kopieras.
Gamla data kan inkluderas i rapporter om man kryssar i "Inkludera gamla data" i rapportfönstret.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Perioder för användare %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arkiverade perioder för användare %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgifter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Prislista</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabellen %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen komprimeras...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: %2 rader räddades, %3 rader saknas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: %2 rader räddades, rader kan saknas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: %2 rader.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 av dem hittades utanför tabellen och lades tillbaka.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 rader kunde inte föras till någon tabell. De finns i tabellen %2 i den reparerade databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rader kan saknas i den reparerade databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inga rader saknas i den reparerade databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den skadade filen finns kvar som %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den reparerade filen kunde inte få samma %1 som den gamla; andra användare kan ha förlorat åtkomsten till den.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> och </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen kontrolleras och repareras...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Övriga tabeller (%1) var hela: %2 rader.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DbMessage</name>
        <message>
            <source>Databasen svarade med ett fel.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen svarade: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disken är full.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Åtkomst nekad (behörighet saknas).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen är skrivskyddad.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasfilen är skadad.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ändringen bryter mot en regel i databasen (ett värde saknas eller finns redan).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En tabell som behövs saknas i databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasfilen kan inte öppnas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ett läs- eller skrivfel uppstod på disken.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasservern har slut på minne eller andra resurser.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ändringen bryter mot en regel i databasen: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DesktopNotice</name>
        <message>
            <source>Snabbvalet (F5–F12) kan inte användas eftersom skrivbordet inte har någon X11-anslutning.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ikonen i meddelandefältet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horvos knapp i aktivitetsfältet (Horvo minimeras dit, eftersom det inte finns något meddelandefält)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ett eget kortkommando i skrivbordets inställningar som kör kommandot "Horvo --toggle"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>att starta Horvo en gång till</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa Horvo igen med:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skrivbordet använder Wayland, som inte låter program fånga tangenter, placera sina fönster eller hålla ett fönster överst.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Snabbvalet lämnas därför till skrivbordets globala kortkommandon, som ber dig godkänna det.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Därför fungerar inte snabbvalet (F5–F12).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Statusfönstret hålls inte överst, och genvägsfältet och fönstret med pausade perioder följer inte med huvudfönstret.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EditorCommon</name>
        <message>
            <source>Ändringen sparades, men de öppna tidsperioderna kunde inte få det nya namnet i inställningarna.
%1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EntryLabel</name>
        <message>
            <source>Namnet "%1" innehåller ";;", som Horvo använder som skiljetecken för pågående tidsperioder.
Ta bort ";;" ur namnet och försök igen.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FirstStart</name>
        <message>
            <source>&amp;Börja: lägg till användare...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Börja: lägg till uppdragsgivare...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Börja: lägg till arbetsuppgifter...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns inga användare ännu. Klicka eller tryck Alt+B för att lägga till dem (senare under Mer &gt;&gt;&gt; → Inställningar → Användare...).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns inga uppdragsgivare ännu. Klicka eller tryck Alt+B för att lägga till dem (senare under Mer &gt;&gt;&gt; → Inställningar → Uppdragsgivare...).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns inga arbetsuppgifter ännu. Klicka eller tryck Alt+B för att lägga till dem (senare under Mer &gt;&gt;&gt; → Inställningar → Arbetsuppgifter...).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingen användare är vald: välj en under Mer &gt;&gt;&gt; (Alt+A).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns inga användare: lägg till dem under Mer &gt;&gt;&gt; → Inställningar → Användare...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingen uppdragsgivare är vald: välj en i den första listan (Alt+1).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns inga uppdragsgivare: lägg till dem under Mer &gt;&gt;&gt; → Inställningar → Uppdragsgivare...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingen arbetsuppgift är vald: välj en i den andra listan (Alt+2).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns inga arbetsuppgifter: lägg till dem under Mer &gt;&gt;&gt; → Inställningar → Arbetsuppgifter...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainLogic</name>
        <message>
            <source>Tidsperioden kunde inte startas: den gick inte att spara i inställningarna.
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pausen kunde inte sparas i inställningarna; tidsperioden fortsätter.
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden kunde inte läsas från inställningarna och har inte sparats.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden kunde inte sparas i databasen. Den är fortfarande öppen; försök att stoppa den igen.
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vill du skapa tabellerna nu?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden för %1, %2, startad %3, tas bort utan att sparas. Den tid den har räknat går förlorad.

Vill du kassera tidsperioden?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden kunde inte tas bort ur inställningarna.
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tiden kunde inte räknas som paus: ingen tidsperiod pågår.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tiden kunde inte räknas som paus: den ligger inte inom den pågående tidsperioden.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pausen kunde inte sparas i inställningarna; tidsperioden är oförändrad.
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden kunde inte stoppas: ingen tidsperiod pågår.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden kunde inte stoppas vid %1: tiden ligger utanför tidsperioden.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Save All</source>
            <translation>Spara alla</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öppna</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>&amp;Ja</translation>
        </message>
        <message>
            <source>Yes to &amp;All</source>
            <translation>Ja till &amp;alla</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>&amp;Nej</translation>
        </message>
        <message>
            <source>N&amp;o to All</source>
            <translation>N&amp;ej till alla</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Försök igen</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Ignorera</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Förkasta</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hjälp</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Verkställ</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Återställ</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>Återställ standardvärden</translation>
        </message>
    </context>
    <context>
        <name>RegisterImport</name>
        <message>
            <source>Den angivna databasen är inte en Horvo-databas: %1 saknas.
Inga data har importerats.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande uppdragsgivare hoppas över, eftersom namnet innehåller ";;":</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande arbetsuppgifter hoppas över, eftersom namnet innehåller ";;":</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>RemoteClient</name>
        <message>
            <source>Okänt kommando: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horvo kan inte nås: det finns ingen D-Bus-session (%1).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horvo är inte startat.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horvo svarade inte: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SafeFile</name>
        <message>
            <source>Filens rättigheter kunde inte läsas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ägaren %1 (filen ägs nu av %2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>gruppen %1 (gruppens rättigheter togs bort)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>rättigheterna %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SqliteTools</name>
        <message>
            <source>Den reparerade kopian kunde inte skapas: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen kunde inte läsas: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabellen %1 kunde inte återskapas: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den reparerade kopian är inte felfri.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen kunde inte bytas ut mot den reparerade kopian.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Verktyget fungerar bara för en databasfil.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen kunde inte repareras.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Programmet sqlite3 saknas (paketet sqlite3). Det behövs för att reparera databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En del av Horvo (horvo-pages.so) saknas i programmappen. Installera Horvo igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den reparerade kopian kunde inte skapas i mappen %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den skadade filen kunde inte sparas undan bredvid databasen; ingenting har ändrats.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StringTable</name>
        <message>
            <source>Hjälp om pausade perioder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fönstret med pausade perioder visar en sammanställning över alla pausade perioder för den valda användaren. Alla uppdragsgivare och projekt visas.
För att se pausade perioder för andra användare, byt användare i Horvos huvudfönster.

</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Du kan hoppa direkt till en pausad period genom att trycka [ctrl] + nummer när cursorn befinner sig i fönstret med pausade perioder. Nummer är det nummer som den pausade perioden har i fönstret med pausade perioder.

Det är inte möjligt att hoppa till en pausad period om du har något projekt aktivt.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande arbetsuppgifter kommer att ändras:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande uppdragsgivare kommer att läggas till:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande uppdragsgivare kommer att ändras:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pausad period %s</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns inga pausade perioder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kunde inte ansluta till den angivna databasen.
Kontrollera att sökvägen till databasen är korrekt och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vill du fortsätta?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> till </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den angivna databasen är samma som används av horvo.
Ange en annan databas och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande arbetsuppgifter kommer att läggas till:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Namn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pris/h</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tid in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tid ut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetad tid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pausad tid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgift</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arvode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Anteckning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Datum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stoppa pågående tidsperiod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pausa pågående tidsperiod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starta pågående tidsperiod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%s arbetar med %s   (%s)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status: Aktiv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status: Inaktiv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status: Pausad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(Ingen vald)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(Ingen)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Global</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange ett namn för uppdragsgivaren.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingen uppdragsgivare är vald. Klicka på en uppdragsgivare för att välja den.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdragsgivaren togs bort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen måste uppdateras. Klicka OK för att fortsätta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdateringen av databasen misslyckades.
Kontrollera att ingen annan är ansluten till databasen och starta sedan om Horvo
Horvo kommer inte att fungera korrekt förren databasen är uppdaterad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lösenordet och verifieringen stämmer inte överrens.
Korrigera innan du sparar igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lösenordet var inte korrekt.
Den begärda operationen utfördes inte.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Du har ett eller flera pausade projekt.
Tidsperioderna kommer inte att påverkas genom att Horvo avslutas.
Vill du avsluta Horvo?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användaren kunde inte tas bort.
Välj en annan användare som standardanvändare i Horvo.
Starta sedan om Horvo och försök ta bort användaren igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Mer &gt;&gt;&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;&lt;&lt; &amp;Mindre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starta ny tidsperiod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Verifiera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vill du ändra information om denna användare?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna användare och all information om den?
Du kommer inte att kunna ångra.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Om du väljer "Ja" nu så kommer användaren att tas bort permanent.
Vill du fortsätta?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vill du ändra information om denna uppdragsgivare?
Inga tidsperioder med denna uppdragsgivaren får vara aktiva eller pausede 
om informationen om denna uppdragsgivare ska ändras.
Vill du fortsätta ?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna uppdragsgivare och all information om den?
Du kommer inte att kunna ångra.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Om du väljer "Ja" nu så kommer uppdragsgivaren att tas bort permanent.
Vill du fortsätta?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vill du ändra information om denna arbetsuppgift?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna arbetsuppgift och all information om den?
Du kommer inte att kunna ångra.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Om du väljer "Ja" nu så kommer arbetsuppgiften att tas bort permanent.
Vill du fortsätta?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange ett giltigt nummer för uppdragsgivaren.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange en debiteringstyp för uppdragsgivaren.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange ett namn för arbetsuppgiften.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingen arbetsuppgift är vald. Klicka på en arbetsuppgift för att välja den.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgiften togs bort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den angivna filen finns inte.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Du måste starta om programmet för att ändringarna ska ske.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horvo är redan startat!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det gick inte att ansluta till databasen.
Det kan vara antingen ett nätverks- eller disk-problem.
Starta om Horvo och försök igen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kunde inte ansluta till databasen.
Kontrollera att sökvägen till databasen är korrekt i databasinställningarna
Om sökvägen är korrekt så försök att reparera databasen i databasinställningarna</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kan inte uföra begärd operation eftersom ingen anslutning till databasen finns.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Antingen användare, uppdragsgivare eller arbetsuppgift har blivit felaktigt
inställda eller inte inställda alls. Ändra uppgifterna och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange ett giltigt nummer för användaren.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange ett namn för användaren.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingen användare är vald. Klicka på en användare för att välja den.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användaren togs bort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange ett giltigt värde</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange ett giltigt nummer för arbetsuppgiften.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Om...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Sync</name>
        <message>
            <source>Det finns inget att synkronisera.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Post %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ut: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hjälp om synkronisering.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkroniseringen är till för att man ska kunna använda horvo i flera databaser men ändå kunna sammanställa all information. 
Synkroniseringen kommer, beroende på dina val, att föra över sparade tidsperioder mellan databaserna.

Det finns tre olika sätt att föra över data:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Importera data från annan databas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Använd denna funktionen för att kopiera data från den andra angivna databasen till databasen som används på denna datorn.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkronisera databaserna.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Använd denna funktionen för att både importera och exportera data från och till båda databaserna. När synkroniseringen är slutförd så kommer samma information att finnas i båda databaserna.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exportera data till annan databas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Använd denna funktionen för att kopiera data från databasen som används på denna datorn till den angivna databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>För att synkroniseringen ska fungera.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkroniseringsfunktionen kommer inte att överföra hela användare, uppdragsgivare eller arbetsuppgifter utan endast användarnas sparade tidsperioder. Det är därför viktigt att användarna, uppdragsgivarna och arbetsuppgifter redan finns i båda databaserna.
Eftersom synkroniseringen använder sig av användarnas, uppdragsgivarna och arbetsuppgifter nummer är det viktigt att även dessa stämmer överens innan synkroniseringen utförs.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(Alla)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eftersom detta är första gången som synkroniseringen körs så rekommenderas det att ni läser igenom hjälpen innan ni fortsätter.
När detta meddelandet stängts, klicka på knappen Hjälp i synkroniseringsfönstret.
Detta meddelandet kommer inte att visas igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den angivna databasen är samma som används av horvo.
Det går inte att synkronisera en databas med sig själv.
Ange en annan databas och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ett oväntat fel uppstod.
Använd hjälp-knappen för att lokalisera det.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande användare har ingen tabell för tidsperioder i databasen %1:
%2

</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lägg till användarna i den databasen och försök igen.
Ingenting har synkroniserats.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingenting har lagts till i någon av databaserna.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vill du fortsätta med synkroniseringen?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioderna har lagts till i %1 men inte i %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkroniseringen genomfördes utan fel.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioderna för användare %1 i %2 saknar kolumnen %3. Öppna den databasen i Horvo en gång så att den uppdateras, och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Läser tidsperioderna: %1 i %2, %3 i %4</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TDatabase</name>
        <message>
            <source>Ingen databas är angiven.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 är en mapp och inte en Horvo-databas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen %1 finns inte.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen %1 kan inte läsas: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 är en Access-databas. Den måste konverteras till en Horvo-databas innan Horvo kan använda den.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 är inte en Horvo-databas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen %1 kan inte öppnas: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 är inte en Horvo-databas, eller så är den skadad.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 är ingen giltig serveradress.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drivrutinen för PostgreSQL saknas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Det finns ingen anslutning till databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen används just nu av någon annan och kunde inte ändras. Försök igen om en stund.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parametern %1 har inget värde.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frågan är inte öppen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 finns redan.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen %1 kunde inte skapas: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen %1 saknar Horvos tabeller (Users, Uppdragsgivare, Arbetsuppgifter och Prislista). De måste skapas innan Horvo kan använda databasen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasservern %1 godtog inte användarnamnet eller lösenordet (användare %2).
(%3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasen %1 finns inte på databasservern %2.
(%3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasservern %1 kan inte nås. Kontrollera adressen och att servern är igång och tar emot anslutningar.
(%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En transaktion pågår redan på anslutningen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ingen transaktion pågår på anslutningen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ändringen avbröts och sparades inte.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Anslutningen till databasservern bröts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Adressen har inget lösenord; det hämtas då från filen ~/.pgpass (eller $PGPASSFILE), som bara användaren själv får kunna läsa.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 är en symbolisk länk. Databasen skapas inte genom en länk; länkens mål har inte rörts.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmAbout</name>
        <message>
            <source>Om Horvo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fri programvara under GNU GPL, version 3 eller senare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmAway</name>
        <message>
            <source>&amp;Behåll tiden</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tiden räknas som arbetad tid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Räkna tiden som &amp;paus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tiden läggs till tidsperiodens paus; tidsperioden fortsätter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioden sparas med den tiden som sluttid</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmAwaySettings</name>
        <message>
            <source>Minuter utan aktivitet innan Horvo frågar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Timmar som en tidsperiod får räkna innan den påpekas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frånvaro och glömda tidsperioder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fråga om tid utan &amp;aktivitet efter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>När tangentbord och mus inte har använts så här länge, eller datorn har sovit, medan en tidsperiod räknar, frågar Horvo vad tiden ska räknas som</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> min</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Påpeka tidsperioder som räknat &amp;längre än</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En tidsperiod som räknat längre än så, eller över midnatt, påpekas när huvudfönstret visas och när Horvo startar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> h</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>eller över midnatt.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inställningarna kunde inte sparas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;vbryt</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmCopyOldData</name>
        <message>
            <source>Kopiera gamla data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Välj användare som data ska kopieras från</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Välj fram till vilket datum som data ska kopieras</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kopiera ut gamla data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Välj &amp;användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Välj datum:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Kopiera...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmEditCommissionear</name>
        <message>
            <source>Redigera uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sparade uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdrgsgivarens nummer (obligatoriskt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdrgsgivarens namn (obligatoriskt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdrgsgivarens adress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdrgsgivarens postadress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kontaktperson</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdrgsgivarens telefonnummer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdrgsgivarens e-post</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debiteringssätt:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Klicka här om uppdragsgivaren debiteras beroende på vilken användare som arbetar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Klicka här om uppdragsgivaren debiteras beroende på arbetsuppgift</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange kostnaden för arbetsuppgifter eller anställda här</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spara</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rensa alla ifyllda fält</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ta bort vald uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Importera uppdragsgivare från en annan databas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng detta fönster</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sparade &amp;uppdragsgivare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Nr:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Na&amp;mn:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;dress:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pos&amp;tadress:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Kontakt:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Te&amp;lefonnummer:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e-p&amp;ost:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Timdebiterin&amp;g/användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Timdebitering/&amp;arbetsuppgift</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>P&amp;rislista:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;para</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R&amp;ensa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ta &amp;bort...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Importera...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmEditEmployee</name>
        <message>
            <source>Redigera användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sparade användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användarens nummer (obligatoriskt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användarens förnamn (obligatoriskt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användarens efternamn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användarens lösenord (valfritt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Verifiera lösenordet genom att skriva det igen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spara</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rensa ifyllda fält</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ta bort vald användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sparade &amp;användare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Nr:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Förnamn:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Efternamn:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Lösenord:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Verifiera lösenord:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;para</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Rensa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Ta bort...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmEditProjects</name>
        <message>
            <source>Redigera arbetsuppgifter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sparade arbetsuppgifter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgiftens nummer (obligatoriskt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgiftens namn (obligatoriskt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgiftens pris</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa denna arbetsuppgiften globalt eller enbart med en uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spara</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rensa ifyllda fält</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ta bort vald arbetsuppgift</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Importera arbetsuppgifter från en annan databas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sparade &amp;arbetsuppgifter:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>N&amp;r:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Namn:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;tandardpris:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;ynlighet:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;para</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R&amp;ensa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ta &amp;bort...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Importera...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmImportData</name>
        <message>
            <source>Importera data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bläddra efter databasen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Endast nya data kommer att importeras, befintliga kommer inte att skrivas över.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Avbryt utan att ändra några data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Utför operationen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange &amp;sökvägen till databasen där data ska hämtas från.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Bläddra...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Importera bara nya, ändra inte befintliga.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Avbryt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Verkställ...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmKorrigera</name>
        <message>
            <source>Korrigera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lista över utvalda tidsperioder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange vilken användares tidsperioder som ska visas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange för vilket datum urvalet ska göras</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods startdatum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods starttid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods slutdatum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods sluttid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods kostnad per timme</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods arbetsuppgift</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vald tidsperiods anteckning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rensa fält</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spara vald tidsperiod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ta bort vald tidsperiod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Du måste välja en arbetsuppgift.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Välj en tidsperiod att korrigera innan du sparar.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Är du säker på att du vill ändra dessa uppgifter ?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data blev ändrad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Välj en tidsperiod att ta bort först.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna tidsperioden permanent ?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperiodens stopp ligger före dess start.
Ändra start eller stopp och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Den pausade tiden är längre än tidsperioden.
Ändra den pausade tiden och försök igen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Utvalda tidsperioder:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An&amp;vändare:</source>
            <comment>whose periods are listed</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Datu&amp;m:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;tart:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>k&amp;l.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starttid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>St&amp;op:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;kl.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stopptid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pausa&amp;d tid:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SEK/&amp;h</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;nvändare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>U&amp;ppdragsgivare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Arbetsuppgift:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ante&amp;ckning:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R&amp;ensa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spa&amp;ra...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ta &amp;bort...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>Status: Inaktiv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(Ingen)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nuvarande användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdragsgivare (Snabbval Alt+1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgifter (Snabbval Alt+2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Anteckningar om nuvarand tidsperiod (Snabbval Alt+3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Mer &gt;&gt;&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa/Dölj inställningar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperioder. Högerklicka på objekt för att välja färg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tid nuvarande uppgift:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tid totalt idag:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minimera Horvo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Avsluta Horvo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Användare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Standardanvändare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;tarta automatiskt </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Startar automatiskt med windows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sta&amp;ndardvärden vid start:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>När programmet startas så är dessa värden förinställda</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Standarduppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Standradarbetsuppgifter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Visa tips</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aktivera eller avaktivera tips när pekaren hålls över kontroller</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Snabbva&amp;l:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Använd denna funktionstangent för att maximera/minimera Horvo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Inställningar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Klicka för att visa inställningar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Användare...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redigera användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;rbetsuppgifter...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redigera arbetsuppgifter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Uppdragsgivare...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redigera uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Databas...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inställningar och databasverktyg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Korrigera...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ändra sparade tidsperioder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Rapporter...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skriv ut rapporter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa eller dölj statusfönstret</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Om Horvo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;vsluta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Kassera tidsperioden...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Startar automatiskt när du loggar in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ar&amp;betsuppgifter...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgifter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdragsgivare vid start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgift vid start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;tatus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;ynkronisera...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Genvägar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Språk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Engelska</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Svenska</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Avsluta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Färg...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmMemo</name>
        <message>
            <source>Anteckningar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skriv en anteckning för nuvarande tidsperiod</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmPassword</name>
        <message>
            <source>Ange lösenord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Denna användaren är lösenordsskyddad.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange &amp;korrekt lösenord för att fortsätta.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Avbryt</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmReports</name>
        <message>
            <source>Valet kunde inte sparas i inställningarna. Rapporten följer det, men det gäller inte nästa gång.</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Rapporter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Urvalslistan för utskrift. Klicka på kolumnernas titlar för att sortera, högerklicka för att korrigera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Totalt arbetad tid:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Totalt antal arbetade timmar med dessa urvalskriterier</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Totalt arvode:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Totalt arvode med dessa urvalskriterier</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Urvalskriterier:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Urvalskriterie: Användare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Urvalskriterie: Uppdragsgivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Urvalskriterie: Uppgifter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Urvalskriterie: Från datum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Urvalskriterie: Till datum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skriv ut dagens datum på utskriften</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa timmar och minuter istället för decimaltimmar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inkluderar även de data som kopierats till backuptabeller</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Valuta för utskrift</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Välj var utskriften ska skickas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skriv ut denna rapporten</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ställ in typsnitt och färger för rapporten.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(Borttagen)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(Alla)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skärm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skrivare</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Textfil</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En tidsperiod måste väljas först.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rapport</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>U&amp;rvalslista:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;nvändare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upp&amp;dragsgivare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ar&amp;betsuppgifter:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Tidsperiod:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ti&amp;ll</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Utskriftsdatum &amp;på utskriften</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Visa timmar och minuter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inkludera &amp;gamla data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>V&amp;aluta:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;kriv till:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skriv &amp;ut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ställ &amp;in typsnitt och färg...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Korrigera...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmRpt1</name>
        <message>
            <source>Utskriftsdatum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uppdragsgivare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arbetsuppgifter:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tidsperiod:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Totalt</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmSetFontAndColor</name>
        <message>
            <source>Typsnitt och färg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Titlar:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Så här ser titlarna ut.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Klicka för att göra nya inställningar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Så här ser data ut.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Klicka här för att spara inställningarna.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng fönstret</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Verkställ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmShortcuts</name>
        <message>
            <source>Genvägar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng genvägar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skriv ut rapporter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inställningar och databasverktyg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa eller dölj statusfönstret</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ändra sparade tidsperioder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa pausade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkronisera databaser</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmShowPaused</name>
        <message>
            <source>Pausade tidsperioder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tryck [ctrl]+[1] för att gå till den första pausade perioden, [ctrl]+[2] för den andra, osv.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Användare:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Hjälp</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmStatus</name>
        <message>
            <source>Status</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmSync</name>
        <message>
            <source>Synkronisera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ange sökvägen till den databas som du vill synkronisera mot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkroniseringsval:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkronisera databaserna</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visa vad som kommer att synkroniserat innan synkroniseringen sker</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Få hjälp om synkroniseringen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng fönstret</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Datafil (TimeData.mdb)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Ange sökvägen till den andra databasen:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Bläddra...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Importera data från annan databas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Synkronisera &amp;databaserna</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Exportera data till annan databas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;nvändare som ska synkroniseras:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Visa åtgärder innan de utförs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Hjälp...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;ynkronisera...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmSyncInfo</name>
        <message>
            <source>Synkroniseringinformation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vill du fortsätta med synkroniseringen?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stäng utan att synkronisera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Genomför synkroniseringen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Följande &amp;kommer att läggas till databasen:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Följande kommer att läggas till databasen:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Avbryt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Verkställ</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmdbSettings</name>
        <message>
            <source>Databasinställningar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sökvägen samt databasens namn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bläddra efter databas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasens storlek:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Databasens storlek på disk i bytes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Verktyg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minska storleken på databasen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reparera en skadad databas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kopiera gamla data för att minska åtkomsttider</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sökväg &amp;till databasen:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Bläddra...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Verkställ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Komprimera &amp;databas...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Reparera databas...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Kopiera gamla data...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Hjälp...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tfrmhelp</name>
        <message>
            <source>Hjälp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hjälptext</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Hjälptext:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UsersEditor</name>
        <message>
            <source>Användarens öppna tidsperioder kunde inte tas bort ur inställningarna.
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Användarens lösenord (valfritt).
Lösenordet hindrar att någon annan på en delad dator av misstag eller i förbigående väljer användaren och ser, ändrar eller rapporterar hans eller hennes perioder.
Det är ett lås, ingen hemlighet: lösenordet sparas i databasen i en form som kan läsas tillbaka, så det skyddar inte mot den som kan läsa databasfilen. Använd inte ett lösenord som används någon annanstans.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Visa eller dölj Horvo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Snabbvalet (F5–F12) kan inte användas eftersom skrivbordet inte har någon X11-anslutning (till exempel Wayland). Använd ikonen i meddelandefältet för att visa Horvo.</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
