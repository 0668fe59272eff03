<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Designed and written by Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tested by the Thursday dice club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Pentaro Workshop game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideas, questions or a score worth bragging about? Write to the author, and find the Pentaro Workshop&apos;s other games on its web site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdviceDisplay</name>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, first column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, second column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, third column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: roll all the dice again - expect %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: keep %1 and roll - expect %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: score it in %1 - expect %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scored here now, expect a final score of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The advice switch could not be saved in %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the advice…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimationMenu</name>
    <message>
        <source>Thirty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twenty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First (Fastest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eighth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenth (Slowest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseSoundsDialog</name>
    <message>
        <source>Sound Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either type in a name for a new Scheme or select a current Scheme to work on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the sound you wish to modify - Check box indicates this event to play a sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This area displays the current file associated with the selected event. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the currently selected Wav file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the current Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scheme and close  this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes Sound Selection with only a temporary save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Changes and close this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to associate currently selected file with selected Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate to the directory (folder) containing WAV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses the file.... %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourChooser</name>
    <message>
        <source>&quot;Select a  Color&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiceWidget</name>
    <message>
        <source>Click to select or deselect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>All dice selected to hold - no dice to roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a number between 1 &amp; 6 to use the Fudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a number greater than zero and less than 7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Roll &apos;Em !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to roll the dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive score for this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rolls left this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fudge     Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select or deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops - Undo that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click her to score your roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many you would get if you clicked on adjacent Score Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to score your roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive total for this column Upper Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive total for this column Lower Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Pentaro Bonus for this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total for this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total points after adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound Schemes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default &amp;ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Sound Schemes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Variant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Of &amp;Hues in Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good luck, %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good luck %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more needed to score bonus!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fudge     On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fudge    On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fudge    Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>ALL TIME HONOUR ROLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAILY HONOUR ROLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SESSIONAL HONOUR ROLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete your All Time High Scores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete your Daily High Scores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete your Sessional High Scores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed the Honour Roll &amp; returns to the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset This Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears all scores for this roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears all scores for all Honour Rolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete all your High Scores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phew - That was close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Show Tips Screen Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; was not found next to the game.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HonourRolls</name>
    <message>
        <source>The high scores could not be saved in pentaroscores.dat (%1).<byte value="xd"/>
<byte value="xd"/>
They are kept while the game runs, and saving them is tried again at the next new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaroscores.dat file not found - all high scores from previous sessions lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaroscores.dat could not be read - high scores from previous sessions are not shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionCaptions</name>
    <message>
        <source>Turn Tips &amp;Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Tips &amp;On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Sound On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Tips On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Tips Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Tips &amp;Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Tips &amp;Sequential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &amp;Prompt Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Prompt Bar Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Prompt Bar On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Prompt Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Prompt Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Stranger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Congratulations, a new high score - you made # %1 on the All Time Honour Roll!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done, you made the Daily Honour Roll - First place for the day!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done, you made the Daily Honour Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of an advised game - the honour rolls keep only unaided scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of game<byte value="xd"/>
<byte value="xd"/>
No score recorded as Fudge was used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>One&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Of A Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hut (2 + 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House (3 + 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tower (4 + 2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Pentaro.ini file not found - defaults being loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro.ini could not be read - defaults being loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro.ini could not be saved - your settings of this session were not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you load the default ini&apos;s you will lose your settings - are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load default ini file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundEvents</name>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll The Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score The Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro Rolled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro Bonus Scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made All Time High Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best All Time High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score of The Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scored a Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold a Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Bonus Scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Scores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundMenus</name>
    <message>
        <source>Set Default &amp;Sounds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundSchemeEditor</name>
    <message>
        <source>No Scheme Chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many schemes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Files folder not found, either Setup was not run or the folder has been deleted or corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Scheme?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scheme Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes made are not saved - If you want to save it later select Change Sound Schemes again and click on Save &amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundSystem</name>
    <message>
        <source>Sound scheme file (sndschemes.txt) not found - loading default sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound scheme file (sndschemes.txt) could not be read - loading default sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound scheme file (sndschemes.txt) could not be written - changes to the sound schemes will be lost when the game ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to replace your sound schemes with default - any changes you have made will be lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Sound Schemes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipSequence</name>
    <message>
        <source>That the %1 file was not found? 

Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Classic Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic Pentaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic &amp;Triple Pentaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Dice Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Six Dice Pentaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Dice Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Dice Triple &amp;Pentaro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi there, what&apos;s your name?...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Player&apos;s name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
