<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sv_SE">
<context>
    <name>MainLogic</name>
    <message>
        <source>Tidsperioden kunde inte startas: den gick inte att spara i inställningarna.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausen kunde inte sparas i inställningarna; tidsperioden fortsätter.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidsperioden kunde inte läsas från inställningarna och har inte sparats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidsperioden kunde inte sparas i databasen. Den är fortfarande öppen; försök att stoppa den igen.
%1</source>
        <translation type="unfinished"></translation>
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
        <source>Om...</source>
        <translation>About...</translation>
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
        <source>Om du väljer &quot;Ja&quot; nu så kommer användaren att tas bort permanent.
Vill du fortsätta?</source>
        <translation>If choosing &quot;Yes&quot; now, the user will be deleted permanently.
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
        <source>Om du väljer &quot;Ja&quot; nu så kommer uppdragsgivaren att tas bort permanent.
Vill du fortsätta?</source>
        <translation>If you click &quot;Yes&quot; now, the client will be deleted permanently.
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
        <source>Om du väljer &quot;Ja&quot; nu så kommer arbetsuppgiften att tas bort permanent.
Vill du fortsätta?</source>
        <translation>If choosing &quot;Yes&quot; now, the task will be deleted permanently.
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
        <translation>Could not perform the requested operation since there&apos;s no connection to the database.</translation>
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
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>Ingen databas är angiven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 är en mapp och inte en Horvo-databas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databasen %1 finns inte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databasen %1 kan inte läsas: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 är en Access-databas. Den måste konverteras till en Horvo-databas innan Horvo kan använda den.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 är inte en Horvo-databas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databasen %1 kan inte öppnas: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 är inte en Horvo-databas, eller så är den skadad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 är ingen giltig serveradress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivrutinen för PostgreSQL saknas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inloggningen på databasservern %1 misslyckades: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databasservern %1 kan inte nås: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Det finns ingen anslutning till databasen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databasen används just nu av någon annan och kunde inte ändras. Försök igen om en stund.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametern %1 har inget värde.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frågan är inte öppen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 finns redan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databasen %1 kunde inte skapas: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Status: Inaktiv</source>
        <translation type="unfinished">Status: Inactive</translation>
    </message>
    <message>
        <source>(Ingen)</source>
        <translation type="unfinished">(None)</translation>
    </message>
    <message>
        <source>Nuvarande användare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uppdragsgivare (Snabbval Alt+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbetsuppgifter (Snabbval Alt+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteckningar om nuvarand tidsperiod (Snabbval Alt+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mer &gt;&gt;&gt;</source>
        <translation type="unfinished">Mor&amp;e &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Visa/Dölj inställningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidsperioder. Högerklicka på objekt för att välja färg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tid nuvarande uppgift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tid totalt idag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimera Horvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avsluta Horvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Användare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardanvändare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tarta automatiskt </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startar automatiskt med windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sta&amp;ndardvärden vid start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>När programmet startas så är dessa värden förinställda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standarduppdragsgivare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standradarbetsuppgifter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visa tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivera eller avaktivera tips när pekaren hålls över kontroller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snabbva&amp;l:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Använd denna funktionstangent för att maximera/minimera Horvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inställningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicka för att visa inställningar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Ange lösenord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denna användaren är lösenordsskyddad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ange korrekt lösenord för att fortsätta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrmhelp</name>
    <message>
        <source>Hjälp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
