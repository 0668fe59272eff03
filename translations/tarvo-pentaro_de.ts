<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Designed and written by Tarvo</source>
        <translation>Entworfen und geschrieben von Tarvo</translation>
    </message>
    <message>
        <source>Tested by the Thursday dice club</source>
        <translation>Getestet vom Donnerstags-Würfelclub</translation>
    </message>
    <message>
        <source>A Pentaro Workshop game</source>
        <translation>Ein Spiel der Pentaro-Werkstatt</translation>
    </message>
    <message>
        <source>Ideas, questions or a score worth bragging about? Write to the author, and find the Pentaro Workshop&apos;s other games on its web site.</source>
        <translation>Ideen, Fragen oder ein Ergebnis zum Angeben? Schreib dem Autor, und finde die anderen Spiele der Pentaro-Werkstatt auf ihrer Website.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>AccessibleCaptions</name>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: empty, would score %2</source>
        <translation>%1: leer, ergäbe %2</translation>
    </message>
    <message>
        <source>Prompt for %1: %2</source>
        <translation>Vorschau für %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>AdviceDisplay</name>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>%1, first column</source>
        <translation>%1, erste Spalte</translation>
    </message>
    <message>
        <source>%1, second column</source>
        <translation>%1, zweite Spalte</translation>
    </message>
    <message>
        <source>%1, third column</source>
        <translation>%1, dritte Spalte</translation>
    </message>
    <message>
        <source>Expected final score: %1</source>
        <translation>Erwartetes Endergebnis: %1</translation>
    </message>
    <message>
        <source>Best: roll all the dice again - expect %1</source>
        <translation>Am besten: alle Würfel neu werfen - erwartet %1</translation>
    </message>
    <message>
        <source>Best: keep %1 and roll - expect %2</source>
        <translation>Am besten: %1 halten und werfen - erwartet %2</translation>
    </message>
    <message>
        <source>Best: score it in %1 - expect %2</source>
        <translation>Am besten: in %1 eintragen - erwartet %2</translation>
    </message>
    <message>
        <source>Scored here now, expect a final score of %1</source>
        <translation>Jetzt hier eingetragen, erwartetes Endergebnis %1</translation>
    </message>
    <message>
        <source>The advice switch could not be saved in %1:<byte value="xd"/>
%2</source>
        <translation>Die Einstellung der Ratschläge konnte nicht in %1 gespeichert werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Working out the advice…</source>
        <translation>Ratschläge werden berechnet…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Ich überlege…</translation>
    </message>
</context>
<context>
    <name>AnimationMenu</name>
    <message>
        <source>Thirty</source>
        <translation>Dreißig</translation>
    </message>
    <message>
        <source>Twenty</source>
        <translation>Zwanzig</translation>
    </message>
    <message>
        <source>Fifteen</source>
        <translation>Fünfzehn</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>First (Fastest)</source>
        <translation>Erste (schnellste)</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweite</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Dritte</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierte</translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation>Fünfte</translation>
    </message>
    <message>
        <source>Sixth</source>
        <translation>Sechste</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Siebte</translation>
    </message>
    <message>
        <source>Eighth</source>
        <translation>Achte</translation>
    </message>
    <message>
        <source>Ninth</source>
        <translation>Neunte</translation>
    </message>
    <message>
        <source>Tenth (Slowest)</source>
        <translation>Zehnte (langsamste)</translation>
    </message>
</context>
<context>
    <name>ChooseSoundsDialog</name>
    <message>
        <source>Sound Selection</source>
        <translation>Klangauswahl</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Klangschemata</translation>
    </message>
    <message>
        <source>Either type in a name for a new Scheme or select a current Scheme to work on.</source>
        <translation>Gib den Namen eines neuen Schemas ein oder wähle ein vorhandenes Schema zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Select the sound you wish to modify - Check box indicates this event to play a sound</source>
        <translation>Wähle den Klang, den du ändern möchtest - ein Häkchen heißt, dass dieses Ereignis einen Klang spielt</translation>
    </message>
    <message>
        <source>This area displays the current file associated with the selected event. </source>
        <translation>Hier steht die Datei, die dem gewählten Ereignis zugeordnet ist. </translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Klang testen</translation>
    </message>
    <message>
        <source>Plays the currently selected Wav file</source>
        <translation>Spielt die gewählte Wav-Datei ab</translation>
    </message>
    <message>
        <source>Delete Scheme</source>
        <translation>Schema löschen</translation>
    </message>
    <message>
        <source>Deletes the current Scheme</source>
        <translation>Löscht das aktuelle Schema</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Scheme and close  this screen</source>
        <translation>Schema speichern und dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes Sound Selection with only a temporary save</source>
        <translation>Schließt die Klangauswahl und behält die Änderungen nur vorläufig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Changes and close this screen</source>
        <translation>Änderungen verwerfen und dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>Wav-Dateien</translation>
    </message>
    <message>
        <source>Double click to associate currently selected file with selected Event</source>
        <translation>Doppelklick ordnet die gewählte Datei dem gewählten Ereignis zu</translation>
    </message>
    <message>
        <source>Navigate to the directory (folder) containing WAV files</source>
        <translation>Wechsle in den Ordner mit den WAV-Dateien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses the file.... %2</source>
        <translation>»%1« spielt die Datei.... %2</translation>
    </message>
</context>
<context>
    <name>ColourChooser</name>
    <message>
        <source>&quot;Select a  Color&quot;</source>
        <translation>&quot;Farbe  wählen&quot;</translation>
    </message>
</context>
<context>
    <name>DiceWidget</name>
    <message>
        <source>Click to select or deselect</source>
        <translation>Klicken zum Halten oder Freigeben</translation>
    </message>
    <message>
        <source>not rolled</source>
        <translation>nicht gewürfelt</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <translation>Würfel %1: %2, gehalten</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
</context>
<context>
    <name>FileStore</name>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 ist ein Verweis auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 ist ein Verweis auf %2, das keine gewöhnliche Datei ist</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>All dice selected to hold - no dice to roll</source>
        <translation>Alle Würfel werden gehalten - kein Würfel zum Werfen</translation>
    </message>
    <message>
        <source>You must enter a number between 1 &amp; 6 to use the Fudge</source>
        <translation>Zum Mogeln musst du eine Zahl von 1 bis 6 eingeben</translation>
    </message>
    <message>
        <source>Must be a number greater than zero and less than 7</source>
        <translation>Es muss eine Zahl größer als null und kleiner als 7 sein</translation>
    </message>
</context>
<context>
    <name>GameKinds</name>
    <message>
        <source>Unaided</source>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>Advised</source>
        <translation>Mit Ratschlägen</translation>
    </message>
    <message>
        <source>Fudged</source>
        <translation>Gemogelt</translation>
    </message>
    <message>
        <source>Against opponents</source>
        <translation>Gegen andere</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Roll &apos;Em !</source>
        <translation>Würfeln !</translation>
    </message>
    <message>
        <source>Click here to roll the dice</source>
        <translation>Hier klicken, um zu würfeln</translation>
    </message>
    <message>
        <source>Progressive score for this game</source>
        <translation>Laufender Punktestand dieses Spiels</translation>
    </message>
    <message>
        <source>Number of rolls left this turn</source>
        <translation>Verbleibende Würfe in diesem Zug</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Fudge     Off</source>
        <translation>Mogeln     Aus</translation>
    </message>
    <message>
        <source>Click to select or deselect</source>
        <translation>Klicken zum Halten oder Freigeben</translation>
    </message>
    <message>
        <source>Exit the game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Bestenliste zeigen</translation>
    </message>
    <message>
        <source>Oops - Undo that</source>
        <translation>Hoppla - rückgängig machen</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Click her to score your roll</source>
        <translation>Hier klicken, um den Wurf einzutragen</translation>
    </message>
    <message>
        <source>How many you would get if you clicked on adjacent Score Box</source>
        <translation>So viele Punkte gäbe ein Klick auf das Feld daneben</translation>
    </message>
    <message>
        <source>Click here to score your roll</source>
        <translation>Hier klicken, um den Wurf einzutragen</translation>
    </message>
    <message>
        <source>Total Upper</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <source>Upper Bonus</source>
        <translation>Bonus oben</translation>
    </message>
    <message>
        <source>Progressive total for this column Upper Area</source>
        <translation>Laufende Summe des oberen Teils dieser Spalte</translation>
    </message>
    <message>
        <source>Total Lower</source>
        <translation>Summe unten</translation>
    </message>
    <message>
        <source>Pentaro Bonus</source>
        <translation>Pentaro-Bonus</translation>
    </message>
    <message>
        <source>Total Column</source>
        <translation>Spaltensumme</translation>
    </message>
    <message>
        <source>Adjusted Total</source>
        <translation>Gewichtet</translation>
    </message>
    <message>
        <source>Progressive total for this column Lower Area</source>
        <translation>Laufende Summe des unteren Teils dieser Spalte</translation>
    </message>
    <message>
        <source>Total Pentaro Bonus for this column</source>
        <translation>Pentaro-Bonus dieser Spalte</translation>
    </message>
    <message>
        <source>Total for this column</source>
        <translation>Summe dieser Spalte</translation>
    </message>
    <message>
        <source>Total points after adjustment</source>
        <translation>Punkte nach der Gewichtung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Sound Schemes</source>
        <translation>&amp;Klangschemata</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Change Player</source>
        <translation>Spieler &amp;wechseln</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Set to Defaults</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Set Default &amp;ini</source>
        <translation>Standard&amp;einstellungen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Change Sound Schemes</source>
        <translation>&amp;Klangschemata bearbeiten</translation>
    </message>
    <message>
        <source>Change &amp;Variant</source>
        <translation>&amp;Variante wechseln</translation>
    </message>
    <message>
        <source>Show &amp;Advice</source>
        <translation>Rat&amp;schläge zeigen</translation>
    </message>
    <message>
        <source># Of &amp;Hues in Roll</source>
        <translation>&amp;Farbtöne beim Wurf</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>Good luck, %1 !</source>
        <translation>Viel Glück, %1 !</translation>
    </message>
    <message>
        <source>Good luck %1 !</source>
        <translation>Viel Glück %1 !</translation>
    </message>
    <message>
        <source>Bonus Scored</source>
        <translation>Bonus erreicht</translation>
    </message>
    <message>
        <source>%1 more needed to score bonus!</source>
        <translation>Noch %1 bis zum Bonus!</translation>
    </message>
    <message>
        <source>Fudge     On</source>
        <translation>Mogeln     Ein</translation>
    </message>
    <message>
        <source>Fudge    On</source>
        <translation>Mogeln    Ein</translation>
    </message>
    <message>
        <source>Fudge    Off</source>
        <translation>Mogeln    Aus</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>S&amp;ofort</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Expects %1</source>
        <translation>Erwartet %1</translation>
    </message>
    <message>
        <source>Scores now, expects %1</source>
        <translation>Trägt jetzt ein, erwartet %1</translation>
    </message>
    <message>
        <source>Keeps nothing, expects %1</source>
        <translation>Hält nichts, erwartet %1</translation>
    </message>
    <message>
        <source>Keeps %1, expects %2</source>
        <translation>Hält %1, erwartet %2</translation>
    </message>
    <message>
        <source>End of game<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Spielende<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Zwischenstand</translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation>S&amp;pieler...</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>&amp;Computertempo</translation>
    </message>
    <message>
        <source>The players could not be saved: %1</source>
        <translation>Die Spieler konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <translation>%1 gewinnt mit %2</translation>
    </message>
    <message>
        <source>%1 share first place with %2</source>
        <extracomment>%1 names the players who tie, joined by the word for &quot;and&quot;.</extracomment>
        <translation>%1 teilen sich den ersten Platz mit %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>No score recorded as Fudge was used</source>
        <translation>Kein Eintrag, da gemogelt wurde</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>ALL TIME HONOUR ROLL</source>
        <translation>EHRENLISTE ALLER ZEITEN</translation>
    </message>
    <message>
        <source>DAILY HONOUR ROLL</source>
        <translation>EHRENLISTE DES TAGES</translation>
    </message>
    <message>
        <source>SESSIONAL HONOUR ROLL</source>
        <translation>EHRENLISTE DER SITZUNG</translation>
    </message>
    <message>
        <source>Do you really want to delete your All Time High Scores?</source>
        <translation>Willst du deine Bestenliste aller Zeiten wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete your Daily High Scores?</source>
        <translation>Willst du deine Bestenliste des Tages wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete your Sessional High Scores?</source>
        <translation>Willst du deine Bestenliste der Sitzung wirklich löschen?</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closed the Honour Roll &amp; returns to the game</source>
        <translation>Schließt die Ehrenliste und kehrt zum Spiel zurück</translation>
    </message>
    <message>
        <source>Reset This Roll</source>
        <translation>Diese Liste leeren</translation>
    </message>
    <message>
        <source>Clears all scores for this roll</source>
        <translation>Löscht alle Ergebnisse dieser Liste</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alle leeren</translation>
    </message>
    <message>
        <source>Clears all scores for all Honour Rolls</source>
        <translation>Löscht alle Ergebnisse aller Ehrenlisten</translation>
    </message>
    <message>
        <source>Do you really want to delete all your High Scores?</source>
        <translation>Willst du wirklich alle deine Bestenlisten löschen?</translation>
    </message>
    <message>
        <source>Phew - That was close</source>
        <translation>Puh - das war knapp</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Show Tips Screen Now</source>
        <translation>&amp;Tipp des Tages zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>Ü&amp;ber %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; was not found next to the game.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei „%1“ wurde neben dem Spiel nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HonourRolls</name>
    <message>
        <source>The high scores could not be saved in pentaroscores.dat (%1).<byte value="xd"/>
<byte value="xd"/>
They are kept while the game runs, and saving them is tried again at the next new game.</source>
        <translation>Die Bestenlisten konnten nicht in pentaroscores.dat gespeichert werden (%1).<byte value="xd"/>
<byte value="xd"/>
Sie bleiben erhalten, solange das Spiel läuft, und beim nächsten neuen Spiel wird erneut gespeichert.</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Aller Zeiten</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Pentaroscores.dat file not found - all high scores from previous sessions lost.</source>
        <translation>Datei Pentaroscores.dat nicht gefunden - alle Bestenlisten früherer Sitzungen sind verloren.</translation>
    </message>
    <message>
        <source>Pentaroscores.dat could not be read - high scores from previous sessions are not shown.</source>
        <translation>Pentaroscores.dat konnte nicht gelesen werden - die Bestenlisten früherer Sitzungen werden nicht gezeigt.</translation>
    </message>
</context>
<context>
    <name>OptionCaptions</name>
    <message>
        <source>Turn Tips &amp;Off</source>
        <translation>T&amp;ipps ausschalten</translation>
    </message>
    <message>
        <source>Turn Tips &amp;On</source>
        <translation>T&amp;ipps einschalten</translation>
    </message>
    <message>
        <source>&amp;On/Off</source>
        <translation>&amp;Ein/Aus</translation>
    </message>
    <message>
        <source>Turn &amp;Off</source>
        <translation>&amp;Ausschalten</translation>
    </message>
    <message>
        <source>Turn &amp;On</source>
        <translation>&amp;Einschalten</translation>
    </message>
    <message>
        <source>Turn &amp;Sound On</source>
        <translation>&amp;Ton einschalten</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>&amp;Ton ausschalten</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>&amp;Ton einschalten</translation>
    </message>
    <message>
        <source>Turn &amp;Tips On</source>
        <translation>T&amp;ipps einschalten</translation>
    </message>
    <message>
        <source>Turn &amp;Tips Off</source>
        <translation>T&amp;ipps ausschalten</translation>
    </message>
    <message>
        <source>Make Tips &amp;Random</source>
        <translation>Tipps &amp;zufällig</translation>
    </message>
    <message>
        <source>Make Tips &amp;Sequential</source>
        <translation>Tipps der &amp;Reihe nach</translation>
    </message>
    <message>
        <source>Hide &amp;Prompt Bar</source>
        <translation>V&amp;orschau ausblenden</translation>
    </message>
    <message>
        <source>Turn &amp;Prompt Bar Off</source>
        <translation>V&amp;orschau ausschalten</translation>
    </message>
    <message>
        <source>Turn &amp;Prompt Bar On</source>
        <translation>V&amp;orschau einschalten</translation>
    </message>
    <message>
        <source>Hide Prompt Bar</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Show Prompt Bar</source>
        <translation>Vorschau einblenden</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Stranger</source>
        <translation>Fremder</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <translation>Computer – leicht</translation>
    </message>
    <message>
        <source>Computer - Good</source>
        <translation>Computer – gut</translation>
    </message>
    <message>
        <source>Computer - Perfect</source>
        <translation>Computer – perfekt</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Up to six seats, in the order they play:</source>
        <translation>Bis zu sechs Plätze, in der Reihenfolge, in der sie spielen:</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Name of seat %1</source>
        <translation>Name für Platz %1</translation>
    </message>
    <message>
        <source>Seat &amp;%1</source>
        <translation>Platz &amp;%1</translation>
    </message>
    <message>
        <source>Every seat but yours needs a name of up to 12 characters; you may sit once, and alone only as yourself.</source>
        <translation>Jeder Platz außer deinem braucht einen Namen mit höchstens 12 Zeichen; du darfst nur einen Platz nehmen und allein nur als du selbst spielen.</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Congratulations, a new high score - you made # %1 on the All Time Honour Roll!!!</source>
        <translation>Glückwunsch, ein neuer Rekord - Platz %1 auf der Ehrenliste aller Zeiten!!!</translation>
    </message>
    <message>
        <source>Well done, you made the Daily Honour Roll - First place for the day!</source>
        <translation>Gut gemacht, du stehst auf der Ehrenliste des Tages - Tagessieg!</translation>
    </message>
    <message>
        <source>Well done, you made the Daily Honour Roll</source>
        <translation>Gut gemacht, du stehst auf der Ehrenliste des Tages</translation>
    </message>
    <message>
        <source>Best score this session</source>
        <translation>Bestes Ergebnis dieser Sitzung</translation>
    </message>
    <message>
        <source>End of an advised game - the honour rolls keep only unaided scores</source>
        <translation>Ende eines beratenen Spiels - die Ehrenlisten führen nur Ergebnisse ohne Hilfe</translation>
    </message>
    <message>
        <source>End of game<byte value="xd"/>
<byte value="xd"/>
No score recorded as Fudge was used</source>
        <translation>Spielende<byte value="xd"/>
<byte value="xd"/>
Kein Eintrag, da gemogelt wurde</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>One&apos;s</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Two&apos;s</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Three&apos;s</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Four&apos;s</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Five&apos;s</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Six&apos;s</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Pentaro</source>
        <translation>Pentaro</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>1 Pair</source>
        <translation>1 Paar</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>2 Paare</translation>
    </message>
    <message>
        <source>3 Pair</source>
        <translation>3 Paare</translation>
    </message>
    <message>
        <source>5 Of A Kind</source>
        <translation>Fünferpasch</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Full Straight</source>
        <translation>Volle Straße</translation>
    </message>
    <message>
        <source>Hut (2 + 3)</source>
        <translation>Hütte (2 + 3)</translation>
    </message>
    <message>
        <source>House (3 + 3)</source>
        <translation>Haus (3 + 3)</translation>
    </message>
    <message>
        <source>Tower (4 + 2)</source>
        <translation>Turm (4 + 2)</translation>
    </message>
</context>
<context>
    <name>Seats</name>
    <message>
        <source>The players file could not be read - you play alone</source>
        <translation>Die Spielerdatei konnte nicht gelesen werden – du spielst allein</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Pentaro.ini file not found - defaults being loaded</source>
        <translation>Datei Pentaro.ini nicht gefunden - die Standardwerte werden geladen</translation>
    </message>
    <message>
        <source>Pentaro.ini could not be read - defaults being loaded</source>
        <translation>Pentaro.ini konnte nicht gelesen werden - die Standardwerte werden geladen</translation>
    </message>
    <message>
        <source>Pentaro.ini could not be saved - your settings of this session were not kept.</source>
        <translation>Pentaro.ini konnte nicht gespeichert werden - deine Einstellungen dieser Sitzung gehen verloren.</translation>
    </message>
    <message>
        <source>If you load the default ini&apos;s you will lose your settings - are you sure?</source>
        <translation>Wenn du die Standardeinstellungen lädst, verlierst du deine Einstellungen - bist du sicher?</translation>
    </message>
    <message>
        <source>Load default ini file</source>
        <translation>Standardeinstellungen laden</translation>
    </message>
    <message>
        <source>%1 could not be kept as %2: %3</source>
        <translation>%1 konnte nicht als %2 aufbewahrt werden: %3</translation>
    </message>
    <message>
        <source>%1 could not be kept: %2 damaged copies are there already</source>
        <translation>%1 konnte nicht aufbewahrt werden: es gibt schon %2 beschädigte Kopien</translation>
    </message>
</context>
<context>
    <name>SoundEvents</name>
    <message>
        <source>Introduction</source>
        <translation>Begrüßung</translation>
    </message>
    <message>
        <source>To Game</source>
        <translation>Zum Spiel</translation>
    </message>
    <message>
        <source>Roll The Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Score The Roll</source>
        <translation>Wurf eintragen</translation>
    </message>
    <message>
        <source>End of Turn</source>
        <translation>Zugende</translation>
    </message>
    <message>
        <source>End of Game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Pentaro Rolled</source>
        <translation>Pentaro gewürfelt</translation>
    </message>
    <message>
        <source>Pentaro Bonus Scored</source>
        <translation>Pentaro-Bonus erzielt</translation>
    </message>
    <message>
        <source>Made All Time High Roll</source>
        <translation>Auf der Ehrenliste aller Zeiten</translation>
    </message>
    <message>
        <source>Best All Time High</source>
        <translation>Bestes aller Zeiten</translation>
    </message>
    <message>
        <source>Best Score of The Day</source>
        <translation>Bestes des Tages</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Scored a Zero</source>
        <translation>Null eingetragen</translation>
    </message>
    <message>
        <source>Oops (Undo)</source>
        <translation>Hoppla (Rückgängig)</translation>
    </message>
    <message>
        <source>Click on Menu</source>
        <translation>Menüklick</translation>
    </message>
    <message>
        <source>Hold a Dice</source>
        <translation>Würfel halten</translation>
    </message>
    <message>
        <source>Upper Bonus Scored</source>
        <translation>Bonus oben erzielt</translation>
    </message>
    <message>
        <source>Menu Drop</source>
        <translation>Menü öffnet</translation>
    </message>
    <message>
        <source>Show Scores</source>
        <translation>Bestenliste zeigen</translation>
    </message>
</context>
<context>
    <name>SoundMenus</name>
    <message>
        <source>Set Default &amp;Sounds</source>
        <translation>Standard&amp;klänge</translation>
    </message>
</context>
<context>
    <name>SoundSchemeEditor</name>
    <message>
        <source>No Scheme Chosen</source>
        <translation>Kein Schema gewählt</translation>
    </message>
    <message>
        <source>too many schemes</source>
        <translation>zu viele Schemata</translation>
    </message>
    <message>
        <source>Sound Files folder not found, either Setup was not run or the folder has been deleted or corrupted.</source>
        <translation>Der Ordner Sound Files wurde nicht gefunden: Entweder wurde das Spiel nicht eingerichtet, oder der Ordner wurde gelöscht oder beschädigt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Scheme?</source>
        <translation>Willst du dieses Schema wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Scheme Confirmation</source>
        <translation>Schema löschen</translation>
    </message>
    <message>
        <source>Changes made are not saved - If you want to save it later select Change Sound Schemes again and click on Save &amp; Close</source>
        <translation>Die Änderungen sind nicht gespeichert - um sie später zu speichern, wähle erneut Klangschemata ändern und klicke auf Speichern</translation>
    </message>
</context>
<context>
    <name>SoundSystem</name>
    <message>
        <source>Sound scheme file (sndschemes.txt) not found - loading default sounds</source>
        <translation>Datei der Klangschemata (sndschemes.txt) nicht gefunden - die Standardklänge werden geladen</translation>
    </message>
    <message>
        <source>Sound scheme file (sndschemes.txt) could not be read - loading default sounds</source>
        <translation>Datei der Klangschemata (sndschemes.txt) konnte nicht gelesen werden - die Standardklänge werden geladen</translation>
    </message>
    <message>
        <source>Sound scheme file (sndschemes.txt) could not be written - changes to the sound schemes will be lost when the game ends</source>
        <translation>Datei der Klangschemata (sndschemes.txt) konnte nicht geschrieben werden - Änderungen an den Klangschemata gehen am Spielende verloren</translation>
    </message>
    <message>
        <source>Are you sure you want to replace your sound schemes with default - any changes you have made will be lost</source>
        <translation>Willst du deine Klangschemata wirklich durch die Standardklänge ersetzen? Alle deine Änderungen gehen verloren</translation>
    </message>
    <message>
        <source>Replace Sound Schemes</source>
        <translation>Klangschemata ersetzen</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Nicht belegt</translation>
    </message>
</context>
<context>
    <name>StandingsStrip</name>
    <message>
        <source>Standings</source>
        <translation>Zwischenstand</translation>
    </message>
    <message>
        <source>%1 (computer), %2 points, %3 of %4 boxes, to play</source>
        <translation>%1 (Computer), %2 Punkte, %3 von %4 Feldern, am Zug</translation>
    </message>
    <message>
        <source>%1 (computer), %2 points, %3 of %4 boxes</source>
        <translation>%1 (Computer), %2 Punkte, %3 von %4 Feldern</translation>
    </message>
    <message>
        <source>%1, %2 points, %3 of %4 boxes, to play</source>
        <translation>%1, %2 Punkte, %3 von %4 Feldern, am Zug</translation>
    </message>
    <message>
        <source>%1, %2 points, %3 of %4 boxes</source>
        <translation>%1, %2 Punkte, %3 von %4 Feldern</translation>
    </message>
</context>
<context>
    <name>StatisticsModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>%1 holds no statistics window</source>
        <translation>%1 enthält kein Statistikfenster</translation>
    </message>
    <message>
        <source>The statistics window cannot be opened: its module could not be loaded (%1). The games are still recorded.</source>
        <translation>Das Statistikfenster kann nicht geöffnet werden: sein Modul ließ sich nicht laden (%1). Die Spiele werden weiterhin aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>StatisticsStore</name>
    <message>
        <source>It could not be renamed and is left as it is; new games go to a file of their own.</source>
        <translation>Sie ließ sich nicht umbenennen und bleibt, wie sie ist; neue Spiele kommen in eine eigene Datei.</translation>
    </message>
    <message>
        <source>It is kept as &quot;%1&quot; beside the new one.</source>
        <translation>Sie wird als „%1“ neben der neuen aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is damaged (line %2), so the statistics of its games start afresh.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>%1 ist beschädigt (Zeile %2), daher beginnt die Statistik ihrer Spiele von vorn.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The statistics could not be saved (%1). The old file is kept as it was; the games of this session are kept in memory and saved with the next game when there is room.</source>
        <translation>Die Statistik konnte nicht gespeichert werden (%1). Die alte Datei bleibt, wie sie war; die Spiele dieser Sitzung bleiben im Speicher und werden mit dem nächsten Spiel gespeichert, sobald Platz ist.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1%</source>
        <extracomment>a percentage, e.g. 12.5%</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>S&amp;piele:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>%1 (perfect play)</source>
        <translation>%1 (perfektes Spiel)</translation>
    </message>
    <message>
        <source>%1 (the advice&apos;s own play)</source>
        <translation>%1 (das Spiel der Ratschläge)</translation>
    </message>
    <message>
        <source>No games on record.

Mean of the best play: %1</source>
        <translation>Keine Spiele aufgezeichnet.

Mittel des besten Spiels: %1</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Gespielte Spiele: %1</translation>
    </message>
    <message>
        <source>Mean final score: %1</source>
        <translation>Mittleres Endergebnis: %1</translation>
    </message>
    <message>
        <source>Best final score: %1</source>
        <translation>Bestes Endergebnis: %1</translation>
    </message>
    <message>
        <source>Mean of the last %1 games: %2</source>
        <translation>Mittel der letzten %1 Spiele: %2</translation>
    </message>
    <message>
        <source>Upper bonus: %1 of columns</source>
        <translation>Bonus oben: %1 der Spalten</translation>
    </message>
    <message>
        <source>Upper bonus: %1 of games</source>
        <translation>Bonus oben: %1 der Spiele</translation>
    </message>
    <message>
        <source>A Pentaro scored: %1 of games</source>
        <translation>Ein Pentaro eingetragen: %1 der Spiele</translation>
    </message>
    <message>
        <source>Mean of the best play: %1</source>
        <translation>Mittel des besten Spiels: %1</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Mean x%1</source>
        <translation>Mittel x%1</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Endergebnisse</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>The last %1 games</source>
        <translation>Die letzten %1 Spiele</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <source>Running mean</source>
        <translation>Laufendes Mittel</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation>Perfektes Spiel</translation>
    </message>
    <message>
        <source>The advice&apos;s play</source>
        <translation>Spiel der Ratschläge</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>pentaro statistics.csv</source>
        <translation>pentaro statistik.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1 (%2).</source>
        <translation>Die Statistik konnte nicht in %1 geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wusstest du schon...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>Tipps beim &amp;Start zeigen</translation>
    </message>
</context>
<context>
    <name>TipSequence</name>
    <message>
        <source>That the %1 file was not found? 

Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <translation>Dass die Datei %1 nicht gefunden wurde? 

Leg mit einem Texteditor eine Textdatei namens %1 an, mit einem Tipp je Zeile. Leg sie dann in den Ordner des Programms. </translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Classic Single</source>
        <translation>Klassisch Einfach</translation>
    </message>
    <message>
        <source>&amp;Classic Pentaro</source>
        <translation>&amp;Klassisches Pentaro</translation>
    </message>
    <message>
        <source>Classic Triple</source>
        <translation>Klassisch Dreifach</translation>
    </message>
    <message>
        <source>Classic &amp;Triple Pentaro</source>
        <translation>Klassisches &amp;Dreifach-Pentaro</translation>
    </message>
    <message>
        <source>Six Dice Single</source>
        <translation>6 Würfel Einfach</translation>
    </message>
    <message>
        <source>&amp;Six Dice Pentaro</source>
        <translation>&amp;Sechs-Würfel-Pentaro</translation>
    </message>
    <message>
        <source>Six Dice Triple</source>
        <translation>6 Würfel Dreifach</translation>
    </message>
    <message>
        <source>Six Dice Triple &amp;Pentaro</source>
        <translation>Sechs-Würfel-Dreifach-&amp;Pentaro</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Hi there, what&apos;s your name?...</source>
        <translation>Hallo, wie heißt du?...</translation>
    </message>
    <message>
        <source>Enter Player&apos;s name here</source>
        <translation>Hier den Namen des Spielers eingeben</translation>
    </message>
    <message>
        <source>To the Game</source>
        <translation>Zum Spiel</translation>
    </message>
    <message>
        <source>Start the Game</source>
        <translation>Spiel beginnen</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Dein Name</translation>
    </message>
</context>
</TS>
