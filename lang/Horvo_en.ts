<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sv_SE">
    <context>
        <name>AppWindows</name>
        <message>
            <source>&amp;Frånvaro...</source>
            <translation>A&amp;way time...</translation>
        </message>
        <message>
            <source>Frågor om tid utan aktivitet, sömn och glömda tidsperioder</source>
            <translation>Questions about idle time, sleep and forgotten periods</translation>
        </message>
    </context>
    <context>
        <name>Archiving</name>
        <message>
            <source>Användarens nummer kunde inte läsas.</source>
            <translation>The user's number could not be read.</translation>
        </message>
        <message>
            <source>All data som finns registrerad på %1 före %2 kommer att kopieras till 
en backuptabell för att minska åtkomsttiderna i programmet.
Data före %3 kan även senare inkluderas i rapporterna genom att 
"Inkludera gammal data" markeras i rapportfönstret.
Vill du fortsätta och kopiera data ?</source>
            <translation>All data registered on %1 before %2 will be copied to 
a backup table to decrease access time in the program.
Data before %3 can still be included in the reports by selecting 
"Include old data" in the report window.
Do you wish to continue ?</translation>
        </message>
        <message>
            <source>Kunde inte skapa backuptabell. Starta om Horvo och försök igen</source>
            <translation>Could not create backup table. Restart Horvo and try again.</translation>
        </message>
        <message>
            <source>Data kopierades ok.</source>
            <translation>Data successfully copied.</translation>
        </message>
        <message>
            <source>Användarna kunde inte läsas.</source>
            <translation>The users could not be read.</translation>
        </message>
        <message>
            <source>Användarens lösenord kunde inte läsas.</source>
            <translation>The user's password could not be read.</translation>
        </message>
        <message>
            <source>De gamla perioderna kopierades inte; ingenting har ändrats.</source>
            <translation>The old periods were not copied; nothing was changed.</translation>
        </message>
        <message>
            <source>Flyttar tidsperioderna före %1 till backuptabellen...</source>
            <translation>Moving the periods before %1 to the backup table...</translation>
        </message>
    </context>
    <context>
        <name>AwayTexts</name>
        <message>
            <source>Ingen inmatning från tangentbord eller mus kom mellan %1 och %2 (%3), medan tidsperioden för %4, %5 räknade.</source>
            <translation>No keyboard or mouse input came between %1 and %2 (%3), while the period for %4, %5 was counting.</translation>
        </message>
        <message>
            <source>Datorn sov mellan %1 och %2 (%3), medan tidsperioden för %4, %5 räknade.</source>
            <translation>The computer was asleep between %1 and %2 (%3), while the period for %4, %5 was counting.</translation>
        </message>
        <message>
            <source>Tidsperioden för %1, %2 har räknat sedan %3 (%4). Den har räknat längre än den inställda tiden eller över midnatt och kan ha glömts. Tiden det gäller är från %5 till nu (%6).</source>
            <translation>The period for %1, %2 has been counting since %3 (%4). It has counted longer than the set time or past midnight and may have been forgotten. The time in question is from %5 until now (%6).</translation>
        </message>
        <message>
            <source>Vad ska Horvo göra med den tiden?</source>
            <translation>What should Horvo do with that time?</translation>
        </message>
        <message>
            <source>&amp;Stoppa tidsperioden vid %1</source>
            <translation>&amp;Stop the period at %1</translation>
        </message>
    </context>
    <context>
        <name>AwayWatch</name>
        <message>
            <source>Svaret gäller en tidsperiod som huvudfönstret inte längre visar; ingenting har ändrats.</source>
            <translation>The answer is about a period that the main window no longer shows; nothing has been changed.</translation>
        </message>
    </context>
    <context>
        <name>ClientsEditor</name>
        <message>
            <source>Priset för %1 är inte ett giltigt tal: "%2".</source>
            <translation>The price for %1 is not a valid number: "%2".</translation>
        </message>
    </context>
    <context>
        <name>DatabaseSettings</name>
        <message>
            <source>Okänt</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>Den angivna filen är fel fil.</source>
            <translation>The entered file is not a correct file.</translation>
        </message>
        <message>
            <source>Sökvägen kunde inte sparas i inställningarna.
%1</source>
            <translation>The path could not be saved in the settings.
%1</translation>
        </message>
        <message>
            <source>Kontrollera att ingen användare är aktivt ansluten till databasen innan du fortsätter.
Med aktiv anslutning menas användare som korrigerar, påbörjar eller avslutar tidsperioder.
Även användare som har Horvo startat har aktiva anslutningar.</source>
            <translation>Make sure no users have active connections to the database before you continue.
An active connection is established when user corrects, starts or stops periods.
Also users running Horvo has active connections..</translation>
        </message>
        <message>
            <source>Det gick inte att komprimera databasen.
Kontrollera att ingen är ansluten, starta om Horvo och försök igen.</source>
            <translation>Could not compress the database.
Make sure no one is connected and try again.</translation>
        </message>
        <message>
            <source>Databasen blev komprimerad.</source>
            <translation>The database was compressed.</translation>
        </message>
        <message>
            <source>Det gick inte att reparera databasen.
Kontrollera att ingen är ansluten, starta om Horvo och försök igen.</source>
            <translation>Could not repair the database.
Make sure no one is connected and try again.</translation>
        </message>
        <message>
            <source>Databasen blev reparerad</source>
            <translation>The database was repaired.</translation>
        </message>
        <message>
            <source>%1 rader räddades, %2 rader gick inte att läsa. Den skadade filen finns kvar som %3.</source>
            <translation>%1 rows were saved, %2 rows could not be read. The damaged file is kept as %3.</translation>
        </message>
        <message>
            <source>Hjälp om inställningar</source>
            <translation>Help about settings</translation>
        </message>
        <message>
            <source>Sökväg till databasen.</source>
            <translation>Path to the database.</translation>
        </message>
        <message>
            <source>Här anges sökvägen till den databas som man vill spara eller hämta information från.
Normalt så ligger databasen i samma mapp som Horvo är installerat i, har man anget något annat vid installationen så pekar denna sökvägen på databasen som angavs vid installationen.
Det går bra att ange sökvägen till en annan dator, nätverksenhet, bärbar dator, mm. 
Flera användare kan koppla sig mot samma databas samtidigt.
Använd knappen "Bläddra..." för att leta upp databasen</source>
            <translation>Enter the path to the database you want to use for saving or receiving data.
As default, the database is located in the same folder as Horvo is installed in. If you entered another path during the installation this setting points to that path.
You can enter a path to another computer, network, portable, etc.
Multiple users can connect to the same database.
Use the "Browse..." button to locate the database.</translation>
        </message>
        <message>
            <source>Information.</source>
            <translation>Information.</translation>
        </message>
        <message>
            <source>Här visas ur mycket utrymme databasen tar upp på hårddisken. Värdet anges i bytes.</source>
            <translation>Here you can see how much space, in bytes, the database is occupying on the hard drive.</translation>
        </message>
        <message>
            <source>Verktyg.</source>
            <translation>Tools.</translation>
        </message>
        <message>
            <source>Under verktyg finns följande administrativa verktyg:</source>
            <translation>In the tool section you can find the following administrative tools:</translation>
        </message>
        <message>
            <source>1. Komprimera databas.</source>
            <translation>1. Compress database.</translation>
        </message>
        <message>
            <source>När man lagrat mycket data i databasen så kommer den också att ta upp mycket utrymme på hårddisken.
När denna funktionen körs så kommer databasen att komprimeras och ta upp mindre utrymme. Dessutom kommer prestandarden på databasen att förbättras. Man kan därför med fördel använda sig av denna funktionen då och då.</source>
            <translation>When a lot of information has been saved to the database, the database will also occupy a lot of space on the hard drive.
When using this function, the database will be compressed and will not occupy as much space as before the compression. Besides, the performance of the database will improve. You can therefore with advantage run this function every once in a while.</translation>
        </message>
        <message>
            <source>2. Reparera databas.</source>
            <translation>2. Repair database.</translation>
        </message>
        <message>
            <source>Om Horvo vid uppstarten meddelar att det inte går att ansluta till databasen samt att sökvägen till databasen är korrekt inställd så kan den ha blivit skadad.
Skador på databasen kan uppstå vid felaktig avstängning av datorn, nätverksproblem eller andra oförutsedda händelser.
Använd denna funktionen för att reparera databasen om den blivit skadad.
Starta sedan om Horvo.

Om det inte går att reparera databasen så har troligen något annat problem upstått.</source>
            <translation>If Horvo is telling you that a database connection cannot be established during startup and the database path is correct, the database may have been damaged.
Damage to the database can be a result of a computer crash, network problems or other unpredicted events.
Use this function to repair the database if it has been damaged.
Then restart Horvo

If Horvo can't repair the database, some other problem has occurred.</translation>
        </message>
        <message>
            <source>3. Kopiera gamla data.</source>
            <translation>4. Copy old data.</translation>
        </message>
        <message>
            <source>När Horvo använts under en längre period så finns det mycket gammal information i databasen. Detta gör att kontakten mellan Horvo och databasen blir långsammare, det blir svårare att hitta relevant information, mm.
Med funktionen "Kopiera gamla data" kan du kopiera gamla data till en backup i databasen.
I det nya fönstret, ange för vilken användare data ska kopieras samt från vilket datum och bakåt i tiden som data ska kopieras.
Gamla data kan inkluderas i rapporter om man kryssar i "Inkludera gamla data" i rapportfönstret.</source>
            <translation>When Horvo has been used during a long period there will be a lot of old information stored in the database. This will make the connection between Horvo and the database a little bit slower, it will be more difficult to locate relevant information, etc.
With the function "Copy old data" you have the ability to copy old data to a backup in the database.
In the new window, enter the user and from what date and backwards you wish to copy data.
Old data can still be included in report by checking "Include old data" in the report window.</translation>
        </message>
        <message>
            <source>Perioder för användare %1</source>
            <translation>Periods of user %1</translation>
        </message>
        <message>
            <source>Arkiverade perioder för användare %1</source>
            <translation>Archived periods of user %1</translation>
        </message>
        <message>
            <source>Användare</source>
            <translation>Users</translation>
        </message>
        <message>
            <source>Uppdragsgivare</source>
            <translation>Clients</translation>
        </message>
        <message>
            <source>Arbetsuppgifter</source>
            <translation>Tasks</translation>
        </message>
        <message>
            <source>Prislista</source>
            <translation>Price list</translation>
        </message>
        <message>
            <source>Tabellen %1</source>
            <translation>Table %1</translation>
        </message>
        <message>
            <source>Databasen komprimeras...</source>
            <translation>Compressing the database...</translation>
        </message>
        <message>
            <source>%1: %2 rader räddades, %3 rader saknas.</source>
            <translation>%1: %2 rows recovered, %3 rows missing.</translation>
        </message>
        <message>
            <source>%1: %2 rader räddades, rader kan saknas.</source>
            <translation>%1: %2 rows recovered, rows may be missing.</translation>
        </message>
        <message>
            <source>%1: %2 rader.</source>
            <translation>%1: %2 rows.</translation>
        </message>
        <message>
            <source>%1 av dem hittades utanför tabellen och lades tillbaka.</source>
            <translation>%1 of them were found outside the table and put back.</translation>
        </message>
        <message>
            <source>%1 rader kunde inte föras till någon tabell. De finns i tabellen %2 i den reparerade databasen.</source>
            <translation>%1 rows could not be placed in any table. They are in the table %2 of the repaired database.</translation>
        </message>
        <message>
            <source>Rader kan saknas i den reparerade databasen.</source>
            <translation>Rows may be missing from the repaired database.</translation>
        </message>
        <message>
            <source>Inga rader saknas i den reparerade databasen.</source>
            <translation>No rows are missing from the repaired database.</translation>
        </message>
        <message>
            <source>Den skadade filen finns kvar som %1.</source>
            <translation>The damaged file is kept as %1.</translation>
        </message>
        <message>
            <source>Den reparerade filen kunde inte få samma %1 som den gamla; andra användare kan ha förlorat åtkomsten till den.</source>
            <translation>The repaired file could not get the same %1 as the old one; other users may have lost access to it.</translation>
        </message>
        <message>
            <source> och </source>
            <translation> and </translation>
        </message>
        <message>
            <source>Databasen kontrolleras och repareras...</source>
            <translation>Checking and repairing the database...</translation>
        </message>
        <message>
            <source>Övriga tabeller (%1) var hela: %2 rader.</source>
            <translation>The other tables (%1) were whole: %2 rows.</translation>
        </message>
    </context>
    <context>
        <name>DbMessage</name>
        <message>
            <source>Databasen svarade med ett fel.</source>
            <translation>The database reported an error.</translation>
        </message>
        <message>
            <source>Databasen svarade: %1</source>
            <translation>The database answered: %1</translation>
        </message>
        <message>
            <source>Disken är full.</source>
            <translation>The disk is full.</translation>
        </message>
        <message>
            <source>Åtkomst nekad (behörighet saknas).</source>
            <translation>Access denied (no permission).</translation>
        </message>
        <message>
            <source>Databasen är skrivskyddad.</source>
            <translation>The database is read-only.</translation>
        </message>
        <message>
            <source>Databasfilen är skadad.</source>
            <translation>The database file is damaged.</translation>
        </message>
        <message>
            <source>Ändringen bryter mot en regel i databasen (ett värde saknas eller finns redan).</source>
            <translation>The change breaks a rule of the database (a value is missing or exists already).</translation>
        </message>
        <message>
            <source>En tabell som behövs saknas i databasen.</source>
            <translation>A table that is needed is missing from the database.</translation>
        </message>
        <message>
            <source>Databasfilen kan inte öppnas.</source>
            <translation>The database file cannot be opened.</translation>
        </message>
        <message>
            <source>Ett läs- eller skrivfel uppstod på disken.</source>
            <translation>A read or write error occurred on the disk.</translation>
        </message>
        <message>
            <source>Databasservern har slut på minne eller andra resurser.</source>
            <translation>The database server has run out of memory or other resources.</translation>
        </message>
        <message>
            <source>Ändringen bryter mot en regel i databasen: %1</source>
            <translation>The change breaks a rule of the database: %1</translation>
        </message>
    </context>
    <context>
        <name>DesktopNotice</name>
        <message>
            <source>Snabbvalet (F5–F12) kan inte användas eftersom skrivbordet inte har någon X11-anslutning.</source>
            <translation>The hot key (F5–F12) cannot be used because the desktop has no X11 connection.</translation>
        </message>
        <message>
            <source>ikonen i meddelandefältet</source>
            <translation>the icon in the notification area</translation>
        </message>
        <message>
            <source>Horvos knapp i aktivitetsfältet (Horvo minimeras dit, eftersom det inte finns något meddelandefält)</source>
            <translation>Horvo's button in the task bar (Horvo is minimised there, since there is no notification area)</translation>
        </message>
        <message>
            <source>ett eget kortkommando i skrivbordets inställningar som kör kommandot "Horvo --toggle"</source>
            <translation>a custom shortcut in the desktop's settings that runs the command "Horvo --toggle"</translation>
        </message>
        <message>
            <source>att starta Horvo en gång till</source>
            <translation>starting Horvo once more</translation>
        </message>
        <message>
            <source>Visa Horvo igen med:</source>
            <translation>Show Horvo again with:</translation>
        </message>
        <message>
            <source>Skrivbordet använder Wayland, som inte låter program fånga tangenter, placera sina fönster eller hålla ett fönster överst.</source>
            <translation>The desktop uses Wayland, which does not let programs grab keys, place their windows or keep a window on top.</translation>
        </message>
        <message>
            <source>Snabbvalet lämnas därför till skrivbordets globala kortkommandon, som ber dig godkänna det.</source>
            <translation>The hot key is therefore handed to the desktop's global shortcuts, which ask you to confirm it.</translation>
        </message>
        <message>
            <source>Därför fungerar inte snabbvalet (F5–F12).</source>
            <translation>Therefore the hot key (F5–F12) does not work.</translation>
        </message>
        <message>
            <source>Statusfönstret hålls inte överst, och genvägsfältet och fönstret med pausade perioder följer inte med huvudfönstret.</source>
            <translation>The status window is not kept on top, and the shortcuts bar and the paused-periods window do not follow the main window.</translation>
        </message>
    </context>
    <context>
        <name>EditorCommon</name>
        <message>
            <source>Ändringen sparades, men de öppna tidsperioderna kunde inte få det nya namnet i inställningarna.
%1</source>
            <translation>The change was saved, but the open periods could not be given the new name in the settings.
%1</translation>
        </message>
    </context>
    <context>
        <name>EntryLabel</name>
        <message>
            <source>Namnet "%1" innehåller ";;", som Horvo använder som skiljetecken för pågående tidsperioder.
Ta bort ";;" ur namnet och försök igen.</source>
            <translation>The name "%1" contains ";;", which Horvo uses as a separator for running and paused periods.
Remove ";;" from the name and try again.</translation>
        </message>
    </context>
    <context>
        <name>FirstStart</name>
        <message>
            <source>&amp;Börja: lägg till användare...</source>
            <translation>&amp;Begin: add users...</translation>
        </message>
        <message>
            <source>&amp;Börja: lägg till uppdragsgivare...</source>
            <translation>&amp;Begin: add clients...</translation>
        </message>
        <message>
            <source>&amp;Börja: lägg till arbetsuppgifter...</source>
            <translation>&amp;Begin: add tasks...</translation>
        </message>
        <message>
            <source>Det finns inga användare ännu. Klicka eller tryck Alt+B för att lägga till dem (senare under Mer &gt;&gt;&gt; → Inställningar → Användare...).</source>
            <translation>There are no users yet. Click or press Alt+B to add them (later under More &gt;&gt;&gt; → Settings → Users...).</translation>
        </message>
        <message>
            <source>Det finns inga uppdragsgivare ännu. Klicka eller tryck Alt+B för att lägga till dem (senare under Mer &gt;&gt;&gt; → Inställningar → Uppdragsgivare...).</source>
            <translation>There are no clients yet. Click or press Alt+B to add them (later under More &gt;&gt;&gt; → Settings → Client...).</translation>
        </message>
        <message>
            <source>Det finns inga arbetsuppgifter ännu. Klicka eller tryck Alt+B för att lägga till dem (senare under Mer &gt;&gt;&gt; → Inställningar → Arbetsuppgifter...).</source>
            <translation>There are no tasks yet. Click or press Alt+B to add them (later under More &gt;&gt;&gt; → Settings → Tasks...).</translation>
        </message>
        <message>
            <source>Ingen användare är vald: välj en under Mer &gt;&gt;&gt; (Alt+A).</source>
            <translation>No user is chosen: choose one under More &gt;&gt;&gt; (Alt+A).</translation>
        </message>
        <message>
            <source>Det finns inga användare: lägg till dem under Mer &gt;&gt;&gt; → Inställningar → Användare...</source>
            <translation>There are no users: add them under More &gt;&gt;&gt; → Settings → Users...</translation>
        </message>
        <message>
            <source>Ingen uppdragsgivare är vald: välj en i den första listan (Alt+1).</source>
            <translation>No client is chosen: choose one in the first list (Alt+1).</translation>
        </message>
        <message>
            <source>Det finns inga uppdragsgivare: lägg till dem under Mer &gt;&gt;&gt; → Inställningar → Uppdragsgivare...</source>
            <translation>There are no clients: add them under More &gt;&gt;&gt; → Settings → Client...</translation>
        </message>
        <message>
            <source>Ingen arbetsuppgift är vald: välj en i den andra listan (Alt+2).</source>
            <translation>No task is chosen: choose one in the second list (Alt+2).</translation>
        </message>
        <message>
            <source>Det finns inga arbetsuppgifter: lägg till dem under Mer &gt;&gt;&gt; → Inställningar → Arbetsuppgifter...</source>
            <translation>There are no tasks: add them under More &gt;&gt;&gt; → Settings → Tasks...</translation>
        </message>
    </context>
    <context>
        <name>MainLogic</name>
        <message>
            <source>Tidsperioden kunde inte startas: den gick inte att spara i inställningarna.
%1</source>
            <translation>The period could not be started: it could not be saved in the settings.
%1</translation>
        </message>
        <message>
            <source>Pausen kunde inte sparas i inställningarna; tidsperioden fortsätter.
%1</source>
            <translation>The pause could not be saved in the settings; the period goes on.
%1</translation>
        </message>
        <message>
            <source>Tidsperioden kunde inte läsas från inställningarna och har inte sparats.</source>
            <translation>The period could not be read from the settings and has not been saved.</translation>
        </message>
        <message>
            <source>Tidsperioden kunde inte sparas i databasen. Den är fortfarande öppen; försök att stoppa den igen.
%1</source>
            <translation>The period could not be saved in the database. It is still open; try to stop it again.
%1</translation>
        </message>
        <message>
            <source>Vill du skapa tabellerna nu?</source>
            <translation>Do you want to create the tables now?</translation>
        </message>
        <message>
            <source>Tidsperioden för %1, %2, startad %3, tas bort utan att sparas. Den tid den har räknat går förlorad.

Vill du kassera tidsperioden?</source>
            <translation>The period for %1, %2, started %3, will be removed without being saved. The time it has counted will be lost.

Do you want to discard the period?</translation>
        </message>
        <message>
            <source>Tidsperioden kunde inte tas bort ur inställningarna.
%1</source>
            <translation>The period could not be removed from the settings.
%1</translation>
        </message>
        <message>
            <source>Tiden kunde inte räknas som paus: ingen tidsperiod pågår.</source>
            <translation>The time could not be counted as a pause: no period is running.</translation>
        </message>
        <message>
            <source>Tiden kunde inte räknas som paus: den ligger inte inom den pågående tidsperioden.</source>
            <translation>The time could not be counted as a pause: it does not lie within the running period.</translation>
        </message>
        <message>
            <source>Pausen kunde inte sparas i inställningarna; tidsperioden är oförändrad.
%1</source>
            <translation>The pause could not be saved in the settings; the period is unchanged.
%1</translation>
        </message>
        <message>
            <source>Tidsperioden kunde inte stoppas: ingen tidsperiod pågår.</source>
            <translation>The period could not be stopped: no period is running.</translation>
        </message>
        <message>
            <source>Tidsperioden kunde inte stoppas vid %1: tiden ligger utanför tidsperioden.</source>
            <translation>The period could not be stopped at %1: that time lies outside the period.</translation>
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
            <translation>Save</translation>
        </message>
        <message>
            <source>Save All</source>
            <translation>Save All</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>&amp;Yes</translation>
        </message>
        <message>
            <source>Yes to &amp;All</source>
            <translation>Yes to &amp;All</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>&amp;No</translation>
        </message>
        <message>
            <source>N&amp;o to All</source>
            <translation>N&amp;o to All</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Abort</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Ignore</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Discard</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>Restore Defaults</translation>
        </message>
    </context>
    <context>
        <name>RegisterImport</name>
        <message>
            <source>Den angivna databasen är inte en Horvo-databas: %1 saknas.
Inga data har importerats.</source>
            <translation>The entered database is not a Horvo database: %1 is missing.
No data has been imported.</translation>
        </message>
        <message>
            <source>Följande uppdragsgivare hoppas över, eftersom namnet innehåller ";;":</source>
            <translation>The following clients are skipped because their names contain ";;":</translation>
        </message>
        <message>
            <source>Följande arbetsuppgifter hoppas över, eftersom namnet innehåller ";;":</source>
            <translation>The following tasks are skipped because their names contain ";;":</translation>
        </message>
    </context>
    <context>
        <name>RemoteClient</name>
        <message>
            <source>Okänt kommando: %1</source>
            <translation>Unknown command: %1</translation>
        </message>
        <message>
            <source>Horvo kan inte nås: det finns ingen D-Bus-session (%1).</source>
            <translation>Horvo cannot be reached: there is no D-Bus session (%1).</translation>
        </message>
        <message>
            <source>Horvo är inte startat.</source>
            <translation>Horvo is not running.</translation>
        </message>
        <message>
            <source>Horvo svarade inte: %1</source>
            <translation>Horvo did not answer: %1</translation>
        </message>
    </context>
    <context>
        <name>SafeFile</name>
        <message>
            <source>Filens rättigheter kunde inte läsas.</source>
            <translation>The file's permissions could not be read.</translation>
        </message>
        <message>
            <source>ägaren %1 (filen ägs nu av %2)</source>
            <translation>owner %1 (the file is now owned by %2)</translation>
        </message>
        <message>
            <source>gruppen %1 (gruppens rättigheter togs bort)</source>
            <translation>group %1 (the group's permissions were removed)</translation>
        </message>
        <message>
            <source>rättigheterna %1</source>
            <translation>permissions %1</translation>
        </message>
    </context>
    <context>
        <name>SqliteTools</name>
        <message>
            <source>Den reparerade kopian kunde inte skapas: %1</source>
            <translation>The repaired copy could not be made: %1</translation>
        </message>
        <message>
            <source>Databasen kunde inte läsas: %1</source>
            <translation>The database could not be read: %1</translation>
        </message>
        <message>
            <source>Tabellen %1 kunde inte återskapas: %2</source>
            <translation>The table %1 could not be rebuilt: %2</translation>
        </message>
        <message>
            <source>Den reparerade kopian är inte felfri.</source>
            <translation>The repaired copy is not free of faults.</translation>
        </message>
        <message>
            <source>Databasen kunde inte bytas ut mot den reparerade kopian.</source>
            <translation>The database could not be replaced by the repaired copy.</translation>
        </message>
        <message>
            <source>Verktyget fungerar bara för en databasfil.</source>
            <translation>This tool works on a database file only.</translation>
        </message>
        <message>
            <source>Databasen kunde inte repareras.</source>
            <translation>The database could not be repaired.</translation>
        </message>
        <message>
            <source>Programmet sqlite3 saknas (paketet sqlite3). Det behövs för att reparera databasen.</source>
            <translation>The program sqlite3 is missing (package sqlite3). It is needed to repair the database.</translation>
        </message>
        <message>
            <source>En del av Horvo (horvo-pages.so) saknas i programmappen. Installera Horvo igen.</source>
            <translation>A part of Horvo (horvo-pages.so) is missing from the program folder. Install Horvo again.</translation>
        </message>
        <message>
            <source>Den reparerade kopian kunde inte skapas i mappen %1.</source>
            <translation>The repaired copy could not be created in the folder %1.</translation>
        </message>
        <message>
            <source>Den skadade filen kunde inte sparas undan bredvid databasen; ingenting har ändrats.</source>
            <translation>The damaged file could not be kept beside the database; nothing was changed.</translation>
        </message>
    </context>
    <context>
        <name>StringTable</name>
        <message>
            <source>Hjälp om pausade perioder</source>
            <translation>Help about paused periods</translation>
        </message>
        <message>
            <source>Fönstret med pausade perioder visar en sammanställning över alla pausade perioder för den valda användaren. Alla uppdragsgivare och projekt visas.
För att se pausade perioder för andra användare, byt användare i Horvos huvudfönster.

</source>
            <translation>The window with paused periods is showing all paused periods for the chosen user. All clients and tasks are showed.
To show paused periods for another user, change the user in Horvos main window.

</translation>
        </message>
        <message>
            <source>Du kan hoppa direkt till en pausad period genom att trycka [ctrl] + nummer när cursorn befinner sig i fönstret med pausade perioder. Nummer är det nummer som den pausade perioden har i fönstret med pausade perioder.

Det är inte möjligt att hoppa till en pausad period om du har något projekt aktivt.</source>
            <translation>You can jump directly to a paused period by pressing [ctrl] + number when in the window with paused periods. Number is the number assigned to the paused period in the windows with paused periods.

It is not possible to jump to a paused period if you currently have an active task.</translation>
        </message>
        <message>
            <source>Följande arbetsuppgifter kommer att ändras:</source>
            <translation>The following tasks will be changed:</translation>
        </message>
        <message>
            <source>Följande uppdragsgivare kommer att läggas till:</source>
            <translation>The following clients will be added:</translation>
        </message>
        <message>
            <source>Följande uppdragsgivare kommer att ändras:</source>
            <translation>The following clients will be changed:</translation>
        </message>
        <message>
            <source>Pausad period %s</source>
            <translation>Paused period %s</translation>
        </message>
        <message>
            <source>Det finns inga pausade perioder.</source>
            <translation>There are no paused periods.</translation>
        </message>
        <message>
            <source>Kunde inte ansluta till den angivna databasen.
Kontrollera att sökvägen till databasen är korrekt och försök igen.</source>
            <translation>Could not connect to the entered database.
Make sure that the path to the database is correct and try again.</translation>
        </message>
        <message>
            <source>Vill du fortsätta?</source>
            <translation>Do you want to continue?</translation>
        </message>
        <message>
            <source> till </source>
            <translation> to </translation>
        </message>
        <message>
            <source>Den angivna databasen är samma som används av horvo.
Ange en annan databas och försök igen.</source>
            <translation>The entered database is the same as the one in use by Horvo.
Enter another database and try again.</translation>
        </message>
        <message>
            <source>Följande arbetsuppgifter kommer att läggas till:</source>
            <translation>The following tasks will be added:</translation>
        </message>
        <message>
            <source>Nr</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Namn</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Pris/h</source>
            <translation>Price/h</translation>
        </message>
        <message>
            <source>Tid in</source>
            <translation>Time start</translation>
        </message>
        <message>
            <source>Tid ut</source>
            <translation>Time stop</translation>
        </message>
        <message>
            <source>Arbetad tid</source>
            <translation>Worked time</translation>
        </message>
        <message>
            <source>Pausad tid</source>
            <translation>Paused time</translation>
        </message>
        <message>
            <source>Uppdragsgivare</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Arbetsuppgift</source>
            <translation>Task</translation>
        </message>
        <message>
            <source>Arvode</source>
            <translation>Fee</translation>
        </message>
        <message>
            <source>Anteckning</source>
            <translation>Annotation</translation>
        </message>
        <message>
            <source>Datum</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Användare</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Stoppa pågående tidsperiod</source>
            <translation>Stop current period</translation>
        </message>
        <message>
            <source>Pausa pågående tidsperiod</source>
            <translation>Pause current period</translation>
        </message>
        <message>
            <source>Starta pågående tidsperiod</source>
            <translation>Unpause current period</translation>
        </message>
        <message>
            <source>%s arbetar med %s   (%s)</source>
            <translation>%s working with %s   (%s)</translation>
        </message>
        <message>
            <source>Status: Aktiv</source>
            <translation>Status: Active</translation>
        </message>
        <message>
            <source>Status: Inaktiv</source>
            <translation>Status: Inactive</translation>
        </message>
        <message>
            <source>Status: Pausad</source>
            <translation>Status: Paused</translation>
        </message>
        <message>
            <source>(Ingen vald)</source>
            <translation>(None chosen)</translation>
        </message>
        <message>
            <source>(Ingen)</source>
            <translation>(None)</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>Global</translation>
        </message>
        <message>
            <source>Ange ett namn för uppdragsgivaren.</source>
            <translation>Enter a valid name for this client</translation>
        </message>
        <message>
            <source>Ingen uppdragsgivare är vald. Klicka på en uppdragsgivare för att välja den.</source>
            <translation>No client is selected. Click a client to select it.</translation>
        </message>
        <message>
            <source>Uppdragsgivaren togs bort</source>
            <translation>The client were deleted</translation>
        </message>
        <message>
            <source>Databasen måste uppdateras. Klicka OK för att fortsätta</source>
            <translation>The database must be updated. Click OK to continue.</translation>
        </message>
        <message>
            <source>Uppdateringen av databasen misslyckades.
Kontrollera att ingen annan är ansluten till databasen och starta sedan om Horvo
Horvo kommer inte att fungera korrekt förren databasen är uppdaterad</source>
            <translation>The database update failed
Make sure no one is connected to the database and then re-start Horvo.
Horvo will not work correctly until the database is updated.</translation>
        </message>
        <message>
            <source>Lösenordet och verifieringen stämmer inte överrens.
Korrigera innan du sparar igen.</source>
            <translation>The password does not match the verification.
Correct before saving again.</translation>
        </message>
        <message>
            <source>Lösenordet var inte korrekt.
Den begärda operationen utfördes inte.</source>
            <translation>Password not correct.
Requested operation not performed.</translation>
        </message>
        <message>
            <source>Du har ett eller flera pausade projekt.
Tidsperioderna kommer inte att påverkas genom att Horvo avslutas.
Vill du avsluta Horvo?</source>
            <translation>You have one or more paused tasks.
Running or paused tasks will not be affected by closing Horvo.
 Close Horvo?</translation>
        </message>
        <message>
            <source>Användaren kunde inte tas bort.
Välj en annan användare som standardanvändare i Horvo.
Starta sedan om Horvo och försök ta bort användaren igen.</source>
            <translation>The user could not be deleted.
Select another user as the default user in Horvo.
Then restart Horvo and try to delete the user again.</translation>
        </message>
        <message>
            <source>&amp;Mer &gt;&gt;&gt;</source>
            <translation>Mor&amp;e &gt;&gt;&gt;</translation>
        </message>
        <message>
            <source>&lt;&lt;&lt; &amp;Mindre</source>
            <translation>&lt;&lt;&lt; L&amp;ess</translation>
        </message>
        <message>
            <source>Starta ny tidsperiod</source>
            <translation>Start new period</translation>
        </message>
        <message>
            <source>Verifiera</source>
            <translation>Verify</translation>
        </message>
        <message>
            <source>Vill du ändra information om denna användare?</source>
            <translation>Do you wish to change information about this user ?</translation>
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna användare och all information om den?
Du kommer inte att kunna ångra.</source>
            <translation>Are you sure you want to remove this user and all information about it?
You will not be able to undo.</translation>
        </message>
        <message>
            <source>Om du väljer "Ja" nu så kommer användaren att tas bort permanent.
Vill du fortsätta?</source>
            <translation>If choosing "Yes" now, the user will be deleted permanently.
Do you wish to continue?</translation>
        </message>
        <message>
            <source>Vill du ändra information om denna uppdragsgivare?
Inga tidsperioder med denna uppdragsgivaren får vara aktiva eller pausede 
om informationen om denna uppdragsgivare ska ändras.
Vill du fortsätta ?</source>
            <translation>Do you want to change this clients information?
No time periods with this client can be paused or active 
if you want to change this information
Do you want to continue?</translation>
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna uppdragsgivare och all information om den?
Du kommer inte att kunna ångra.</source>
            <translation>Are you sure you would like to delete this client and all information regarding it?
You will not be able to undo.</translation>
        </message>
        <message>
            <source>Om du väljer "Ja" nu så kommer uppdragsgivaren att tas bort permanent.
Vill du fortsätta?</source>
            <translation>If you click "Yes" now, the client will be deleted permanently.
Do you wish to proceed?</translation>
        </message>
        <message>
            <source>Vill du ändra information om denna arbetsuppgift?</source>
            <translation>Would you like to change this tasks information?</translation>
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna arbetsuppgift och all information om den?
Du kommer inte att kunna ångra.</source>
            <translation>Are you sure you want to remove this task and all information about it?
You will not be able to undo.</translation>
        </message>
        <message>
            <source>Om du väljer "Ja" nu så kommer arbetsuppgiften att tas bort permanent.
Vill du fortsätta?</source>
            <translation>If choosing "Yes" now, the task will be deleted permanently.
Do you wish to continue?</translation>
        </message>
        <message>
            <source>Ange ett giltigt nummer för uppdragsgivaren.</source>
            <translation>Enter a valid numbert for this client.</translation>
        </message>
        <message>
            <source>Ange en debiteringstyp för uppdragsgivaren.</source>
            <translation>Enter a fee type for this client.</translation>
        </message>
        <message>
            <source>Ange ett namn för arbetsuppgiften.</source>
            <translation>Enter a name for this task</translation>
        </message>
        <message>
            <source>Ingen arbetsuppgift är vald. Klicka på en arbetsuppgift för att välja den.</source>
            <translation>No task has been chosen. Klick on a task to select it.</translation>
        </message>
        <message>
            <source>Arbetsuppgiften togs bort</source>
            <translation>The task was deleted</translation>
        </message>
        <message>
            <source>Den angivna filen finns inte.</source>
            <translation>The entered file does not exists.</translation>
        </message>
        <message>
            <source>Du måste starta om programmet för att ändringarna ska ske.</source>
            <translation>Horvo must be restarted for the changes to take place.</translation>
        </message>
        <message>
            <source>Horvo är redan startat!</source>
            <translation>Horvo is already started!</translation>
        </message>
        <message>
            <source>Det gick inte att ansluta till databasen.
Det kan vara antingen ett nätverks- eller disk-problem.
Starta om Horvo och försök igen</source>
            <translation>Could not connect to the database.
It could be either a disk or network error.
Restart Horvo and try again.</translation>
        </message>
        <message>
            <source>Kunde inte ansluta till databasen.
Kontrollera att sökvägen till databasen är korrekt i databasinställningarna
Om sökvägen är korrekt så försök att reparera databasen i databasinställningarna</source>
            <translation>Could not connect to the database.
Make sure that the path to the database is correct in the settings window.
If the path is correct, try to repair the database in the settings window.</translation>
        </message>
        <message>
            <source>Kan inte uföra begärd operation eftersom ingen anslutning till databasen finns.</source>
            <translation>Could not perform the requested operation since there's no connection to the database.</translation>
        </message>
        <message>
            <source>Antingen användare, uppdragsgivare eller arbetsuppgift har blivit felaktigt
inställda eller inte inställda alls. Ändra uppgifterna och försök igen.</source>
            <translation>Either user, client or task has not been correctly set, change and try again.</translation>
        </message>
        <message>
            <source>Ange ett giltigt nummer för användaren.</source>
            <translation>Enter a valid number for the user.</translation>
        </message>
        <message>
            <source>Ange ett namn för användaren.</source>
            <translation>Enter a name for the user</translation>
        </message>
        <message>
            <source>Ingen användare är vald. Klicka på en användare för att välja den.</source>
            <translation>No user has been selected. Click on a user to select it.</translation>
        </message>
        <message>
            <source>Användaren togs bort</source>
            <translation>The user was deleted.</translation>
        </message>
        <message>
            <source>Ange ett giltigt värde</source>
            <translation>Enter a valid value.</translation>
        </message>
        <message>
            <source>Ange ett giltigt nummer för arbetsuppgiften.</source>
            <translation>Enter a valid number for the task.</translation>
        </message>
        <message>
            <source>&amp;Om...</source>
            <translation>A&amp;bout...</translation>
        </message>
    </context>
    <context>
        <name>Sync</name>
        <message>
            <source>Det finns inget att synkronisera.</source>
            <translation>There's nothing to synchronize</translation>
        </message>
        <message>
            <source>Post %1</source>
            <translation>Entry %1</translation>
        </message>
        <message>
            <source>In: %1</source>
            <translation>In: %1</translation>
        </message>
        <message>
            <source>Ut: %1</source>
            <translation>Out: %1</translation>
        </message>
        <message>
            <source>Hjälp om synkronisering.</source>
            <translation>Help about synchronize</translation>
        </message>
        <message>
            <source>Synkroniseringen är till för att man ska kunna använda horvo i flera databaser men ändå kunna sammanställa all information. 
Synkroniseringen kommer, beroende på dina val, att föra över sparade tidsperioder mellan databaserna.

Det finns tre olika sätt att föra över data:</source>
            <translation>The synchronization makes it possible to run horvo on several databases but still be able to compile the information.
The synchronization will, depending on your settings, transfer saved time periods between the databases.

There are three different ways to transfer data:</translation>
        </message>
        <message>
            <source>Importera data från annan databas.</source>
            <translation>Import data from other database</translation>
        </message>
        <message>
            <source>Använd denna funktionen för att kopiera data från den andra angivna databasen till databasen som används på denna datorn.</source>
            <translation>Use this function to copy data from the other database to the database in use on this computer.</translation>
        </message>
        <message>
            <source>Synkronisera databaserna.</source>
            <translation>Synchronize the databases</translation>
        </message>
        <message>
            <source>Använd denna funktionen för att både importera och exportera data från och till båda databaserna. När synkroniseringen är slutförd så kommer samma information att finnas i båda databaserna.</source>
            <translation>Use this function to both import and export data from and to both databases. When finished, both databases will contain the same information.</translation>
        </message>
        <message>
            <source>Exportera data till annan databas.</source>
            <translation>Export data to other database</translation>
        </message>
        <message>
            <source>Använd denna funktionen för att kopiera data från databasen som används på denna datorn till den angivna databasen.</source>
            <translation>Use this function to copy data from the database in use on this computer to the other database.</translation>
        </message>
        <message>
            <source>För att synkroniseringen ska fungera.</source>
            <translation>For the synchronization to work:</translation>
        </message>
        <message>
            <source>Synkroniseringsfunktionen kommer inte att överföra hela användare, uppdragsgivare eller arbetsuppgifter utan endast användarnas sparade tidsperioder. Det är därför viktigt att användarna, uppdragsgivarna och arbetsuppgifter redan finns i båda databaserna.
Eftersom synkroniseringen använder sig av användarnas, uppdragsgivarna och arbetsuppgifter nummer är det viktigt att även dessa stämmer överens innan synkroniseringen utförs.</source>
            <translation>The synchronization process will not transfer users, clients or tasks but only saved time periods. It is therefore important that the users, clients and tasks already exists in both databases.
Since the synchronization use the users, clients and tasks numbers as references, it is also important that the numbers match before the synchronization is started.</translation>
        </message>
        <message>
            <source>(Alla)</source>
            <translation>(All)</translation>
        </message>
        <message>
            <source>Eftersom detta är första gången som synkroniseringen körs så rekommenderas det att ni läser igenom hjälpen innan ni fortsätter.
När detta meddelandet stängts, klicka på knappen Hjälp i synkroniseringsfönstret.
Detta meddelandet kommer inte att visas igen.</source>
            <translation>Since this is the first time you run the synchronization, it's recommended that you read the help before continuing.
After this message has closed, click on the Help button.
This message will not be shown again.</translation>
        </message>
        <message>
            <source>Den angivna databasen är samma som används av horvo.
Det går inte att synkronisera en databas med sig själv.
Ange en annan databas och försök igen.</source>
            <translation>The entered database is the same as the one in use.
The database can't synchronize with itself.
Enter another database and try again.</translation>
        </message>
        <message>
            <source>Ett oväntat fel uppstod.
Använd hjälp-knappen för att lokalisera det.</source>
            <translation>An unexpected error occurred.
Use the help button to locate it.</translation>
        </message>
        <message>
            <source>Följande användare har ingen tabell för tidsperioder i databasen %1:
%2

</source>
            <translation>The following users have no table of time periods in the database %1:
%2

</translation>
        </message>
        <message>
            <source>Lägg till användarna i den databasen och försök igen.
Ingenting har synkroniserats.</source>
            <translation>Add the users to that database and try again.
Nothing has been synchronized.</translation>
        </message>
        <message>
            <source>Ingenting har lagts till i någon av databaserna.</source>
            <translation>Nothing was added to either database.</translation>
        </message>
        <message>
            <source>Vill du fortsätta med synkroniseringen?</source>
            <translation>Do you wish to continue?</translation>
        </message>
        <message>
            <source>Tidsperioderna har lagts till i %1 men inte i %2.</source>
            <translation>The periods were added to %1 but not to %2.</translation>
        </message>
        <message>
            <source>Synkroniseringen genomfördes utan fel.</source>
            <translation>No errors encountered.</translation>
        </message>
        <message>
            <source>Tidsperioderna för användare %1 i %2 saknar kolumnen %3. Öppna den databasen i Horvo en gång så att den uppdateras, och försök igen.</source>
            <translation>The periods of user %1 in %2 have no column %3. Open that database in Horvo once so that it is brought up to date, and try again.</translation>
        </message>
        <message>
            <source>Läser tidsperioderna: %1 i %2, %3 i %4</source>
            <translation>Reading the periods: %1 in %2, %3 in %4</translation>
        </message>
    </context>
    <context>
        <name>TDatabase</name>
        <message>
            <source>Ingen databas är angiven.</source>
            <translation>No database has been entered.</translation>
        </message>
        <message>
            <source>%1 är en mapp och inte en Horvo-databas.</source>
            <translation>%1 is a folder, not a Horvo database.</translation>
        </message>
        <message>
            <source>Databasen %1 finns inte.</source>
            <translation>The database %1 does not exist.</translation>
        </message>
        <message>
            <source>Databasen %1 kan inte läsas: %2</source>
            <translation>The database %1 cannot be read: %2</translation>
        </message>
        <message>
            <source>%1 är en Access-databas. Den måste konverteras till en Horvo-databas innan Horvo kan använda den.</source>
            <translation>%1 is an Access database. It must be converted to a Horvo database before Horvo can use it.</translation>
        </message>
        <message>
            <source>%1 är inte en Horvo-databas.</source>
            <translation>%1 is not a Horvo database.</translation>
        </message>
        <message>
            <source>Databasen %1 kan inte öppnas: %2</source>
            <translation>The database %1 cannot be opened: %2</translation>
        </message>
        <message>
            <source>%1 är inte en Horvo-databas, eller så är den skadad.</source>
            <translation>%1 is not a Horvo database, or it is damaged.</translation>
        </message>
        <message>
            <source>%1 är ingen giltig serveradress.</source>
            <translation>%1 is not a valid server address.</translation>
        </message>
        <message>
            <source>Drivrutinen för PostgreSQL saknas.</source>
            <translation>The PostgreSQL driver is missing.</translation>
        </message>
        <message>
            <source>Det finns ingen anslutning till databasen.</source>
            <translation>There is no connection to the database.</translation>
        </message>
        <message>
            <source>Databasen används just nu av någon annan och kunde inte ändras. Försök igen om en stund.</source>
            <translation>The database is in use by someone else right now and could not be changed. Try again in a moment.</translation>
        </message>
        <message>
            <source>Parametern %1 har inget värde.
%2</source>
            <translation>The parameter %1 has no value.
%2</translation>
        </message>
        <message>
            <source>Frågan är inte öppen.</source>
            <translation>The query is not open.</translation>
        </message>
        <message>
            <source>%1 finns redan.</source>
            <translation>%1 already exists.</translation>
        </message>
        <message>
            <source>Databasen %1 kunde inte skapas: %2</source>
            <translation>The database %1 could not be created: %2</translation>
        </message>
        <message>
            <source>Databasen %1 saknar Horvos tabeller (Users, Uppdragsgivare, Arbetsuppgifter och Prislista). De måste skapas innan Horvo kan använda databasen.</source>
            <translation>The database %1 lacks Horvo's tables (Users, Uppdragsgivare, Arbetsuppgifter and Prislista). They must be created before Horvo can use the database.</translation>
        </message>
        <message>
            <source>Databasservern %1 godtog inte användarnamnet eller lösenordet (användare %2).
(%3)</source>
            <translation>The database server %1 did not accept the user name or password (user %2).
(%3)</translation>
        </message>
        <message>
            <source>Databasen %1 finns inte på databasservern %2.
(%3)</source>
            <translation>The database %1 does not exist on the database server %2.
(%3)</translation>
        </message>
        <message>
            <source>Databasservern %1 kan inte nås. Kontrollera adressen och att servern är igång och tar emot anslutningar.
(%2)</source>
            <translation>The database server %1 cannot be reached. Check the address and that the server is running and accepts connections.
(%2)</translation>
        </message>
        <message>
            <source>En transaktion pågår redan på anslutningen.</source>
            <translation>A transaction is already in progress on the connection.</translation>
        </message>
        <message>
            <source>Ingen transaktion pågår på anslutningen.</source>
            <translation>No transaction is in progress on the connection.</translation>
        </message>
        <message>
            <source>Ändringen avbröts och sparades inte.</source>
            <translation>The change was cancelled and not saved.</translation>
        </message>
        <message>
            <source>Anslutningen till databasservern bröts.</source>
            <translation>The connection to the database server was lost.</translation>
        </message>
        <message>
            <source>Adressen har inget lösenord; det hämtas då från filen ~/.pgpass (eller $PGPASSFILE), som bara användaren själv får kunna läsa.</source>
            <translation>The address has no password; it is then read from the file ~/.pgpass (or $PGPASSFILE), which only the user may be able to read.</translation>
        </message>
        <message>
            <source>%1 är en symbolisk länk. Databasen skapas inte genom en länk; länkens mål har inte rörts.</source>
            <translation>%1 is a symbolic link. A database is never created through a link; the link's target was not touched.</translation>
        </message>
    </context>
    <context>
        <name>TfrmAbout</name>
        <message>
            <source>Om Horvo</source>
            <translation>About Horvo</translation>
        </message>
        <message>
            <source>Fri programvara under GNU GPL, version 3 eller senare</source>
            <translation>Free software under the GNU GPL, version 3 or later</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmAway</name>
        <message>
            <source>&amp;Behåll tiden</source>
            <translation>&amp;Keep the time</translation>
        </message>
        <message>
            <source>Tiden räknas som arbetad tid</source>
            <translation>The time counts as worked time</translation>
        </message>
        <message>
            <source>Räkna tiden som &amp;paus</source>
            <translation>Count the time as a &amp;pause</translation>
        </message>
        <message>
            <source>Tiden läggs till tidsperiodens paus; tidsperioden fortsätter</source>
            <translation>The time is added to the period's pause; the period goes on</translation>
        </message>
        <message>
            <source>Tidsperioden sparas med den tiden som sluttid</source>
            <translation>The period is saved with that time as its end</translation>
        </message>
    </context>
    <context>
        <name>TfrmAwaySettings</name>
        <message>
            <source>Minuter utan aktivitet innan Horvo frågar</source>
            <translation>Minutes without activity before Horvo asks</translation>
        </message>
        <message>
            <source>Timmar som en tidsperiod får räkna innan den påpekas</source>
            <translation>Hours a period may count before it is pointed out</translation>
        </message>
        <message>
            <source>Frånvaro och glömda tidsperioder</source>
            <translation>Away time and forgotten periods</translation>
        </message>
        <message>
            <source>Fråga om tid utan &amp;aktivitet efter</source>
            <translation>Ask about time without &amp;activity after</translation>
        </message>
        <message>
            <source>När tangentbord och mus inte har använts så här länge, eller datorn har sovit, medan en tidsperiod räknar, frågar Horvo vad tiden ska räknas som</source>
            <translation>When keyboard and mouse have not been used this long, or the computer has been asleep, while a period is counting, Horvo asks what the time should count as</translation>
        </message>
        <message>
            <source> min</source>
            <translation> min</translation>
        </message>
        <message>
            <source>Påpeka tidsperioder som räknat &amp;längre än</source>
            <translation>Point out periods that have counted &amp;longer than</translation>
        </message>
        <message>
            <source>En tidsperiod som räknat längre än så, eller över midnatt, påpekas när huvudfönstret visas och när Horvo startar</source>
            <translation>A period that has counted longer than that, or past midnight, is pointed out when the main window is shown and when Horvo starts</translation>
        </message>
        <message>
            <source> h</source>
            <translation> h</translation>
        </message>
        <message>
            <source>eller över midnatt.</source>
            <translation>or past midnight.</translation>
        </message>
        <message>
            <source>Inställningarna kunde inte sparas.</source>
            <translation>The settings could not be saved.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>A&amp;vbryt</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TfrmCopyOldData</name>
        <message>
            <source>Kopiera gamla data</source>
            <translation>Copy old data</translation>
        </message>
        <message>
            <source>Välj användare som data ska kopieras från</source>
            <translation>Select user to copy data from</translation>
        </message>
        <message>
            <source>Välj fram till vilket datum som data ska kopieras</source>
            <translation>Select to which date to copy data.</translation>
        </message>
        <message>
            <source>Kopiera ut gamla data</source>
            <translation>Copy old data</translation>
        </message>
        <message>
            <source>Välj &amp;användare</source>
            <translation>Select &amp;user</translation>
        </message>
        <message>
            <source>&amp;Välj datum:</source>
            <translation>&amp;Select date</translation>
        </message>
        <message>
            <source>&amp;Kopiera...</source>
            <translation>C&amp;opy...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditCommissionear</name>
        <message>
            <source>Redigera uppdragsgivare</source>
            <translation>Edit Clients</translation>
        </message>
        <message>
            <source>Sparade uppdragsgivare</source>
            <translation>Saved clients</translation>
        </message>
        <message>
            <source>Uppdrgsgivarens nummer (obligatoriskt)</source>
            <translation>Client number (required)</translation>
        </message>
        <message>
            <source>Uppdrgsgivarens namn (obligatoriskt)</source>
            <translation>Client name (required)</translation>
        </message>
        <message>
            <source>Uppdrgsgivarens adress</source>
            <translation>Client address</translation>
        </message>
        <message>
            <source>Uppdrgsgivarens postadress</source>
            <translation>Client postal address</translation>
        </message>
        <message>
            <source>Kontaktperson</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>Uppdrgsgivarens telefonnummer</source>
            <translation>Client telephone number</translation>
        </message>
        <message>
            <source>Uppdrgsgivarens e-post</source>
            <translation>Client e-mail</translation>
        </message>
        <message>
            <source>Debiteringssätt:</source>
            <translation>Charge type:</translation>
        </message>
        <message>
            <source>Klicka här om uppdragsgivaren debiteras beroende på vilken användare som arbetar</source>
            <translation>Click here if the client should be chaged depending on the user working</translation>
        </message>
        <message>
            <source>Klicka här om uppdragsgivaren debiteras beroende på arbetsuppgift</source>
            <translation>Click here if the client should be chaged depending on the task</translation>
        </message>
        <message>
            <source>Ange kostnaden för arbetsuppgifter eller anställda här</source>
            <translation>Enter the fee for the task or user here</translation>
        </message>
        <message>
            <source>Spara</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Rensa alla ifyllda fält</source>
            <translation>Clear all fields</translation>
        </message>
        <message>
            <source>Ta bort vald uppdragsgivare</source>
            <translation>Delete client</translation>
        </message>
        <message>
            <source>Importera uppdragsgivare från en annan databas</source>
            <translation>Import clients from another database</translation>
        </message>
        <message>
            <source>Stäng detta fönster</source>
            <translation>Close this window</translation>
        </message>
        <message>
            <source>Sparade &amp;uppdragsgivare:</source>
            <translation>&amp;Saved clients:</translation>
        </message>
        <message>
            <source>&amp;Nr:</source>
            <translation>N&amp;o:</translation>
        </message>
        <message>
            <source>Na&amp;mn:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>A&amp;dress:</source>
            <translation>A&amp;ddress:</translation>
        </message>
        <message>
            <source>Pos&amp;tadress:</source>
            <translation>&amp;Postal address:</translation>
        </message>
        <message>
            <source>&amp;Kontakt:</source>
            <translation>Con&amp;tact:</translation>
        </message>
        <message>
            <source>Te&amp;lefonnummer:</source>
            <translation>Telep&amp;hone number:</translation>
        </message>
        <message>
            <source>e-p&amp;ost:</source>
            <translation>e-&amp;mail:</translation>
        </message>
        <message>
            <source>Timdebiterin&amp;g/användare</source>
            <translation>Fee per hour/&amp;user</translation>
        </message>
        <message>
            <source>Timdebitering/&amp;arbetsuppgift</source>
            <translation>&amp;Fee per hour/task</translation>
        </message>
        <message>
            <source>P&amp;rislista:</source>
            <translation>P&amp;ricelist:</translation>
        </message>
        <message>
            <source>S&amp;para</source>
            <translation>S&amp;ave</translation>
        </message>
        <message>
            <source>R&amp;ensa</source>
            <translation>C&amp;lear</translation>
        </message>
        <message>
            <source>Ta &amp;bort...</source>
            <translation>D&amp;elete...</translation>
        </message>
        <message>
            <source>&amp;Importera...</source>
            <translation>&amp;Import...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditEmployee</name>
        <message>
            <source>Redigera användare</source>
            <translation>Edit user</translation>
        </message>
        <message>
            <source>Sparade användare</source>
            <translation>Saved users</translation>
        </message>
        <message>
            <source>Användarens nummer (obligatoriskt)</source>
            <translation>Users number (required)</translation>
        </message>
        <message>
            <source>Användarens förnamn (obligatoriskt)</source>
            <translation>Users name (required)</translation>
        </message>
        <message>
            <source>Användarens efternamn</source>
            <translation>Users surname</translation>
        </message>
        <message>
            <source>Användarens lösenord (valfritt)</source>
            <translation>Users password (optional)</translation>
        </message>
        <message>
            <source>Verifiera lösenordet genom att skriva det igen</source>
            <translation>Verify password by typing it again</translation>
        </message>
        <message>
            <source>Spara</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Rensa ifyllda fält</source>
            <translation>Clear all fields</translation>
        </message>
        <message>
            <source>Ta bort vald användare</source>
            <translation>Delete selected user</translation>
        </message>
        <message>
            <source>Stäng</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Sparade &amp;användare:</source>
            <translation>S&amp;aved users:</translation>
        </message>
        <message>
            <source>&amp;Nr:</source>
            <translation>N&amp;o:</translation>
        </message>
        <message>
            <source>&amp;Förnamn:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Efternamn:</source>
            <translation>S&amp;urname:</translation>
        </message>
        <message>
            <source>&amp;Lösenord:</source>
            <translation>&amp;Password:</translation>
        </message>
        <message>
            <source>&amp;Verifiera lösenord:</source>
            <translation>&amp;Verify password</translation>
        </message>
        <message>
            <source>S&amp;para</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>&amp;Rensa</source>
            <translation>C&amp;lear</translation>
        </message>
        <message>
            <source>&amp;Ta bort...</source>
            <translation>&amp;Delete...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditProjects</name>
        <message>
            <source>Redigera arbetsuppgifter</source>
            <translation>Edit tasks</translation>
        </message>
        <message>
            <source>Sparade arbetsuppgifter</source>
            <translation>Saved tasks</translation>
        </message>
        <message>
            <source>Arbetsuppgiftens nummer (obligatoriskt)</source>
            <translation>Number of the task (required)</translation>
        </message>
        <message>
            <source>Arbetsuppgiftens namn (obligatoriskt)</source>
            <translation>Name of the task (required)</translation>
        </message>
        <message>
            <source>Arbetsuppgiftens pris</source>
            <translation>Price of the task</translation>
        </message>
        <message>
            <source>Visa denna arbetsuppgiften globalt eller enbart med en uppdragsgivare</source>
            <translation>Show this task globally or only with a specific client.</translation>
        </message>
        <message>
            <source>Spara</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Rensa ifyllda fält</source>
            <translation>Clear all fields</translation>
        </message>
        <message>
            <source>Ta bort vald arbetsuppgift</source>
            <translation>Delete chosen task</translation>
        </message>
        <message>
            <source>Importera arbetsuppgifter från en annan databas</source>
            <translation>Import tasks from another database</translation>
        </message>
        <message>
            <source>Stäng</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Sparade &amp;arbetsuppgifter:</source>
            <translation>Saved &amp;tasks:</translation>
        </message>
        <message>
            <source>N&amp;r:</source>
            <translation>N&amp;o:</translation>
        </message>
        <message>
            <source>&amp;Namn:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>S&amp;tandardpris:</source>
            <translation>Default &amp;price:</translation>
        </message>
        <message>
            <source>S&amp;ynlighet:</source>
            <translation>&amp;Visibility</translation>
        </message>
        <message>
            <source>S&amp;para</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>R&amp;ensa</source>
            <translation>C&amp;lear</translation>
        </message>
        <message>
            <source>Ta &amp;bort...</source>
            <translation>&amp;Delete...</translation>
        </message>
        <message>
            <source>&amp;Importera...</source>
            <translation>&amp;Import...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmImportData</name>
        <message>
            <source>Importera data</source>
            <translation>Import data</translation>
        </message>
        <message>
            <source>Bläddra efter databasen</source>
            <translation>Browse for the database</translation>
        </message>
        <message>
            <source>Endast nya data kommer att importeras, befintliga kommer inte att skrivas över.</source>
            <translation>Only new data will be imported, existing will not be overwritten</translation>
        </message>
        <message>
            <source>Avbryt utan att ändra några data</source>
            <translation>Cancel without changing data</translation>
        </message>
        <message>
            <source>Utför operationen</source>
            <translation>Perform the operation</translation>
        </message>
        <message>
            <source>Ange &amp;sökvägen till databasen där data ska hämtas från.</source>
            <translation>&amp;Enter the path to the database where the data should be collected from.</translation>
        </message>
        <message>
            <source>&amp;Bläddra...</source>
            <translation>&amp;Browse...</translation>
        </message>
        <message>
            <source>&amp;Importera bara nya, ändra inte befintliga.</source>
            <translation>&amp;Only import new, do not change existing.</translation>
        </message>
        <message>
            <source>&amp;Avbryt</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Verkställ...</source>
            <translation>&amp;Apply...</translation>
        </message>
    </context>
    <context>
        <name>TfrmKorrigera</name>
        <message>
            <source>Korrigera</source>
            <translation>correct</translation>
        </message>
        <message>
            <source>Lista över utvalda tidsperioder</source>
            <translation>Selection list</translation>
        </message>
        <message>
            <source>Ange vilken användares tidsperioder som ska visas</source>
            <translation>Enter the user for which the selection should be made</translation>
        </message>
        <message>
            <source>Ange för vilket datum urvalet ska göras</source>
            <translation>Enter the date for which the selection should be made</translation>
        </message>
        <message>
            <source>Vald tidsperiods startdatum</source>
            <translation>Chosen periods start date</translation>
        </message>
        <message>
            <source>Vald tidsperiods starttid</source>
            <translation>Chosen periods start time</translation>
        </message>
        <message>
            <source>Vald tidsperiods slutdatum</source>
            <translation>Chosen periods end date</translation>
        </message>
        <message>
            <source>Vald tidsperiods sluttid</source>
            <translation>Chosen periods end time</translation>
        </message>
        <message>
            <source>Vald tidsperiods kostnad per timme</source>
            <translation>Chosen periods charge per hour</translation>
        </message>
        <message>
            <source>Vald tidsperiods uppdragsgivare</source>
            <translation>Chosen client for the period</translation>
        </message>
        <message>
            <source>Vald tidsperiods arbetsuppgift</source>
            <translation>Chosen periods task</translation>
        </message>
        <message>
            <source>Vald tidsperiods anteckning</source>
            <translation>Chosen periods annotation</translation>
        </message>
        <message>
            <source>Rensa fält</source>
            <translation>Clear fields</translation>
        </message>
        <message>
            <source>Spara vald tidsperiod</source>
            <translation>Save chosen period</translation>
        </message>
        <message>
            <source>Ta bort vald tidsperiod</source>
            <translation>Delete period</translation>
        </message>
        <message>
            <source>Du måste välja en arbetsuppgift.</source>
            <translation>You must choose a task</translation>
        </message>
        <message>
            <source>Välj en tidsperiod att korrigera innan du sparar.</source>
            <translation>Choose a time period before saving</translation>
        </message>
        <message>
            <source>Är du säker på att du vill ändra dessa uppgifter ?</source>
            <translation>Are you sure you want to change this information?</translation>
        </message>
        <message>
            <source>Data blev ändrad</source>
            <translation>Data changed</translation>
        </message>
        <message>
            <source>Välj en tidsperiod att ta bort först.</source>
            <translation>Choose a period to delete first.</translation>
        </message>
        <message>
            <source>Är du säker på att du vill ta bort denna tidsperioden permanent ?</source>
            <translation>Are you sure you want to remove this time period permanently?</translation>
        </message>
        <message>
            <source>Tidsperiodens stopp ligger före dess start.
Ändra start eller stopp och försök igen.</source>
            <translation>The period's stop is before its start.
Change the start or the stop and try again.</translation>
        </message>
        <message>
            <source>Den pausade tiden är längre än tidsperioden.
Ändra den pausade tiden och försök igen.</source>
            <translation>The paused time is longer than the period.
Change the paused time and try again.</translation>
        </message>
        <message>
            <source>&amp;Utvalda tidsperioder:</source>
            <translation>Selected &amp;periods:</translation>
        </message>
        <message>
            <source>An&amp;vändare:</source>
            <comment>whose periods are listed</comment>
            <translation>U&amp;sers:</translation>
        </message>
        <message>
            <source>Datu&amp;m:</source>
            <translation>Dat&amp;e:</translation>
        </message>
        <message>
            <source>S&amp;tart:</source>
            <translation>Sta&amp;rt:</translation>
        </message>
        <message>
            <source>k&amp;l.</source>
            <translation>a&amp;t</translation>
        </message>
        <message>
            <source>Starttid</source>
            <translation>Start time</translation>
        </message>
        <message>
            <source>St&amp;op:</source>
            <translation>St&amp;op:</translation>
        </message>
        <message>
            <source>&amp;kl.</source>
            <translation>&amp;at</translation>
        </message>
        <message>
            <source>Stopptid</source>
            <translation>Stop time</translation>
        </message>
        <message>
            <source>Pausa&amp;d tid:</source>
            <translation>Paused ti&amp;me:</translation>
        </message>
        <message>
            <source>SEK/&amp;h</source>
            <translation>USD/&amp;h</translation>
        </message>
        <message>
            <source>A&amp;nvändare:</source>
            <translation>&amp;User:</translation>
        </message>
        <message>
            <source>U&amp;ppdragsgivare:</source>
            <translation>Cl&amp;ient:</translation>
        </message>
        <message>
            <source>&amp;Arbetsuppgift:</source>
            <translation>Tas&amp;k:</translation>
        </message>
        <message>
            <source>Ante&amp;ckning:</source>
            <translation>A&amp;nnotation:</translation>
        </message>
        <message>
            <source>R&amp;ensa</source>
            <translation>C&amp;lear</translation>
        </message>
        <message>
            <source>Spa&amp;ra...</source>
            <translation>Sa&amp;ve...</translation>
        </message>
        <message>
            <source>Ta &amp;bort...</source>
            <translation>&amp;Delete...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>Status: Inaktiv</source>
            <translation>Status: Inactive</translation>
        </message>
        <message>
            <source>(Ingen)</source>
            <translation>(none)</translation>
        </message>
        <message>
            <source>Nuvarande användare</source>
            <translation>Current user</translation>
        </message>
        <message>
            <source>Uppdragsgivare (Snabbval Alt+1)</source>
            <translation>Clients (Hotkey Alt+1)</translation>
        </message>
        <message>
            <source>Arbetsuppgifter (Snabbval Alt+2)</source>
            <translation>Tasks (Hotkey Alt+2)</translation>
        </message>
        <message>
            <source>Anteckningar om nuvarand tidsperiod (Snabbval Alt+3)</source>
            <translation>Annotations about the current period (Hotkey Alt+3)</translation>
        </message>
        <message>
            <source>&amp;Mer &gt;&gt;&gt;</source>
            <translation>Mor&amp;e &gt;&gt;&gt;</translation>
        </message>
        <message>
            <source>Visa/Dölj inställningar</source>
            <translation>Show/hide settings</translation>
        </message>
        <message>
            <source>Tidsperioder. Högerklicka på objekt för att välja färg</source>
            <translation>Periods. Rightclick objects to set color.</translation>
        </message>
        <message>
            <source>Tid nuvarande uppgift:</source>
            <translation>Time current period:</translation>
        </message>
        <message>
            <source>Tid totalt idag:</source>
            <translation>Time total today:</translation>
        </message>
        <message>
            <source>Minimera Horvo</source>
            <translation>Minimize Horvo</translation>
        </message>
        <message>
            <source>Avsluta Horvo</source>
            <translation>Exit Horvo</translation>
        </message>
        <message>
            <source>&amp;Användare:</source>
            <translation>&amp;Users:</translation>
        </message>
        <message>
            <source>Standardanvändare</source>
            <translation>Default user</translation>
        </message>
        <message>
            <source>S&amp;tarta automatiskt </source>
            <translation>S&amp;tart automatically </translation>
        </message>
        <message>
            <source>Startar automatiskt med windows</source>
            <translation>Start automatically with Windows</translation>
        </message>
        <message>
            <source>Sta&amp;ndardvärden vid start:</source>
            <translation>Default &amp;values</translation>
        </message>
        <message>
            <source>När programmet startas så är dessa värden förinställda</source>
            <translation>Default settings when starting the application</translation>
        </message>
        <message>
            <source>Standarduppdragsgivare</source>
            <translation>Default client</translation>
        </message>
        <message>
            <source>Standradarbetsuppgifter</source>
            <translation>Default task</translation>
        </message>
        <message>
            <source>&amp;Visa tips</source>
            <translation>&amp;Show hints</translation>
        </message>
        <message>
            <source>Aktivera eller avaktivera tips när pekaren hålls över kontroller</source>
            <translation>Show or hide hints</translation>
        </message>
        <message>
            <source>Snabbva&amp;l:</source>
            <translation>Hotke&amp;y:</translation>
        </message>
        <message>
            <source>Använd denna funktionstangent för att maximera/minimera Horvo</source>
            <translation>Use this function key to maximize/minimize Horvo</translation>
        </message>
        <message>
            <source>&amp;Inställningar</source>
            <translation>Settin&amp;gs</translation>
        </message>
        <message>
            <source>Klicka för att visa inställningar</source>
            <translation>Click to show settings</translation>
        </message>
        <message>
            <source>&amp;Användare...</source>
            <translation>&amp;Users...</translation>
        </message>
        <message>
            <source>Redigera användare</source>
            <translation>Edit users</translation>
        </message>
        <message>
            <source>A&amp;rbetsuppgifter...</source>
            <translation>T&amp;asks...</translation>
        </message>
        <message>
            <source>Redigera arbetsuppgifter</source>
            <translation>Edit tasks</translation>
        </message>
        <message>
            <source>&amp;Uppdragsgivare...</source>
            <translation>&amp;Client...</translation>
        </message>
        <message>
            <source>Redigera uppdragsgivare</source>
            <translation>Edit clients</translation>
        </message>
        <message>
            <source>&amp;Databas...</source>
            <translation>&amp;Database...</translation>
        </message>
        <message>
            <source>Inställningar och databasverktyg</source>
            <translation>Settings and databse tools</translation>
        </message>
        <message>
            <source>&amp;Korrigera...</source>
            <translation>C&amp;orrect...</translation>
        </message>
        <message>
            <source>Ändra sparade tidsperioder</source>
            <translation>Change saved periods</translation>
        </message>
        <message>
            <source>&amp;Rapporter...</source>
            <translation>&amp;Reports...</translation>
        </message>
        <message>
            <source>Skriv ut rapporter</source>
            <translation>Print reports</translation>
        </message>
        <message>
            <source>Visa eller dölj statusfönstret</source>
            <translation>Show or hide the status window</translation>
        </message>
        <message>
            <source>Om Horvo</source>
            <translation>About Horvo</translation>
        </message>
        <message>
            <source>A&amp;vsluta</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;Kassera tidsperioden...</source>
            <translation>&amp;Discard the period...</translation>
        </message>
        <message>
            <source>Startar automatiskt när du loggar in</source>
            <translation>Start automatically when you log in</translation>
        </message>
        <message>
            <source>Ar&amp;betsuppgifter...</source>
            <translation>T&amp;asks...</translation>
        </message>
        <message>
            <source>Uppdragsgivare</source>
            <translation>Clients</translation>
        </message>
        <message>
            <source>Arbetsuppgifter</source>
            <translation>Tasks</translation>
        </message>
        <message>
            <source>Uppdragsgivare vid start</source>
            <translation>Client at start</translation>
        </message>
        <message>
            <source>Arbetsuppgift vid start</source>
            <translation>Task at start</translation>
        </message>
        <message>
            <source>S&amp;tatus</source>
            <translation>S&amp;tatus</translation>
        </message>
        <message>
            <source>S&amp;ynkronisera...</source>
            <translation>S&amp;ynchronize...</translation>
        </message>
        <message>
            <source>&amp;Genvägar</source>
            <translation>&amp;Shortcuts</translation>
        </message>
        <message>
            <source>&amp;Språk</source>
            <translation>&amp;Language</translation>
        </message>
        <message>
            <source>&amp;Engelska</source>
            <translation>&amp;English</translation>
        </message>
        <message>
            <source>&amp;Svenska</source>
            <translation>&amp;Swedish</translation>
        </message>
        <message>
            <source>&amp;Status</source>
            <translation>&amp;Status</translation>
        </message>
        <message>
            <source>&amp;Avsluta</source>
            <translation>&amp;Exit</translation>
        </message>
        <message>
            <source>&amp;Färg...</source>
            <translation>&amp;Color...</translation>
        </message>
    </context>
    <context>
        <name>TfrmMemo</name>
        <message>
            <source>Anteckningar</source>
            <translation>Annotations</translation>
        </message>
        <message>
            <source>Skriv en anteckning för nuvarande tidsperiod</source>
            <translation>Type an annotation for the current period.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPassword</name>
        <message>
            <source>Ange lösenord</source>
            <translation>Enter password</translation>
        </message>
        <message>
            <source>Denna användaren är lösenordsskyddad.</source>
            <translation>This user has been password protected.</translation>
        </message>
        <message>
            <source>Ange &amp;korrekt lösenord för att fortsätta.</source>
            <translation>&amp;Enter the correct password to continue.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Avbryt</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TfrmReports</name>
        <message>
            <source>Valet kunde inte sparas i inställningarna. Rapporten följer det, men det gäller inte nästa gång.</source>
            <translation>The choice could not be saved in the settings. The report follows it, but it will not apply next time.</translation>
        </message>
        <message>
            <source>Rapporter</source>
            <translation>Reports</translation>
        </message>
        <message>
            <source>Urvalslistan för utskrift. Klicka på kolumnernas titlar för att sortera, högerklicka för att korrigera</source>
            <translation>Selection list. Click column titles to sort, right-click to correct.</translation>
        </message>
        <message>
            <source>Totalt arbetad tid:</source>
            <translation>Total worked time:</translation>
        </message>
        <message>
            <source>Totalt antal arbetade timmar med dessa urvalskriterier</source>
            <translation>Total worked hours with current selections</translation>
        </message>
        <message>
            <source>Totalt arvode:</source>
            <translation>Total fee:</translation>
        </message>
        <message>
            <source>Totalt arvode med dessa urvalskriterier</source>
            <translation>Total fee with current selections</translation>
        </message>
        <message>
            <source>Urvalskriterier:</source>
            <translation>Selections:</translation>
        </message>
        <message>
            <source>Urvalskriterie: Användare</source>
            <translation>Selection: Users</translation>
        </message>
        <message>
            <source>Urvalskriterie: Uppdragsgivare</source>
            <translation>Selection: Clients</translation>
        </message>
        <message>
            <source>Urvalskriterie: Uppgifter</source>
            <translation>Selection: Tasks</translation>
        </message>
        <message>
            <source>Urvalskriterie: Från datum</source>
            <translation>Selection: From date</translation>
        </message>
        <message>
            <source>Urvalskriterie: Till datum</source>
            <translation>Selection: To date</translation>
        </message>
        <message>
            <source>Skriv ut dagens datum på utskriften</source>
            <translation>Print todays date on the report</translation>
        </message>
        <message>
            <source>Visa timmar och minuter istället för decimaltimmar</source>
            <translation>Show hours and minutes instead of decimal hours</translation>
        </message>
        <message>
            <source>Inkluderar även de data som kopierats till backuptabeller</source>
            <translation>Also include data that has been copied to backup tables</translation>
        </message>
        <message>
            <source>Valuta för utskrift</source>
            <translation>Print report in this currency</translation>
        </message>
        <message>
            <source>Välj var utskriften ska skickas</source>
            <translation>Select where to send the printout</translation>
        </message>
        <message>
            <source>Skriv ut denna rapporten</source>
            <translation>Print this report</translation>
        </message>
        <message>
            <source>Ställ in typsnitt och färger för rapporten.</source>
            <translation>Set font and color for the report.</translation>
        </message>
        <message>
            <source>(Borttagen)</source>
            <translation>(Deleted)</translation>
        </message>
        <message>
            <source>(Alla)</source>
            <translation>(All)</translation>
        </message>
        <message>
            <source>Skärm</source>
            <translation>Screen</translation>
        </message>
        <message>
            <source>Skrivare</source>
            <translation>Printer</translation>
        </message>
        <message>
            <source>Textfil</source>
            <translation>Textfile</translation>
        </message>
        <message>
            <source>En tidsperiod måste väljas först.</source>
            <translation>Choose a time period first.</translation>
        </message>
        <message>
            <source>Rapport</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>U&amp;rvalslista:</source>
            <translation>&amp;Selection list:</translation>
        </message>
        <message>
            <source>A&amp;nvändare:</source>
            <translation>Us&amp;ers</translation>
        </message>
        <message>
            <source>Upp&amp;dragsgivare:</source>
            <translation>C&amp;lients:</translation>
        </message>
        <message>
            <source>Ar&amp;betsuppgifter:</source>
            <translation>T&amp;asks:</translation>
        </message>
        <message>
            <source>&amp;Tidsperiod:</source>
            <translation>&amp;Period:</translation>
        </message>
        <message>
            <source>ti&amp;ll</source>
            <translation>t&amp;o</translation>
        </message>
        <message>
            <source>Utskriftsdatum &amp;på utskriften</source>
            <translation>&amp;Date on report</translation>
        </message>
        <message>
            <source>&amp;Visa timmar och minuter</source>
            <translation>Show &amp;hours and minutes</translation>
        </message>
        <message>
            <source>Inkludera &amp;gamla data</source>
            <translation>&amp;Include old data</translation>
        </message>
        <message>
            <source>V&amp;aluta:</source>
            <translation>C&amp;urrency:</translation>
        </message>
        <message>
            <source>S&amp;kriv till:</source>
            <translation>Print &amp;to:</translation>
        </message>
        <message>
            <source>Skriv &amp;ut</source>
            <translation>P&amp;rint</translation>
        </message>
        <message>
            <source>Ställ &amp;in typsnitt och färg...</source>
            <translation>Set &amp;font and color...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>&amp;Korrigera...</source>
            <translation>&amp;Correct...</translation>
        </message>
    </context>
    <context>
        <name>TfrmRpt1</name>
        <message>
            <source>Utskriftsdatum</source>
            <translation>Print date</translation>
        </message>
        <message>
            <source>Användare:</source>
            <translation>Users:</translation>
        </message>
        <message>
            <source>Uppdragsgivare:</source>
            <translation>Clients:</translation>
        </message>
        <message>
            <source>Arbetsuppgifter:</source>
            <translation>Tasks:</translation>
        </message>
        <message>
            <source>Tidsperiod:</source>
            <translation>Period:</translation>
        </message>
        <message>
            <source>Totalt</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>TfrmSetFontAndColor</name>
        <message>
            <source>Typsnitt och färg</source>
            <translation>Font and color</translation>
        </message>
        <message>
            <source>Titlar:</source>
            <translation>Titles:</translation>
        </message>
        <message>
            <source>Så här ser titlarna ut.</source>
            <translation>This is what the titles look like.</translation>
        </message>
        <message>
            <source>Klicka för att göra nya inställningar</source>
            <translation>Click here to change</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Så här ser data ut.</source>
            <translation>This is what the data look like.</translation>
        </message>
        <message>
            <source>Klicka här för att spara inställningarna.</source>
            <translation>Click to save the changes.</translation>
        </message>
        <message>
            <source>Stäng fönstret</source>
            <translation>Close this window</translation>
        </message>
        <message>
            <source>&amp;Verkställ</source>
            <translation>&amp;Apply</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmShortcuts</name>
        <message>
            <source>Genvägar</source>
            <translation>Shortcuts</translation>
        </message>
        <message>
            <source>Stäng genvägar</source>
            <translation>Close shortcuts</translation>
        </message>
        <message>
            <source>Skriv ut rapporter</source>
            <translation>Print reports</translation>
        </message>
        <message>
            <source>Inställningar och databasverktyg</source>
            <translation>Settings and databse tools</translation>
        </message>
        <message>
            <source>Visa eller dölj statusfönstret</source>
            <translation>Show or hide the status window</translation>
        </message>
        <message>
            <source>Ändra sparade tidsperioder</source>
            <translation>Change saved periods</translation>
        </message>
        <message>
            <source>Visa pausade</source>
            <translation>Show paused</translation>
        </message>
        <message>
            <source>Synkronisera databaser</source>
            <translation>Synchronize databases</translation>
        </message>
    </context>
    <context>
        <name>TfrmShowPaused</name>
        <message>
            <source>Pausade tidsperioder</source>
            <translation>Paused periods</translation>
        </message>
        <message>
            <source>Stäng</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Tryck [ctrl]+[1] för att gå till den första pausade perioden, [ctrl]+[2] för den andra, osv.</source>
            <translation>Press [ctrl]+[1] to activate the first paused period, [ctrl]+[2] for the second, and so on.</translation>
        </message>
        <message>
            <source>&amp;Användare:</source>
            <translation>&amp;User:</translation>
        </message>
        <message>
            <source>&amp;Hjälp</source>
            <translation>&amp;Help</translation>
        </message>
    </context>
    <context>
        <name>TfrmStatus</name>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
    </context>
    <context>
        <name>TfrmSync</name>
        <message>
            <source>Synkronisera</source>
            <translation>Synchronize</translation>
        </message>
        <message>
            <source>Ange sökvägen till den databas som du vill synkronisera mot</source>
            <translation>Enter the path to the database you wish to synchronize with</translation>
        </message>
        <message>
            <source>Synkroniseringsval:</source>
            <translation>Synchronize choices:</translation>
        </message>
        <message>
            <source>Synkronisera databaserna</source>
            <translation>Synchronize the databases</translation>
        </message>
        <message>
            <source>Visa vad som kommer att synkroniserat innan synkroniseringen sker</source>
            <translation>Show what will be synchronized before synchronizing</translation>
        </message>
        <message>
            <source>Få hjälp om synkroniseringen</source>
            <translation>Get help about synchronizing</translation>
        </message>
        <message>
            <source>Stäng fönstret</source>
            <translation>Close this window</translation>
        </message>
        <message>
            <source>Datafil (TimeData.mdb)</source>
            <translation>Datafile (TimeData.mdb)</translation>
        </message>
        <message>
            <source>&amp;Ange sökvägen till den andra databasen:</source>
            <translation>&amp;Enter the path to the other database</translation>
        </message>
        <message>
            <source>&amp;Bläddra...</source>
            <translation>B&amp;rowse...</translation>
        </message>
        <message>
            <source>&amp;Importera data från annan databas</source>
            <translation>&amp;Import data from the other database</translation>
        </message>
        <message>
            <source>Synkronisera &amp;databaserna</source>
            <translation>Synchronize &amp;the databases</translation>
        </message>
        <message>
            <source>&amp;Exportera data till annan databas</source>
            <translation>Export &amp;data to the other database</translation>
        </message>
        <message>
            <source>A&amp;nvändare som ska synkroniseras:</source>
            <translation>&amp;User(s) to be synchronized:</translation>
        </message>
        <message>
            <source>&amp;Visa åtgärder innan de utförs</source>
            <translation>Show &amp;before applying</translation>
        </message>
        <message>
            <source>&amp;Hjälp...</source>
            <translation>&amp;Help...</translation>
        </message>
        <message>
            <source>S&amp;ynkronisera...</source>
            <translation>&amp;Synchronize...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmSyncInfo</name>
        <message>
            <source>Synkroniseringinformation</source>
            <translation>Synchronization information</translation>
        </message>
        <message>
            <source>Vill du fortsätta med synkroniseringen?</source>
            <translation>Do you wish to continue?</translation>
        </message>
        <message>
            <source>Stäng utan att synkronisera</source>
            <translation>Close without synchronize</translation>
        </message>
        <message>
            <source>Genomför synkroniseringen</source>
            <translation>Perform synchronize</translation>
        </message>
        <message>
            <source>Följande &amp;kommer att läggas till databasen:</source>
            <translation>The &amp;follwing will be added to the database:</translation>
        </message>
        <message>
            <source>&amp;Följande kommer att läggas till databasen:</source>
            <translation>&amp;The follwing will be added to the database:</translation>
        </message>
        <message>
            <source>&amp;Avbryt</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Verkställ</source>
            <translation>&amp;Apply</translation>
        </message>
    </context>
    <context>
        <name>TfrmdbSettings</name>
        <message>
            <source>Databasinställningar</source>
            <translation>Database settings</translation>
        </message>
        <message>
            <source>Sökvägen samt databasens namn</source>
            <translation>Path and name of the database</translation>
        </message>
        <message>
            <source>Bläddra efter databas</source>
            <translation>Browse for database</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Databasens storlek:</source>
            <translation>Size of database:</translation>
        </message>
        <message>
            <source>Databasens storlek på disk i bytes</source>
            <translation>Size of database in bytes</translation>
        </message>
        <message>
            <source>Verktyg</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>Minska storleken på databasen</source>
            <translation>Decrease the size of the database</translation>
        </message>
        <message>
            <source>Reparera en skadad databas</source>
            <translation>Repair a damaged database</translation>
        </message>
        <message>
            <source>Kopiera gamla data för att minska åtkomsttider</source>
            <translation>Copy old data to decrease access time</translation>
        </message>
        <message>
            <source>Sökväg &amp;till databasen:</source>
            <translation>&amp;Path to database:</translation>
        </message>
        <message>
            <source>&amp;Bläddra...</source>
            <translation>&amp;Browse...</translation>
        </message>
        <message>
            <source>&amp;Verkställ</source>
            <translation>&amp;Apply</translation>
        </message>
        <message>
            <source>Komprimera &amp;databas...</source>
            <translation>Compress &amp;database...</translation>
        </message>
        <message>
            <source>&amp;Reparera databas...</source>
            <translation>&amp;Repair database...</translation>
        </message>
        <message>
            <source>&amp;Kopiera gamla data...</source>
            <translation>Copy &amp;old data...</translation>
        </message>
        <message>
            <source>&amp;Hjälp...</source>
            <translation>&amp;Help...</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>Tfrmhelp</name>
        <message>
            <source>Hjälp</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Hjälptext</source>
            <translation>Help text</translation>
        </message>
        <message>
            <source>&amp;Hjälptext:</source>
            <translation>&amp;Help text:</translation>
        </message>
        <message>
            <source>&amp;Stäng</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>UsersEditor</name>
        <message>
            <source>Användarens öppna tidsperioder kunde inte tas bort ur inställningarna.
%1</source>
            <translation>The user's open periods could not be removed from the settings.
%1</translation>
        </message>
        <message>
            <source>Användarens lösenord (valfritt).
Lösenordet hindrar att någon annan på en delad dator av misstag eller i förbigående väljer användaren och ser, ändrar eller rapporterar hans eller hennes perioder.
Det är ett lås, ingen hemlighet: lösenordet sparas i databasen i en form som kan läsas tillbaka, så det skyddar inte mot den som kan läsa databasfilen. Använd inte ett lösenord som används någon annanstans.</source>
            <translation>The user's password (optional).
The password keeps anyone else at a shared computer from choosing the user by mistake or in passing and seeing, changing or reporting his or her periods.
It is a lock, not a secret: the password is stored in the database in a form that can be read back, so it does not protect against anyone who can read the database file. Do not use a password that is used anywhere else.</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Visa eller dölj Horvo</source>
            <translation>Show or hide Horvo</translation>
        </message>
        <message>
            <source>Snabbvalet (F5–F12) kan inte användas eftersom skrivbordet inte har någon X11-anslutning (till exempel Wayland). Använd ikonen i meddelandefältet för att visa Horvo.</source>
            <translation>The hot key (F5–F12) cannot be used because the desktop has no X11 connection (for example Wayland). Use the icon in the notification area to show Horvo.</translation>
        </message>
    </context>
</TS>
