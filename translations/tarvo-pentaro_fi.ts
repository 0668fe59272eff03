<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Designed and written by Tarvo</source>
        <translation>Suunnitellut ja kirjoittanut Tarvo</translation>
    </message>
    <message>
        <source>Tested by the Thursday dice club</source>
        <translation>Testannut torstain noppakerho</translation>
    </message>
    <message>
        <source>A Pentaro Workshop game</source>
        <translation>Pentaro-pajan peli</translation>
    </message>
    <message>
        <source>Ideas, questions or a score worth bragging about? Write to the author, and find the Pentaro Workshop&apos;s other games on its web site.</source>
        <translation>Ideoita, kysymyksiä tai tulos, jolla kehtaa kehuskella? Kirjoita tekijälle, ja löydä Pentaro-pajan muut pelit sen verkkosivuilta.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Tietoja pelistä %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Laitetiedot...</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versio %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>AccessibleCaptions</name>
    <message>
        <source>%1, column %2</source>
        <translation>%1, sarake %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: empty, would score %2</source>
        <translation>%1: tyhjä, antaisi %2</translation>
    </message>
    <message>
        <source>Prompt for %1: %2</source>
        <translation>Esikatselu, %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>tyhjä</translation>
    </message>
</context>
<context>
    <name>AdviceDisplay</name>
    <message>
        <source>about %1</source>
        <translation>noin %1</translation>
    </message>
    <message>
        <source>%1, first column</source>
        <translation>%1, ensimmäinen sarake</translation>
    </message>
    <message>
        <source>%1, second column</source>
        <translation>%1, toinen sarake</translation>
    </message>
    <message>
        <source>%1, third column</source>
        <translation>%1, kolmas sarake</translation>
    </message>
    <message>
        <source>Expected final score: %1</source>
        <translation>Odotettu lopputulos: %1</translation>
    </message>
    <message>
        <source>Best: roll all the dice again - expect %1</source>
        <translation>Paras: heitä kaikki nopat uudelleen - odotus %1</translation>
    </message>
    <message>
        <source>Best: keep %1 and roll - expect %2</source>
        <translation>Paras: pidä %1 ja heitä - odotus %2</translation>
    </message>
    <message>
        <source>Best: score it in %1 - expect %2</source>
        <translation>Paras: kirjaa kohtaan %1 - odotus %2</translation>
    </message>
    <message>
        <source>Scored here now, expect a final score of %1</source>
        <translation>Tähän nyt kirjattuna odotettu lopputulos %1</translation>
    </message>
    <message>
        <source>The advice switch could not be saved in %1:<byte value="xd"/>
%2</source>
        <translation>Neuvojen asetusta ei voitu tallentaa tiedostoon %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Working out the advice…</source>
        <translation>Neuvoja lasketaan…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Mietin…</translation>
    </message>
</context>
<context>
    <name>AnimationMenu</name>
    <message>
        <source>Thirty</source>
        <translation>Kolmekymmentä</translation>
    </message>
    <message>
        <source>Twenty</source>
        <translation>Kaksikymmentä</translation>
    </message>
    <message>
        <source>Fifteen</source>
        <translation>Viisitoista</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Kymmenen</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Kahdeksan</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Seitsemän</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Kuusi</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Viisi</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Neljä</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Kolme</translation>
    </message>
    <message>
        <source>First (Fastest)</source>
        <translation>Ensimmäinen (nopein)</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Toinen</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Kolmas</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Neljäs</translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation>Viides</translation>
    </message>
    <message>
        <source>Sixth</source>
        <translation>Kuudes</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Seitsemäs</translation>
    </message>
    <message>
        <source>Eighth</source>
        <translation>Kahdeksas</translation>
    </message>
    <message>
        <source>Ninth</source>
        <translation>Yhdeksäs</translation>
    </message>
    <message>
        <source>Tenth (Slowest)</source>
        <translation>Kymmenes (hitain)</translation>
    </message>
</context>
<context>
    <name>ChooseSoundsDialog</name>
    <message>
        <source>Sound Selection</source>
        <translation>Äänten valinta</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Ääniteemat</translation>
    </message>
    <message>
        <source>Either type in a name for a new Scheme or select a current Scheme to work on.</source>
        <translation>Kirjoita uuden teeman nimi tai valitse muokattavaksi jokin nykyisistä teemoista.</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>Select the sound you wish to modify - Check box indicates this event to play a sound</source>
        <translation>Valitse muutettava ääni - rasti ruudussa tarkoittaa, että tapahtuma soittaa äänen</translation>
    </message>
    <message>
        <source>This area displays the current file associated with the selected event. </source>
        <translation>Tässä näkyy valittuun tapahtumaan liitetty tiedosto. </translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Kokeile ääntä</translation>
    </message>
    <message>
        <source>Plays the currently selected Wav file</source>
        <translation>Soittaa valitun Wav-tiedoston</translation>
    </message>
    <message>
        <source>Delete Scheme</source>
        <translation>Poista teema</translation>
    </message>
    <message>
        <source>Deletes the current Scheme</source>
        <translation>Poistaa nykyisen teeman</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save Scheme and close  this screen</source>
        <translation>Tallenna teema ja sulje tämä ikkuna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Closes Sound Selection with only a temporary save</source>
        <translation>Sulkee äänten valinnan ja pitää muutokset vain väliaikaisesti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Cancel Changes and close this screen</source>
        <translation>Hylkää muutokset ja sulje tämä ikkuna</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>Wav-tiedostot</translation>
    </message>
    <message>
        <source>Double click to associate currently selected file with selected Event</source>
        <translation>Kaksoisnapsautus liittää valitun tiedoston valittuun tapahtumaan</translation>
    </message>
    <message>
        <source>Navigate to the directory (folder) containing WAV files</source>
        <translation>Siirry kansioon, jossa WAV-tiedostot ovat</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses the file.... %2</source>
        <translation>&apos;%1&apos; käyttää tiedostoa.... %2</translation>
    </message>
</context>
<context>
    <name>ColourChooser</name>
    <message>
        <source>&quot;Select a  Color&quot;</source>
        <translation>&quot;Valitse  väri&quot;</translation>
    </message>
</context>
<context>
    <name>DiceWidget</name>
    <message>
        <source>Click to select or deselect</source>
        <translation>Napsauta pitääksesi tai vapauttaaksesi</translation>
    </message>
    <message>
        <source>not rolled</source>
        <translation>heittämättä</translation>
    </message>
    <message>
        <source>one</source>
        <translation>yksi</translation>
    </message>
    <message>
        <source>two</source>
        <translation>kaksi</translation>
    </message>
    <message>
        <source>three</source>
        <translation>kolme</translation>
    </message>
    <message>
        <source>four</source>
        <translation>neljä</translation>
    </message>
    <message>
        <source>five</source>
        <translation>viisi</translation>
    </message>
    <message>
        <source>six</source>
        <translation>kuusi</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <translation>Noppa %1: %2, pidetty</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Noppa %1: %2</translation>
    </message>
</context>
<context>
    <name>FileStore</name>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 on linkki tiedostoon, jota ei ole</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 on linkki kohteeseen %2, joka ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ei ole tavallinen tiedosto</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>All dice selected to hold - no dice to roll</source>
        <translation>Kaikki nopat on pidetty - ei heitettäviä noppia</translation>
    </message>
    <message>
        <source>You must enter a number between 1 &amp; 6 to use the Fudge</source>
        <translation>Huijataksesi anna luku väliltä 1–6</translation>
    </message>
    <message>
        <source>Must be a number greater than zero and less than 7</source>
        <translation>Luvun on oltava suurempi kuin nolla ja pienempi kuin 7</translation>
    </message>
</context>
<context>
    <name>GameKinds</name>
    <message>
        <source>Unaided</source>
        <translation>Ilman apua</translation>
    </message>
    <message>
        <source>Advised</source>
        <translation>Neuvoilla</translation>
    </message>
    <message>
        <source>Fudged</source>
        <translation>Huijattu</translation>
    </message>
    <message>
        <source>Against opponents</source>
        <translation>Toisia vastaan</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Roll &apos;Em !</source>
        <translation>Heitä !</translation>
    </message>
    <message>
        <source>Click here to roll the dice</source>
        <translation>Napsauta tästä heittääksesi nopat</translation>
    </message>
    <message>
        <source>Progressive score for this game</source>
        <translation>Tämän pelin pisteet tähän asti</translation>
    </message>
    <message>
        <source>Number of rolls left this turn</source>
        <translation>Tämän vuoron jäljellä olevat heitot</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Yht.</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Heittoja</translation>
    </message>
    <message>
        <source>Fudge     Off</source>
        <translation>Huijaus     Pois</translation>
    </message>
    <message>
        <source>Click to select or deselect</source>
        <translation>Napsauta pitääksesi tai vapauttaaksesi</translation>
    </message>
    <message>
        <source>Exit the game</source>
        <translation>Lopeta peli</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Näytä parhaat tulokset</translation>
    </message>
    <message>
        <source>Oops - Undo that</source>
        <translation>Hups - peru tuo</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Aloita uusi peli</translation>
    </message>
    <message>
        <source>Click her to score your roll</source>
        <translation>Napsauta tästä kirjataksesi heiton</translation>
    </message>
    <message>
        <source>How many you would get if you clicked on adjacent Score Box</source>
        <translation>Näin monta pistettä saisit napsauttamalla viereistä ruutua</translation>
    </message>
    <message>
        <source>Click here to score your roll</source>
        <translation>Napsauta tästä kirjataksesi heiton</translation>
    </message>
    <message>
        <source>Total Upper</source>
        <translation>Yläosa yht.</translation>
    </message>
    <message>
        <source>Upper Bonus</source>
        <translation>Yläbonus</translation>
    </message>
    <message>
        <source>Progressive total for this column Upper Area</source>
        <translation>Tämän sarakkeen yläosan pisteet tähän asti</translation>
    </message>
    <message>
        <source>Total Lower</source>
        <translation>Alaosa yht.</translation>
    </message>
    <message>
        <source>Pentaro Bonus</source>
        <translation>Pentarobonus</translation>
    </message>
    <message>
        <source>Total Column</source>
        <translation>Sarake yht.</translation>
    </message>
    <message>
        <source>Adjusted Total</source>
        <translation>Kerrottuna</translation>
    </message>
    <message>
        <source>Progressive total for this column Lower Area</source>
        <translation>Tämän sarakkeen alaosan pisteet tähän asti</translation>
    </message>
    <message>
        <source>Total Pentaro Bonus for this column</source>
        <translation>Tämän sarakkeen pentarobonus yhteensä</translation>
    </message>
    <message>
        <source>Total for this column</source>
        <translation>Tämän sarakkeen pisteet yhteensä</translation>
    </message>
    <message>
        <source>Total points after adjustment</source>
        <translation>Pisteet sarakkeen kertoimella</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Sound Schemes</source>
        <translation>&amp;Äänimallit</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>A&amp;nimaatio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>&amp;Change Player</source>
        <translation>&amp;Vaihda pelaaja</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Ennätykset</translation>
    </message>
    <message>
        <source>&amp;Set to Defaults</source>
        <translation>Palauta &amp;oletukset</translation>
    </message>
    <message>
        <source>Set Default &amp;ini</source>
        <translation>Oletus&amp;asetukset</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Change Sound Schemes</source>
        <translation>Muokkaa ääni&amp;malleja</translation>
    </message>
    <message>
        <source>Change &amp;Variant</source>
        <translation>Vaihda &amp;pelimuoto</translation>
    </message>
    <message>
        <source>Show &amp;Advice</source>
        <translation>Näytä &amp;neuvot</translation>
    </message>
    <message>
        <source># Of &amp;Hues in Roll</source>
        <translation>&amp;Sävyjä heitossa</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Nopeus</translation>
    </message>
    <message>
        <source>Good luck, %1 !</source>
        <translation>Onnea, %1 !</translation>
    </message>
    <message>
        <source>Good luck %1 !</source>
        <translation>Onnea %1 !</translation>
    </message>
    <message>
        <source>Bonus Scored</source>
        <translation>Bonus saavutettu</translation>
    </message>
    <message>
        <source>%1 more needed to score bonus!</source>
        <translation>Vielä %1 bonukseen!</translation>
    </message>
    <message>
        <source>Fudge     On</source>
        <translation>Huijaus     Päällä</translation>
    </message>
    <message>
        <source>Fudge    On</source>
        <translation>Huijaus    Päällä</translation>
    </message>
    <message>
        <source>Fudge    Off</source>
        <translation>Huijaus    Pois</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Tilastot</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Hidas</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Tavallinen</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Nopea</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Välitön</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Vuorossa: %1</translation>
    </message>
    <message>
        <source>Expects %1</source>
        <translation>Odotusarvo %1</translation>
    </message>
    <message>
        <source>Scores now, expects %1</source>
        <translation>Merkitsee nyt, odotusarvo %1</translation>
    </message>
    <message>
        <source>Keeps nothing, expects %1</source>
        <translation>Ei pidä mitään, odotusarvo %1</translation>
    </message>
    <message>
        <source>Keeps %1, expects %2</source>
        <translation>Pitää %1, odotusarvo %2</translation>
    </message>
    <message>
        <source>End of game<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Peli päättyi<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tilanne</translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation>Pel&amp;aajat...</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>Tietokoneen n&amp;opeus</translation>
    </message>
    <message>
        <source>The players could not be saved: %1</source>
        <translation>Pelaajia ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <translation>%1 voittaa tuloksella %2</translation>
    </message>
    <message>
        <source>%1 share first place with %2</source>
        <extracomment>%1 names the players who tie, joined by the word for &quot;and&quot;.</extracomment>
        <translation>%1 jakavat ensimmäisen sijan tuloksella %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ja </translation>
    </message>
    <message>
        <source>No score recorded as Fudge was used</source>
        <translation>Tulosta ei kirjattu, koska huijattiin</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>ALL TIME HONOUR ROLL</source>
        <translation>KAIKKIEN AIKOJEN KUNNIALISTA</translation>
    </message>
    <message>
        <source>DAILY HONOUR ROLL</source>
        <translation>PÄIVÄN KUNNIALISTA</translation>
    </message>
    <message>
        <source>SESSIONAL HONOUR ROLL</source>
        <translation>ISTUNNON KUNNIALISTA</translation>
    </message>
    <message>
        <source>Do you really want to delete your All Time High Scores?</source>
        <translation>Haluatko varmasti poistaa kaikkien aikojen parhaat tuloksesi?</translation>
    </message>
    <message>
        <source>Do you really want to delete your Daily High Scores?</source>
        <translation>Haluatko varmasti poistaa päivän parhaat tuloksesi?</translation>
    </message>
    <message>
        <source>Do you really want to delete your Sessional High Scores?</source>
        <translation>Haluatko varmasti poistaa istunnon parhaat tuloksesi?</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Kunniagalleria</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closed the Honour Roll &amp; returns to the game</source>
        <translation>Sulkee kunnialistan ja palaa peliin</translation>
    </message>
    <message>
        <source>Reset This Roll</source>
        <translation>Tyhjennä tämä</translation>
    </message>
    <message>
        <source>Clears all scores for this roll</source>
        <translation>Poistaa tämän listan kaikki tulokset</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Clears all scores for all Honour Rolls</source>
        <translation>Poistaa kaikkien kunnialistojen kaikki tulokset</translation>
    </message>
    <message>
        <source>Do you really want to delete all your High Scores?</source>
        <translation>Haluatko varmasti poistaa kaikki parhaat tuloksesi?</translation>
    </message>
    <message>
        <source>Phew - That was close</source>
        <translation>Huh - olipa lähellä</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, tyhjä</translation>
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
        <translation>&amp;Näytä päivän vinkki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Tietoja pelistä %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Ohje</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sisällys</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Takaisin</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Su&amp;lje</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; was not found next to the game.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ohje ei ole saatavilla&lt;/h2&gt;&lt;p&gt;Ohjetiedostoa ”%1” ei löytynyt pelin vierestä.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HonourRolls</name>
    <message>
        <source>The high scores could not be saved in pentaroscores.dat (%1).<byte value="xd"/>
<byte value="xd"/>
They are kept while the game runs, and saving them is tried again at the next new game.</source>
        <translation>Parhaita tuloksia ei voitu tallentaa tiedostoon pentaroscores.dat (%1).<byte value="xd"/>
<byte value="xd"/>
Ne säilyvät pelin ajan, ja tallennusta yritetään uudelleen seuraavan uuden pelin alussa.</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Kaikki ajat</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Istunto</translation>
    </message>
    <message>
        <source>Pentaroscores.dat file not found - all high scores from previous sessions lost.</source>
        <translation>Tiedostoa Pentaroscores.dat ei löytynyt - aiempien istuntojen parhaat tulokset ovat kadonneet.</translation>
    </message>
    <message>
        <source>Pentaroscores.dat could not be read - high scores from previous sessions are not shown.</source>
        <translation>Tiedostoa Pentaroscores.dat ei voitu lukea - aiempien istuntojen parhaita tuloksia ei näytetä.</translation>
    </message>
</context>
<context>
    <name>OptionCaptions</name>
    <message>
        <source>Turn Tips &amp;Off</source>
        <translation>&amp;Vinkit pois</translation>
    </message>
    <message>
        <source>Turn Tips &amp;On</source>
        <translation>&amp;Vinkit päälle</translation>
    </message>
    <message>
        <source>&amp;On/Off</source>
        <translation>&amp;Päälle/Pois</translation>
    </message>
    <message>
        <source>Turn &amp;Off</source>
        <translation>Kytke &amp;pois</translation>
    </message>
    <message>
        <source>Turn &amp;On</source>
        <translation>Kytke &amp;päälle</translation>
    </message>
    <message>
        <source>Turn &amp;Sound On</source>
        <translation>&amp;Äänet päälle</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>&amp;Äänet pois</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>&amp;Äänet päälle</translation>
    </message>
    <message>
        <source>Turn &amp;Tips On</source>
        <translation>&amp;Vinkit päälle</translation>
    </message>
    <message>
        <source>Turn &amp;Tips Off</source>
        <translation>&amp;Vinkit pois</translation>
    </message>
    <message>
        <source>Make Tips &amp;Random</source>
        <translation>Vinkit &amp;satunnaisesti</translation>
    </message>
    <message>
        <source>Make Tips &amp;Sequential</source>
        <translation>Vinkit &amp;järjestyksessä</translation>
    </message>
    <message>
        <source>Hide &amp;Prompt Bar</source>
        <translation>Piilota &amp;esikatselu</translation>
    </message>
    <message>
        <source>Turn &amp;Prompt Bar Off</source>
        <translation>&amp;Esikatselu pois</translation>
    </message>
    <message>
        <source>Turn &amp;Prompt Bar On</source>
        <translation>&amp;Esikatselu päälle</translation>
    </message>
    <message>
        <source>Hide Prompt Bar</source>
        <translation>Piilota esikatselu</translation>
    </message>
    <message>
        <source>Show Prompt Bar</source>
        <translation>Näytä esikatselu</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Stranger</source>
        <translation>Muukalainen</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>(empty)</source>
        <translation>(tyhjä)</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sinä</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Henkilö</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <translation>Tietokone – helppo</translation>
    </message>
    <message>
        <source>Computer - Good</source>
        <translation>Tietokone – hyvä</translation>
    </message>
    <message>
        <source>Computer - Perfect</source>
        <translation>Tietokone – täydellinen</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Helppo</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Täydellinen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Pelaajat</translation>
    </message>
    <message>
        <source>Up to six seats, in the order they play:</source>
        <translation>Enintään kuusi paikkaa, pelivuorojen järjestyksessä:</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Paikka %1</translation>
    </message>
    <message>
        <source>Name of seat %1</source>
        <translation>Paikan %1 nimi</translation>
    </message>
    <message>
        <source>Seat &amp;%1</source>
        <translation>Paikka &amp;%1</translation>
    </message>
    <message>
        <source>Every seat but yours needs a name of up to 12 characters; you may sit once, and alone only as yourself.</source>
        <translation>Jokainen paikka omaasi lukuun ottamatta tarvitsee enintään 12 merkin nimen; voit istua vain yhdellä paikalla ja yksin vain itsenäsi.</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Congratulations, a new high score - you made # %1 on the All Time Honour Roll!!!</source>
        <translation>Onnittelut, uusi ennätys - sijoituit sijalle %1 kaikkien aikojen kunnialistalla!!!</translation>
    </message>
    <message>
        <source>Well done, you made the Daily Honour Roll - First place for the day!</source>
        <translation>Hienoa, pääsit päivän kunnialistalle - päivän paras!</translation>
    </message>
    <message>
        <source>Well done, you made the Daily Honour Roll</source>
        <translation>Hienoa, pääsit päivän kunnialistalle</translation>
    </message>
    <message>
        <source>Best score this session</source>
        <translation>Istunnon paras tulos</translation>
    </message>
    <message>
        <source>End of an advised game - the honour rolls keep only unaided scores</source>
        <translation>Neuvotun pelin loppu - kunnialistoille pääsevät vain ilman apua saadut tulokset</translation>
    </message>
    <message>
        <source>End of game<byte value="xd"/>
<byte value="xd"/>
No score recorded as Fudge was used</source>
        <translation>Peli päättyi<byte value="xd"/>
<byte value="xd"/>
Tulosta ei kirjattu, koska huijausta käytettiin</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>One&apos;s</source>
        <translation>Ykköset</translation>
    </message>
    <message>
        <source>Two&apos;s</source>
        <translation>Kakkoset</translation>
    </message>
    <message>
        <source>Three&apos;s</source>
        <translation>Kolmoset</translation>
    </message>
    <message>
        <source>Four&apos;s</source>
        <translation>Neloset</translation>
    </message>
    <message>
        <source>Five&apos;s</source>
        <translation>Viitoset</translation>
    </message>
    <message>
        <source>Six&apos;s</source>
        <translation>Kuutoset</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Kolme samaa</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Neljä samaa</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Täyskäsi</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Pieni suora</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Iso suora</translation>
    </message>
    <message>
        <source>Pentaro</source>
        <translation>Pentaro</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Sattuma</translation>
    </message>
    <message>
        <source>1 Pair</source>
        <translation>1 pari</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>2 paria</translation>
    </message>
    <message>
        <source>3 Pair</source>
        <translation>3 paria</translation>
    </message>
    <message>
        <source>5 Of A Kind</source>
        <translation>Viisi samaa</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Pieni suora</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Iso suora</translation>
    </message>
    <message>
        <source>Full Straight</source>
        <translation>Täysi suora</translation>
    </message>
    <message>
        <source>Hut (2 + 3)</source>
        <translation>Mökki (2 + 3)</translation>
    </message>
    <message>
        <source>House (3 + 3)</source>
        <translation>Talo (3 + 3)</translation>
    </message>
    <message>
        <source>Tower (4 + 2)</source>
        <translation>Torni (4 + 2)</translation>
    </message>
</context>
<context>
    <name>Seats</name>
    <message>
        <source>The players file could not be read - you play alone</source>
        <translation>Pelaajatiedostoa ei voitu lukea – pelaat yksin</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Pentaro.ini file not found - defaults being loaded</source>
        <translation>Tiedostoa Pentaro.ini ei löytynyt - ladataan oletukset</translation>
    </message>
    <message>
        <source>Pentaro.ini could not be read - defaults being loaded</source>
        <translation>Tiedostoa Pentaro.ini ei voitu lukea - ladataan oletukset</translation>
    </message>
    <message>
        <source>Pentaro.ini could not be saved - your settings of this session were not kept.</source>
        <translation>Tiedostoa Pentaro.ini ei voitu tallentaa - tämän istunnon asetuksia ei säilytetty.</translation>
    </message>
    <message>
        <source>If you load the default ini&apos;s you will lose your settings - are you sure?</source>
        <translation>Jos lataat oletusasetukset, menetät omat asetuksesi - oletko varma?</translation>
    </message>
    <message>
        <source>Load default ini file</source>
        <translation>Lataa oletusasetukset</translation>
    </message>
    <message>
        <source>%1 could not be kept as %2: %3</source>
        <translation>Tiedostoa %1 ei voitu säilyttää nimellä %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be kept: %2 damaged copies are there already</source>
        <translation>Tiedostoa %1 ei voitu säilyttää: vioittuneita kopioita on jo %2</translation>
    </message>
</context>
<context>
    <name>SoundEvents</name>
    <message>
        <source>Introduction</source>
        <translation>Tervetulo</translation>
    </message>
    <message>
        <source>To Game</source>
        <translation>Peliin</translation>
    </message>
    <message>
        <source>Roll The Dice</source>
        <translation>Nopanheitto</translation>
    </message>
    <message>
        <source>Score The Roll</source>
        <translation>Heiton kirjaus</translation>
    </message>
    <message>
        <source>End of Turn</source>
        <translation>Vuoron loppu</translation>
    </message>
    <message>
        <source>End of Game</source>
        <translation>Pelin loppu</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Pelin lopetus</translation>
    </message>
    <message>
        <source>Pentaro Rolled</source>
        <translation>Pentaro heitetty</translation>
    </message>
    <message>
        <source>Pentaro Bonus Scored</source>
        <translation>Pentarobonus saatu</translation>
    </message>
    <message>
        <source>Made All Time High Roll</source>
        <translation>Kaikkien aikojen listalle</translation>
    </message>
    <message>
        <source>Best All Time High</source>
        <translation>Kaikkien aikojen paras</translation>
    </message>
    <message>
        <source>Best Score of The Day</source>
        <translation>Päivän paras</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Scored a Zero</source>
        <translation>Nolla kirjattu</translation>
    </message>
    <message>
        <source>Oops (Undo)</source>
        <translation>Hups (peru)</translation>
    </message>
    <message>
        <source>Click on Menu</source>
        <translation>Valikon napsautus</translation>
    </message>
    <message>
        <source>Hold a Dice</source>
        <translation>Nopan pito</translation>
    </message>
    <message>
        <source>Upper Bonus Scored</source>
        <translation>Yläbonus saatu</translation>
    </message>
    <message>
        <source>Menu Drop</source>
        <translation>Valikon avaus</translation>
    </message>
    <message>
        <source>Show Scores</source>
        <translation>Tulosten näyttö</translation>
    </message>
</context>
<context>
    <name>SoundMenus</name>
    <message>
        <source>Set Default &amp;Sounds</source>
        <translation>Oletus&amp;äänet</translation>
    </message>
</context>
<context>
    <name>SoundSchemeEditor</name>
    <message>
        <source>No Scheme Chosen</source>
        <translation>Teemaa ei ole valittu</translation>
    </message>
    <message>
        <source>too many schemes</source>
        <translation>liikaa teemoja</translation>
    </message>
    <message>
        <source>Sound Files folder not found, either Setup was not run or the folder has been deleted or corrupted.</source>
        <translation>Kansiota Sound Files ei löytynyt: joko peliä ei ole asennettu tai kansio on poistettu tai vioittunut.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Scheme?</source>
        <translation>Haluatko varmasti poistaa tämän teeman?</translation>
    </message>
    <message>
        <source>Delete Scheme Confirmation</source>
        <translation>Teeman poisto</translation>
    </message>
    <message>
        <source>Changes made are not saved - If you want to save it later select Change Sound Schemes again and click on Save &amp; Close</source>
        <translation>Muutoksia ei ole tallennettu - tallentaaksesi ne myöhemmin valitse uudelleen Muokkaa ääniteemoja ja napsauta Tallenna</translation>
    </message>
</context>
<context>
    <name>SoundSystem</name>
    <message>
        <source>Sound scheme file (sndschemes.txt) not found - loading default sounds</source>
        <translation>Ääniteematiedostoa (sndschemes.txt) ei löytynyt - ladataan oletusäänet</translation>
    </message>
    <message>
        <source>Sound scheme file (sndschemes.txt) could not be read - loading default sounds</source>
        <translation>Ääniteematiedostoa (sndschemes.txt) ei voitu lukea - ladataan oletusäänet</translation>
    </message>
    <message>
        <source>Sound scheme file (sndschemes.txt) could not be written - changes to the sound schemes will be lost when the game ends</source>
        <translation>Ääniteematiedostoa (sndschemes.txt) ei voitu kirjoittaa - ääniteemojen muutokset katoavat pelin päättyessä</translation>
    </message>
    <message>
        <source>Are you sure you want to replace your sound schemes with default - any changes you have made will be lost</source>
        <translation>Haluatko varmasti korvata ääniteemasi oletuksilla? Kaikki tekemäsi muutokset menetetään</translation>
    </message>
    <message>
        <source>Replace Sound Schemes</source>
        <translation>Korvaa ääniteemat</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Vapaa</translation>
    </message>
</context>
<context>
    <name>StandingsStrip</name>
    <message>
        <source>Standings</source>
        <translation>Tilanne</translation>
    </message>
    <message>
        <source>%1 (computer), %2 points, %3 of %4 boxes, to play</source>
        <translation>%1 (tietokone), %2 pistettä, %3/%4 ruutua, vuorossa</translation>
    </message>
    <message>
        <source>%1 (computer), %2 points, %3 of %4 boxes</source>
        <translation>%1 (tietokone), %2 pistettä, %3/%4 ruutua</translation>
    </message>
    <message>
        <source>%1, %2 points, %3 of %4 boxes, to play</source>
        <translation>%1, %2 pistettä, %3/%4 ruutua, vuorossa</translation>
    </message>
    <message>
        <source>%1, %2 points, %3 of %4 boxes</source>
        <translation>%1, %2 pistettä, %3/%4 ruutua</translation>
    </message>
</context>
<context>
    <name>StatisticsModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 puuttuu</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ei ole tiedosto</translation>
    </message>
    <message>
        <source>%1 holds no statistics window</source>
        <translation>%1 ei sisällä tilastoikkunaa</translation>
    </message>
    <message>
        <source>The statistics window cannot be opened: its module could not be loaded (%1). The games are still recorded.</source>
        <translation>Tilastoikkunaa ei voi avata: sen moduulia ei voitu ladata (%1). Pelit kirjataan silti.</translation>
    </message>
</context>
<context>
    <name>StatisticsStore</name>
    <message>
        <source>It could not be renamed and is left as it is; new games go to a file of their own.</source>
        <translation>Sitä ei voitu nimetä uudelleen, joten se jää ennalleen; uudet pelit menevät omaan tiedostoonsa.</translation>
    </message>
    <message>
        <source>It is kept as &quot;%1&quot; beside the new one.</source>
        <translation>Se säilytetään nimellä ”%1” uuden rinnalla.</translation>
    </message>
    <message>
        <source>%1 is damaged (line %2), so the statistics of its games start afresh.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>%1 on vioittunut (rivi %2), joten sen pelien tilastot alkavat alusta.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The statistics could not be saved (%1). The old file is kept as it was; the games of this session are kept in memory and saved with the next game when there is room.</source>
        <translation>Tilastoja ei voitu tallentaa (%1). Vanha tiedosto säilyy ennallaan; tämän istunnon pelit pidetään muistissa ja tallennetaan seuraavan pelin yhteydessä, kun tilaa on.</translation>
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
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Pelaaja:</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>P&amp;elit:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Vie CSV-tiedostoon...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Kaikki pelaajat</translation>
    </message>
    <message>
        <source>%1 (perfect play)</source>
        <translation>%1 (täydellinen peli)</translation>
    </message>
    <message>
        <source>%1 (the advice&apos;s own play)</source>
        <translation>%1 (neuvojen oma peli)</translation>
    </message>
    <message>
        <source>No games on record.

Mean of the best play: %1</source>
        <translation>Ei kirjattuja pelejä.

Parhaan pelin keskiarvo: %1</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Pelattuja pelejä: %1</translation>
    </message>
    <message>
        <source>Mean final score: %1</source>
        <translation>Loppupisteiden keskiarvo: %1</translation>
    </message>
    <message>
        <source>Best final score: %1</source>
        <translation>Paras loppupistemäärä: %1</translation>
    </message>
    <message>
        <source>Mean of the last %1 games: %2</source>
        <translation>Viimeisten %1 pelin keskiarvo: %2</translation>
    </message>
    <message>
        <source>Upper bonus: %1 of columns</source>
        <translation>Yläbonus: %1 sarakkeista</translation>
    </message>
    <message>
        <source>Upper bonus: %1 of games</source>
        <translation>Yläbonus: %1 peleistä</translation>
    </message>
    <message>
        <source>A Pentaro scored: %1 of games</source>
        <translation>Pentaro merkitty: %1 peleistä</translation>
    </message>
    <message>
        <source>Mean of the best play: %1</source>
        <translation>Parhaan pelin keskiarvo: %1</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Keskiarvo</translation>
    </message>
    <message>
        <source>Mean x%1</source>
        <translation>Keskiarvo x%1</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Loppupisteet</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Pelit</translation>
    </message>
    <message>
        <source>The last %1 games</source>
        <translation>Viimeiset %1 peliä</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Loppupisteet</translation>
    </message>
    <message>
        <source>Running mean</source>
        <translation>Liukuva keskiarvo</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation>Täydellinen peli</translation>
    </message>
    <message>
        <source>The advice&apos;s play</source>
        <translation>Neuvojen peli</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Vie CSV-tiedostoon</translation>
    </message>
    <message>
        <source>pentaro statistics.csv</source>
        <translation>pentaro tilastot.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-tiedostot (*.csv);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1 (%2).</source>
        <translation>Tilastoja ei voitu kirjoittaa tiedostoon %1 (%2).</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Järjestelmätietoja ei ole nyt saatavilla</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Päivän vinkki</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Tiesitkö...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Seuraava</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>Näytä vinkit &amp;aluksi</translation>
    </message>
</context>
<context>
    <name>TipSequence</name>
    <message>
        <source>That the %1 file was not found? 

Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <translation>Että tiedostoa %1 ei löytynyt? 

Tee tekstieditorilla tekstitiedosto nimeltä %1, yksi vinkki riville. Sijoita se sitten samaan kansioon kuin ohjelma. </translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Classic Single</source>
        <translation>Klassinen yksöis</translation>
    </message>
    <message>
        <source>&amp;Classic Pentaro</source>
        <translation>&amp;Klassinen Pentaro</translation>
    </message>
    <message>
        <source>Classic Triple</source>
        <translation>Klassinen kolmois</translation>
    </message>
    <message>
        <source>Classic &amp;Triple Pentaro</source>
        <translation>Klassinen k&amp;olmois-Pentaro</translation>
    </message>
    <message>
        <source>Six Dice Single</source>
        <translation>6 noppaa yksöis</translation>
    </message>
    <message>
        <source>&amp;Six Dice Pentaro</source>
        <translation>K&amp;uuden nopan Pentaro</translation>
    </message>
    <message>
        <source>Six Dice Triple</source>
        <translation>6 noppaa kolmois</translation>
    </message>
    <message>
        <source>Six Dice Triple &amp;Pentaro</source>
        <translation>Kuuden nopan kolmois-&amp;Pentaro</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Tervetuloa</translation>
    </message>
    <message>
        <source>Hi there, what&apos;s your name?...</source>
        <translation>Hei, mikä sinun nimesi on?...</translation>
    </message>
    <message>
        <source>Enter Player&apos;s name here</source>
        <translation>Kirjoita pelaajan nimi tähän</translation>
    </message>
    <message>
        <source>To the Game</source>
        <translation>Peliin</translation>
    </message>
    <message>
        <source>Start the Game</source>
        <translation>Aloita peli</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Nimesi</translation>
    </message>
</context>
</TS>
