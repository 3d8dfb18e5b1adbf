<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AboutContent</name>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quarrion developers.
Quarrion is free software under the GNU General Public License, version 3 or later, and comes with no warranty.</source>
        <translation>Copyright © 2026 die Quarrion-Entwickler.
Quarrion ist freie Software unter der GNU General Public License, Version 3 oder neuer, und kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>You have now wasted %1 playing this game.</source>
        <translation>Du hast mit diesem Spiel schon %1 vertrödelt.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <source>Quick Drop</source>
        <translation>Schneller fallen</translation>
    </message>
    <message>
        <source>Drop To Floor</source>
        <translation>Ganz fallen lassen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>DialogHelpers</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>No Clipping is now on.</source>
        <translation>No Clipping ist jetzt an.</translation>
    </message>
    <message>
        <source>No Clipping is now off.</source>
        <translation>No Clipping ist jetzt aus.</translation>
    </message>
    <message>
        <source>Enter the number of the level that you want to skip to.</source>
        <translation>Gib die Nummer des Levels ein, zu dem du springen willst.</translation>
    </message>
    <message>
        <source>Both players</source>
        <translation>Beide Spieler</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>Change Level Cheat</source>
        <translation>Level-Cheat</translation>
    </message>
    <message>
        <source>This is not a valid level number.</source>
        <translation>Das ist keine gültige Levelnummer.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <source>Level game</source>
        <translation>Levelspiel</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
</context>
<context>
    <name>GameSurface</name>
    <message>
        <source>Playing field</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>HelpAndWeb</name>
    <message>
        <source>Visit %1</source>
        <translation>Zu %1</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <translation>Der Webbrowser konnte leider nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Visit %1 web site</source>
        <translation>Website von %1 besuchen</translation>
    </message>
    <message>
        <source>Sorry, Help cannot be displayed.
This may be because the file Help.htm is missing.</source>
        <translation>Die Hilfe kann leider nicht angezeigt werden.
Vielleicht fehlt die Datei Help.htm.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>%1 cannot use its settings file
%2
because it is not a file. Your settings are kept while the game runs, but not saved.</source>
        <translation>%1 kann seine Einstellungsdatei
%2
nicht nutzen, weil sie keine Datei ist. Deine Einstellungen gelten, solange das Spiel läuft, werden aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file
%1
is larger than 1 MB, so it is taken as damaged: %2 starts with its default settings and leaves the file as it is.</source>
        <translation>Die Einstellungsdatei
%1
ist größer als 1 MB und gilt daher als beschädigt: %2 startet mit den Standardeinstellungen und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 cannot read its settings file
%2
(%3). Your settings are kept while the game runs, but not saved.</source>
        <translation>%1 kann seine Einstellungsdatei
%2
nicht lesen (%3). Deine Einstellungen gelten, solange das Spiel läuft, werden aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 cannot save its settings in
%2
(%3). Your changes are kept while the game runs and saved as soon as the file can be written.</source>
        <translation>%1 kann seine Einstellungen nicht in
%2
speichern (%3). Deine Änderungen gelten, solange das Spiel läuft, und werden gespeichert, sobald die Datei beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Numpad *</source>
        <translation>Ziffernblock *</translation>
    </message>
    <message>
        <source>Numpad +</source>
        <translation>Ziffernblock +</translation>
    </message>
    <message>
        <source>Numpad -</source>
        <translation>Ziffernblock -</translation>
    </message>
    <message>
        <source>Numpad .</source>
        <translation>Ziffernblock ,</translation>
    </message>
    <message>
        <source>Numpad /</source>
        <translation>Ziffernblock /</translation>
    </message>
    <message>
        <source>Numpad %1</source>
        <translation>Ziffernblock %1</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Start a new game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Some of the sound files required by %1 cannot be found.
As a result, sound will be unavailable.</source>
        <translation>Einige Klangdateien von %1 fehlen.
Deshalb gibt es keinen Ton.</translation>
    </message>
    <message>
        <source>Are you sure that you want to quit %1?</source>
        <translation>Möchtest du %1 wirklich beenden?</translation>
    </message>
    <message>
        <source>%1 against %2
The game starts in %3</source>
        <translation>%1 gegen %2
Das Spiel beginnt in %3</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>P&amp;ractise</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>R&amp;eplays...</source>
        <translation>&amp;Wiederholungen...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;Player Details...</source>
        <translation>Spieler&amp;details...</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Steuerung...</translation>
    </message>
    <message>
        <source>&amp;Gamepads...</source>
        <translation>&amp;Gamepads...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Intelligence</source>
        <translation>&amp;Intelligenz</translation>
    </message>
    <message>
        <source>Sp&amp;eed</source>
        <translation>Te&amp;mpo</translation>
    </message>
    <message>
        <source>Set of &amp;Pieces</source>
        <translation>&amp;Steinsatz</translation>
    </message>
    <message>
        <source>&amp;Anti Gravity</source>
        <translation>&amp;Antigravitation</translation>
    </message>
    <message>
        <source>&amp;Landing Shadow</source>
        <translation>&amp;Landeschatten</translation>
    </message>
    <message>
        <source>H&amp;old Piece</source>
        <translation>Stein &amp;halten</translation>
    </message>
    <message>
        <source>Block Sy&amp;mbols</source>
        <translation>Blocks&amp;ymbole</translation>
    </message>
    <message>
        <source>Si&amp;ze...</source>
        <translation>&amp;Größe...</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>Hi&amp;ntergrund</translation>
    </message>
    <message>
        <source>Block St&amp;yle</source>
        <translation>&amp;Blockstil</translation>
    </message>
    <message>
        <source>&amp;Keep Game Records</source>
        <translation>Spiele auf&amp;zeichnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>Ü&amp;ber %1...</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game...</source>
        <translation>Net&amp;zwerkspiel...</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Do you want to abandon the current game?</source>
        <translation>Möchtest du das laufende Spiel abbrechen?</translation>
    </message>
    <message>
        <source>Changing the number of players will cause your game to be restarted.
Do you want to go ahead and do this anyway?</source>
        <translation>Wenn du die Spielerzahl änderst, beginnt das Spiel von vorn.
Trotzdem ändern?</translation>
    </message>
    <message>
        <source>Changing the size will cause your game to be restarted.
Do you want to go ahead and do this anyway?</source>
        <translation>Wenn du die Größe änderst, beginnt das Spiel von vorn.
Trotzdem ändern?</translation>
    </message>
    <message>
        <source>The network game is not built into this program.</source>
        <translation>Das Netzwerkspiel ist in dieses Programm nicht eingebaut.</translation>
    </message>
    <message>
        <source>This cannot change while a network game is being played.</source>
        <translation>Das lässt sich während eines Netzwerkspiels nicht ändern.</translation>
    </message>
</context>
<context>
    <name>MenuRules</name>
    <message>
        <source>&amp;Restart</source>
        <translation>Neu st&amp;arten</translation>
    </message>
    <message>
        <source>P&amp;ractise</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>Restart &amp;Demo</source>
        <translation>&amp;Demo neu starten</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>&amp;One player</source>
        <translation>&amp;Ein Spieler</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Zwei Spieler</translation>
    </message>
    <message>
        <source>&amp;Very Kind</source>
        <translation>&amp;Sehr freundlich</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Freundlich</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Cruel</source>
        <translation>&amp;Grausam</translation>
    </message>
    <message>
        <source>Very Cr&amp;uel</source>
        <translation>Sehr g&amp;rausam</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>Sehr sch&amp;nell</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Erde</translation>
    </message>
    <message>
        <source>&amp;Ocean</source>
        <translation>&amp;Ozean</translation>
    </message>
    <message>
        <source>&amp;Hieroglyphics</source>
        <translation>&amp;Hieroglyphen</translation>
    </message>
    <message>
        <source>&amp;Water</source>
        <translation>&amp;Wasser</translation>
    </message>
    <message>
        <source>&amp;Stars</source>
        <translation>&amp;Sterne</translation>
    </message>
    <message>
        <source>&amp;Forest</source>
        <translation>W&amp;ald</translation>
    </message>
    <message>
        <source>Sa&amp;ndstone</source>
        <translation>Sa&amp;ndstein</translation>
    </message>
    <message>
        <source>&amp;Clouds</source>
        <translation>Wol&amp;ken</translation>
    </message>
    <message>
        <source>Blue &amp;Rings</source>
        <translation>&amp;Blaue Ringe</translation>
    </message>
    <message>
        <source>&amp;Bricks</source>
        <translation>Zie&amp;gel</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>&amp;Fliesen</translation>
    </message>
    <message>
        <source>Purple Wea&amp;ve</source>
        <translation>&amp;Lila Geflecht</translation>
    </message>
    <message>
        <source>&amp;Pebbles</source>
        <translation>K&amp;iesel</translation>
    </message>
    <message>
        <source>Woo&amp;d</source>
        <translation>Hol&amp;z</translation>
    </message>
    <message>
        <source>&amp;Powder</source>
        <translation>&amp;Pulver</translation>
    </message>
    <message>
        <source>&amp;Ice</source>
        <translation>&amp;Eis</translation>
    </message>
    <message>
        <source>&amp;Fabric</source>
        <translation>&amp;Stoff</translation>
    </message>
    <message>
        <source>&amp;Wax</source>
        <translation>&amp;Wachs</translation>
    </message>
    <message>
        <source>&amp;Vapour</source>
        <translation>&amp;Dunst</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Regenbogen</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>This game is not recorded, so it cannot be sent to the other player.</source>
        <translation>Dieses Spiel wird nicht aufgezeichnet und kann daher nicht an den Mitspieler gehen.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>Der Mitspieler</translation>
    </message>
    <message>
        <source>a damaged message</source>
        <translation>eine beschädigte Nachricht</translation>
    </message>
    <message>
        <source>it is not a Quarrion network game</source>
        <translation>es ist kein Quarrion-Netzwerkspiel</translation>
    </message>
    <message>
        <source>another version of the network game</source>
        <translation>eine andere Version des Netzwerkspiels</translation>
    </message>
    <message>
        <source>Quarrion %1, which plays another version of the network game</source>
        <translation>Quarrion %1, das eine andere Version des Netzwerkspiels spielt</translation>
    </message>
    <message>
        <source>a name or text that cannot be shown</source>
        <translation>einen Namen oder Text, der nicht angezeigt werden kann</translation>
    </message>
    <message>
        <source>a message out of its place</source>
        <translation>eine Nachricht an falscher Stelle</translation>
    </message>
    <message>
        <source>more than a player could send</source>
        <translation>mehr, als ein Spieler senden kann</translation>
    </message>
    <message>
        <source>a game not played as agreed</source>
        <translation>ein Spiel, das nicht wie vereinbart gespielt wird</translation>
    </message>
    <message>
        <source>%1 has left</source>
        <translation>%1 ist gegangen</translation>
    </message>
    <message>
        <source>%1 declined the game</source>
        <translation>%1 hat das Spiel abgelehnt</translation>
    </message>
    <message>
        <source>%1 has left (no answer for %2 seconds)</source>
        <translation>%1 ist gegangen (seit %2 Sekunden keine Antwort)</translation>
    </message>
    <message>
        <source>%1 sent what this game cannot take (%2): the connection is closed</source>
        <translation>%1 hat gesendet, was dieses Spiel nicht annehmen kann (%2): Die Verbindung ist getrennt</translation>
    </message>
    <message>
        <source>%1 could not take what this game sent: the connection is closed</source>
        <translation>%1 konnte nicht annehmen, was dieses Spiel gesendet hat: Die Verbindung ist getrennt</translation>
    </message>
</context>
<context>
    <name>OutOfMemory</name>
    <message>
        <source>Sorry, %1 cannot continue running, due to lack of memory.
Try closing any unnecessary applications or documents that are open, then restarting %1.</source>
        <translation>%1 kann wegen Speichermangels leider nicht weiterlaufen.
Schließe nicht benötigte Programme und Dokumente und starte %1 dann neu.</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Fehler</translation>
    </message>
</context>
<context>
    <name>PadBindings</name>
    <message>
        <source>Stick Left</source>
        <translation>Stick links</translation>
    </message>
    <message>
        <source>Stick Right</source>
        <translation>Stick rechts</translation>
    </message>
    <message>
        <source>Stick Up</source>
        <translation>Stick hoch</translation>
    </message>
    <message>
        <source>Stick Down</source>
        <translation>Stick runter</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Taste unten</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Taste rechts</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Taste links</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Taste oben</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Kreuz hoch</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Kreuz runter</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Kreuz links</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Kreuz rechts</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>Left Stick Click</source>
        <translation>Linker Stick gedrückt</translation>
    </message>
    <message>
        <source>Right Stick Click</source>
        <translation>Rechter Stick gedrückt</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>You have completed Quarrion</source>
        <translation>Du hast Quarrion geschafft</translation>
    </message>
    <message>
        <source>Press F2 to
start again</source>
        <translation>F2 drücken für
neues Spiel</translation>
    </message>
    <message>
        <source>Waiting for
other player</source>
        <translation>Warten auf
Mitspieler</translation>
    </message>
    <message>
        <source>Next Piece</source>
        <translation>Nächster Stein</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Reihen</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>It was recorded by Quarrion %1, which plays by other rules: it cannot be replayed exactly by this version.</source>
        <translation>Aufgezeichnet mit Quarrion %1, das nach anderen Regeln spielt: Diese Version kann es nicht genau wiedergeben.</translation>
    </message>
    <message>
        <source>It was recorded with the option &quot;%1&quot;, which this version does not have.</source>
        <translation>Aufgezeichnet mit der Einstellung „%1“, die diese Version nicht kennt.</translation>
    </message>
    <message>
        <source>Its random numbers start further along than this version replays.</source>
        <translation>Seine Zufallszahlen beginnen weiter hinten, als diese Version wiedergibt.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Nächster Stein</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Tempo %1x</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>End the replay</source>
        <translation>Wiederholung beenden</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Wiederholung: %1, %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>%1 (ended)</source>
        <translation>%1 (beendet)</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>This application is already running.</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
<context>
    <name>ScreenTexts</name>
    <message>
        <source>Both players are equal</source>
        <translation>Beide gleichauf</translation>
    </message>
    <message>
        <source>%1 has won</source>
        <translation>%1 hat gewonnen</translation>
    </message>
    <message>
        <source>%1 is winning</source>
        <translation>%1 führt</translation>
    </message>
    <message>
        <source>For other programs, updates, cheat codes, and much more, visit %1</source>
        <translation>Weitere Programme, Updates, Cheat-Codes und vieles mehr unter %1</translation>
    </message>
    <message>
        <source>Practising</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Secret %1</source>
        <translation>Geheim %1</translation>
    </message>
    <message>
        <source>%1 (host)</source>
        <translation>%1 (Gastgeber)</translation>
    </message>
    <message>
        <source>%1 (guest)</source>
        <translation>%1 (Gast)</translation>
    </message>
    <message>
        <source>%1 has left</source>
        <translation>%1 ist gegangen</translation>
    </message>
</context>
<context>
    <name>SpokenGame</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>long Z</source>
        <translation>langes Z</translation>
    </message>
    <message>
        <source>long S</source>
        <translation>langes S</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>short I</source>
        <translation>kurzes I</translation>
    </message>
    <message>
        <source>long T</source>
        <translation>langes T</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>, score %1, lines %2</source>
        <translation>, Punkte %1, Reihen %2</translation>
    </message>
    <message>
        <source>, game over</source>
        <translation>, Spiel vorbei</translation>
    </message>
    <message>
        <source>, next piece: %1</source>
        <translation>, nächster Stein: %1</translation>
    </message>
    <message>
        <source>, held piece: %1</source>
        <translation>, gehaltener Stein: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>quarrion::ControlsDlg</name>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Main player</source>
        <translation>Hauptspieler</translation>
    </message>
    <message>
        <source>Other player (in two player mode)</source>
        <translation>Mitspieler (bei zwei Spielern)</translation>
    </message>
    <message>
        <source>Boss Key:</source>
        <translation>Chef-Taste:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Boss Key</source>
        <translation>Chef-Taste</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>(Quick minimize for when your boss walks into the room and catches you playing games!)</source>
        <translation>(Schnell minimieren, wenn der Chef hereinkommt und dich beim Spielen erwischt!)</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Spieler tauschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Key Repeat</source>
        <translation>Tastenwiederholung</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s key repeat</source>
        <translation>Wiederholung des Desktops nutzen</translation>
    </message>
    <message>
        <source>Repeat after</source>
        <translation>Wiederholen nach</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>then every</source>
        <translation>dann alle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please press the key that you wish to use for this control.</source>
        <translation>Drücke die Taste, die du dafür nutzen willst.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel.)</source>
        <translation>(Esc bricht ab.)</translation>
    </message>
    <message>
        <source>Boss key
(Quick minimize)</source>
        <translation>Chef-Taste
(schnell minimieren)</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this key.</source>
        <translation>Diese Taste geht leider nicht.</translation>
    </message>
    <message>
        <source>You can only use each key for one control.</source>
        <translation>Jede Taste kann nur für eine Aktion gelten.</translation>
    </message>
</context>
<context>
    <name>quarrion::GamepadsDlg</name>
    <message>
        <source>Gamepads</source>
        <translation>Gamepads</translation>
    </message>
    <message>
        <source>Main player</source>
        <translation>Hauptspieler</translation>
    </message>
    <message>
        <source>Other player (in two player mode)</source>
        <translation>Mitspieler (bei zwei Spielern)</translation>
    </message>
    <message>
        <source>Pad:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please press the button or push the stick that you wish to use for this control.</source>
        <translation>Drücke die Taste oder bewege den Stick, die du dafür nutzen willst.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel, or Delete for no button.)</source>
        <translation>(Esc bricht ab, Entf für keine Taste.)</translation>
    </message>
    <message>
        <source>The order they are plugged in</source>
        <translation>In Reihenfolge des Einsteckens</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this button: it pauses the game or starts a new one.</source>
        <translation>Diese Taste geht leider nicht: Sie pausiert das Spiel oder startet ein neues.</translation>
    </message>
    <message>
        <source>%1 is already used for %2.
You can only use each button for one control.</source>
        <translation>%1 gilt schon für „%2“.
Jede Taste kann nur für eine Aktion gelten.</translation>
    </message>
    <message>
        <source>You can only use each button for one control.</source>
        <translation>Jede Taste kann nur für eine Aktion gelten.</translation>
    </message>
    <message>
        <source>No gamepad is connected. Plug one in, then choose Select again.</source>
        <translation>Es ist kein Gamepad angeschlossen. Schließe eines an und wähle dann noch einmal „Wählen“.</translation>
    </message>
</context>
<context>
    <name>quarrion::HighScoresDlg</name>
    <message>
        <source>%1 High Scores</source>
        <translation>%1 Bestenliste</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>(No high scores are currently stored)</source>
        <translation>(Noch keine Bestwerte gespeichert)</translation>
    </message>
    <message>
        <source>Clear High Scores</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Watch the game of %1</source>
        <translation>Spiel von %1 ansehen</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the entire high score table?</source>
        <translation>Möchtest du wirklich die ganze Bestenliste löschen?</translation>
    </message>
</context>
<context>
    <name>quarrion::NetworkGameDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>This machine has no network address: only a game on this machine can join.</source>
        <translation>Dieser Rechner hat keine Netzwerkadresse: Beitreten kann nur ein Spiel auf diesem Rechner.</translation>
    </message>
    <message>
        <source>The other player joins at one of these addresses:
%1</source>
        <translation>Der Mitspieler tritt unter einer dieser Adressen bei:
%1</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Eröffnen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Eröffnen</translation>
    </message>
    <message>
        <source>a name or number, such as 192.168.1.20</source>
        <translation>ein Name oder eine Nummer, etwa 192.168.1.20</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Spiele im lokalen Netz:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 unter %2</translation>
    </message>
    <message>
        <source>very kind</source>
        <translation>sehr freundlich</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>freundlich</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>cruel</source>
        <translation>grausam</translation>
    </message>
    <message>
        <source>very cruel</source>
        <translation>sehr grausam</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>average</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>sehr schnell</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Well %1 × %2, %3 pieces, Intelligence %4, speed %5, Anti Gravity %6, Landing Shadow %7, Hold Piece %8.</source>
        <translation>Schacht %1 × %2, Steinsatz %3, Intelligenz %4, Tempo %5, Antigravitation %6, Landeschatten %7, Stein halten %8.</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>erweitert</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The network game is not built into this program.</source>
        <translation>Das Netzwerkspiel ist in dieses Programm nicht eingebaut.</translation>
    </message>
    <message>
        <source>This machine cannot host a game on port %1: %2</source>
        <translation>Dieser Rechner kann auf Port %1 kein Spiel eröffnen: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1...</source>
        <translation>Warten, bis der Mitspieler auf Port %1 beitritt...</translation>
    </message>
    <message>
        <source>Quarrion on %1</source>
        <translation>Quarrion auf %1</translation>
    </message>
    <message>
        <source>Type the address of the machine that hosts the game.</source>
        <translation>Gib die Adresse des Rechners ein, der das Spiel eröffnet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address to join: %2</source>
        <translation>„%1“ ist keine Adresse zum Beitreten: %2</translation>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Trete %1 bei...</translation>
    </message>
    <message>
        <source>Cannot join %1: %2</source>
        <translation>Beitritt zu %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Joined; waiting for the host&apos;s options...</source>
        <translation>Beigetreten; warten auf die Einstellungen des Gastgebers...</translation>
    </message>
    <message>
        <source>Waiting for %1 to start the game...</source>
        <translation>Warten, bis %1 das Spiel startet...</translation>
    </message>
    <message>
        <source>Someone has joined; waiting for them to agree...</source>
        <translation>Jemand ist beigetreten; warten auf Zustimmung...</translation>
    </message>
    <message>
        <source>%1 offers a game: %2
Play it?</source>
        <translation>%1 bietet ein Spiel an: %2
Spielen?</translation>
    </message>
    <message>
        <source>The connection has ended.</source>
        <translation>Die Verbindung ist beendet.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Dein &amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>Type the name you play under.</source>
        <translation>Gib den Namen ein, unter dem du spielst.</translation>
    </message>
    <message>
        <source>cannot find the address &quot;%1&quot;</source>
        <translation>die Adresse „%1“ ist nicht zu finden</translation>
    </message>
    <message>
        <source>only IPv4 addresses can be joined</source>
        <translation>nur IPv4-Adressen können beitreten</translation>
    </message>
    <message>
        <source>no game answered at %1:%2</source>
        <translation>unter %1:%2 hat kein Spiel geantwortet</translation>
    </message>
    <message>
        <source>Joining %1... %2 s</source>
        <translation>Trete %1 bei ... %2 s</translation>
    </message>
    <message>
        <source>Joining %1 was cancelled.</source>
        <translation>Der Beitritt zu %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1. Waiting for another player to join on port %2...</source>
        <translation>%1. Warte auf einen anderen Mitspieler auf Port %2 ...</translation>
    </message>
</context>
<context>
    <name>quarrion::NewHighScoreDlg</name>
    <message>
        <source>Congratulation, you have achieved a high score! Please enter your name and a quote below:</source>
        <translation>Glückwunsch, ein neuer Bestwert! Gib unten deinen Namen und einen Spruch ein:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your quote</source>
        <translation>Dein Spruch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Spruch:</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Neuer Bestwert</translation>
    </message>
    <message>
        <source>%1 - New High Score</source>
        <translation>%1 - Neuer Bestwert</translation>
    </message>
    <message>
        <source>(Anonymous)</source>
        <translation>(Anonym)</translation>
    </message>
</context>
<context>
    <name>quarrion::PlayersDlg</name>
    <message>
        <source>Please provide names for both players.</source>
        <translation>Bitte gib beiden Spielern einen Namen.</translation>
    </message>
    <message>
        <source>Please choose a different name for each player.</source>
        <translation>Bitte gib jedem Spieler einen anderen Namen.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player names</source>
        <translation>Spielernamen</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Erster Spieler:</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Zweiter Spieler:</translation>
    </message>
    <message>
        <source>Name of first player</source>
        <translation>Name des ersten Spielers</translation>
    </message>
    <message>
        <source>Name of second player</source>
        <translation>Name des zweiten Spielers</translation>
    </message>
    <message>
        <source>Player positions</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>First player on left, second player on right</source>
        <translation>Erster Spieler links, zweiter rechts</translation>
    </message>
    <message>
        <source>Second player on left, first player on right</source>
        <translation>Zweiter Spieler links, erster rechts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quarrion::ReplaysDlg</name>
    <message>
        <source>Replays</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Noch kein Spiel aufgezeichnet.</translation>
    </message>
    <message>
        <source>Kept games</source>
        <translation>Aufgezeichnete Spiele</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>This game cannot be read: %1</source>
        <translation>Spiel nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Watch the game of %1</source>
        <translation>Spiel von %1 ansehen</translation>
    </message>
    <message>
        <source>Cannot replay</source>
        <translation>Nicht abspielbar</translation>
    </message>
</context>
<context>
    <name>quarrion::SizeDlg</name>
    <message>
        <source>Game Size</source>
        <translation>Spielgröße</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte gib eine Zahl ein.</translation>
    </message>
</context>
<context>
    <name>quarrion::StatisticsDlg</name>
    <message>
        <source>Pieces by shape (%1 in all):</source>
        <translation>Steine nach Form (insgesamt %1):</translation>
    </message>
    <message>
        <source>Pieces by shape</source>
        <translation>Steine nach Form</translation>
    </message>
    <message>
        <source>Rows cleared at once:</source>
        <translation>Auf einmal gelöschte Reihen:</translation>
    </message>
    <message>
        <source>Rows cleared at once</source>
        <translation>Auf einmal gelöschte Reihen</translation>
    </message>
    <message>
        <source>%1 pieces and %2 lines a minute; %3 lines in all.</source>
        <translation>%1 Steine und %2 Reihen pro Minute; insgesamt %3 Reihen.</translation>
    </message>
    <message>
        <source>Longest run of pieces without the straight bar: %1.</source>
        <translation>Längste Folge ohne langen Balken: %1.</translation>
    </message>
    <message>
        <source>Intelligence was off.</source>
        <translation>Intelligenz war aus.</translation>
    </message>
    <message>
        <source>Intelligence chose %1 pieces; %2 were not what an even draw gave: %3 fitted better, %4 fitted worse.</source>
        <translation>Die Intelligenz wählte %1 Steine; %2 wichen vom reinen Zufall ab: %3 passten besser, %4 schlechter.</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Noch kein Spiel aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 game: %2 in level games, %3 in practise, %4 in demos (hours:minutes).</source>
        <translation>%1 Spiel: %2 in Levelspielen, %3 im Training, %4 in Demos (Stunden:Minuten).</translation>
    </message>
    <message>
        <source>%1 games: %2 in level games, %3 in practise, %4 in demos (hours:minutes).</source>
        <translation>%1 Spiele: %2 in Levelspielen, %3 im Training, %4 in Demos (Stunden:Minuten).</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Last game</source>
        <translation>&amp;Letztes Spiel</translation>
    </message>
    <message>
        <source>&amp;All kept games</source>
        <translation>&amp;Alle Spiele</translation>
    </message>
</context>
</TS>
