<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quarrion developers.
Quarrion is free software under the GNU General Public License, version 3 or later, and comes with no warranty.</source>
        <translation>Copyright © 2026 les développeurs de Quarrion.
Quarrion est un logiciel libre sous licence GNU General Public License, version 3 ou ultérieure, fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>You have now wasted %1 playing this game.</source>
        <translation>Vous avez déjà perdu %1 à jouer à ce jeu.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Move Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Quick Drop</source>
        <translation>Chute rapide</translation>
    </message>
    <message>
        <source>Drop To Floor</source>
        <translation>Chute directe</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Réserve</translation>
    </message>
</context>
<context>
    <name>DialogHelpers</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>No Clipping is now on.</source>
        <translation>No Clipping est activé.</translation>
    </message>
    <message>
        <source>No Clipping is now off.</source>
        <translation>No Clipping est désactivé.</translation>
    </message>
    <message>
        <source>Enter the number of the level that you want to skip to.</source>
        <translation>Entrez le numéro du niveau où vous voulez aller.</translation>
    </message>
    <message>
        <source>Both players</source>
        <translation>Les deux joueurs</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1 :
%2</translation>
    </message>
    <message>
        <source>Change Level Cheat</source>
        <translation>Triche de niveau</translation>
    </message>
    <message>
        <source>This is not a valid level number.</source>
        <translation>Ce n&apos;est pas un numéro de niveau valide.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <source>Level game</source>
        <translation>Partie normale</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
</context>
<context>
    <name>GameSurface</name>
    <message>
        <source>Playing field</source>
        <translation>Aire de jeu</translation>
    </message>
</context>
<context>
    <name>HelpAndWeb</name>
    <message>
        <source>Visit %1</source>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <translation>Désolé, le navigateur web n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Visit %1 web site</source>
        <translation>Visiter le site de %1</translation>
    </message>
    <message>
        <source>Sorry, Help cannot be displayed.
This may be because the file Help.htm is missing.</source>
        <translation>Désolé, l&apos;aide ne peut pas être affichée.
Le fichier Help.htm est peut-être absent.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>%1 cannot use its settings file
%2
because it is not a file. Your settings are kept while the game runs, but not saved.</source>
        <translation>%1 ne peut pas utiliser son fichier de réglages
%2
car ce n&apos;est pas un fichier. Vos réglages restent valables pendant la partie, mais ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The settings file
%1
is larger than 1 MB, so it is taken as damaged: %2 starts with its default settings and leaves the file as it is.</source>
        <translation>Le fichier de réglages
%1
dépasse 1 Mo et est donc considéré comme endommagé : %2 démarre avec les réglages par défaut et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>%1 cannot read its settings file
%2
(%3). Your settings are kept while the game runs, but not saved.</source>
        <translation>%1 ne peut pas lire son fichier de réglages
%2
(%3). Vos réglages restent valables pendant la partie, mais ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>%1 cannot save its settings in
%2
(%3). Your changes are kept while the game runs and saved as soon as the file can be written.</source>
        <translation>%1 ne peut pas enregistrer ses réglages dans
%2
(%3). Vos changements restent valables pendant la partie et seront enregistrés dès que le fichier sera accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>(None)</source>
        <translation>(Aucune)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Numpad *</source>
        <translation>Pavé num. *</translation>
    </message>
    <message>
        <source>Numpad +</source>
        <translation>Pavé num. +</translation>
    </message>
    <message>
        <source>Numpad -</source>
        <translation>Pavé num. -</translation>
    </message>
    <message>
        <source>Numpad .</source>
        <translation>Pavé num. .</translation>
    </message>
    <message>
        <source>Numpad /</source>
        <translation>Pavé num. /</translation>
    </message>
    <message>
        <source>Numpad %1</source>
        <translation>Pavé num. %1</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Start a new game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Some of the sound files required by %1 cannot be found.
As a result, sound will be unavailable.</source>
        <translation>Des fichiers son de %1 sont introuvables.
Le son ne sera donc pas disponible.</translation>
    </message>
    <message>
        <source>Are you sure that you want to quit %1?</source>
        <translation>Voulez-vous vraiment quitter %1 ?</translation>
    </message>
    <message>
        <source>%1 against %2
The game starts in %3</source>
        <translation>%1 contre %2
La partie commence dans %3</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>P&amp;ractise</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>R&amp;eplays...</source>
        <translation>Re&amp;diffusions...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;Player Details...</source>
        <translation>Dé&amp;tails des joueurs...</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Commandes...</translation>
    </message>
    <message>
        <source>&amp;Gamepads...</source>
        <translation>&amp;Manettes...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Intelligence</source>
        <translation>&amp;Intelligence</translation>
    </message>
    <message>
        <source>Sp&amp;eed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>Set of &amp;Pieces</source>
        <translation>&amp;Jeu de pièces</translation>
    </message>
    <message>
        <source>&amp;Anti Gravity</source>
        <translation>&amp;Antigravité</translation>
    </message>
    <message>
        <source>&amp;Landing Shadow</source>
        <translation>&amp;Ombre de chute</translation>
    </message>
    <message>
        <source>H&amp;old Piece</source>
        <translation>&amp;Réserve</translation>
    </message>
    <message>
        <source>Block Sy&amp;mbols</source>
        <translation>Symboles des &amp;blocs</translation>
    </message>
    <message>
        <source>Si&amp;ze...</source>
        <translation>&amp;Taille...</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>Block St&amp;yle</source>
        <translation>St&amp;yle des blocs</translation>
    </message>
    <message>
        <source>&amp;Keep Game Records</source>
        <translation>&amp;Enregistrer les parties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Démo</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>À &amp;propos de %1...</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game...</source>
        <translation>Partie en rése&amp;au...</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Do you want to abandon the current game?</source>
        <translation>Voulez-vous abandonner la partie en cours ?</translation>
    </message>
    <message>
        <source>Changing the number of players will cause your game to be restarted.
Do you want to go ahead and do this anyway?</source>
        <translation>Changer le nombre de joueurs relancera la partie.
Voulez-vous continuer quand même ?</translation>
    </message>
    <message>
        <source>Changing the size will cause your game to be restarted.
Do you want to go ahead and do this anyway?</source>
        <translation>Changer la taille relancera la partie.
Voulez-vous continuer quand même ?</translation>
    </message>
    <message>
        <source>The network game is not built into this program.</source>
        <translation>Le jeu en réseau n&apos;est pas inclus dans ce programme.</translation>
    </message>
    <message>
        <source>This cannot change while a network game is being played.</source>
        <translation>Impossible de changer ceci pendant une partie en réseau.</translation>
    </message>
</context>
<context>
    <name>MenuRules</name>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>P&amp;ractise</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>Restart &amp;Demo</source>
        <translation>Relancer la &amp;démo</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Démo</translation>
    </message>
    <message>
        <source>&amp;One player</source>
        <translation>&amp;Un joueur</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Deux joueurs</translation>
    </message>
    <message>
        <source>&amp;Very Kind</source>
        <translation>&amp;Très gentille</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Gentille</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;Cruel</source>
        <translation>&amp;Cruelle</translation>
    </message>
    <message>
        <source>Very Cr&amp;uel</source>
        <translation>Très c&amp;ruelle</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>&amp;Très rapide</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>É&amp;tendu</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Terre</translation>
    </message>
    <message>
        <source>&amp;Ocean</source>
        <translation>&amp;Océan</translation>
    </message>
    <message>
        <source>&amp;Hieroglyphics</source>
        <translation>&amp;Hiéroglyphes</translation>
    </message>
    <message>
        <source>&amp;Water</source>
        <translation>&amp;Eau</translation>
    </message>
    <message>
        <source>&amp;Stars</source>
        <translation>Éto&amp;iles</translation>
    </message>
    <message>
        <source>&amp;Forest</source>
        <translation>&amp;Forêt</translation>
    </message>
    <message>
        <source>Sa&amp;ndstone</source>
        <translation>&amp;Grès</translation>
    </message>
    <message>
        <source>&amp;Clouds</source>
        <translation>&amp;Nuages</translation>
    </message>
    <message>
        <source>Blue &amp;Rings</source>
        <translation>Anneaux &amp;bleus</translation>
    </message>
    <message>
        <source>&amp;Bricks</source>
        <translation>B&amp;riques</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>&amp;Carreaux</translation>
    </message>
    <message>
        <source>Purple Wea&amp;ve</source>
        <translation>Tissage &amp;violet</translation>
    </message>
    <message>
        <source>&amp;Pebbles</source>
        <translation>Ga&amp;lets</translation>
    </message>
    <message>
        <source>Woo&amp;d</source>
        <translation>Boi&amp;s</translation>
    </message>
    <message>
        <source>&amp;Powder</source>
        <translation>&amp;Poudre</translation>
    </message>
    <message>
        <source>&amp;Ice</source>
        <translation>&amp;Glace</translation>
    </message>
    <message>
        <source>&amp;Fabric</source>
        <translation>&amp;Tissu</translation>
    </message>
    <message>
        <source>&amp;Wax</source>
        <translation>&amp;Cire</translation>
    </message>
    <message>
        <source>&amp;Vapour</source>
        <translation>&amp;Vapeur</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Arc-en-ciel</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>This game is not recorded, so it cannot be sent to the other player.</source>
        <translation>Cette partie n&apos;est pas enregistrée : elle ne peut pas être envoyée à l&apos;autre joueur.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>L&apos;autre joueur</translation>
    </message>
    <message>
        <source>a damaged message</source>
        <translation>un message abîmé</translation>
    </message>
    <message>
        <source>it is not a Quarrion network game</source>
        <translation>ce n&apos;est pas une partie en réseau de Quarrion</translation>
    </message>
    <message>
        <source>another version of the network game</source>
        <translation>une autre version du jeu en réseau</translation>
    </message>
    <message>
        <source>Quarrion %1, which plays another version of the network game</source>
        <translation>Quarrion %1, qui joue une autre version du jeu en réseau</translation>
    </message>
    <message>
        <source>a name or text that cannot be shown</source>
        <translation>un nom ou un texte impossible à afficher</translation>
    </message>
    <message>
        <source>a message out of its place</source>
        <translation>un message hors de sa place</translation>
    </message>
    <message>
        <source>more than a player could send</source>
        <translation>plus qu&apos;un joueur ne pourrait envoyer</translation>
    </message>
    <message>
        <source>a game not played as agreed</source>
        <translation>une partie qui ne se joue pas comme convenu</translation>
    </message>
    <message>
        <source>%1 has left</source>
        <translation>%1 est parti</translation>
    </message>
    <message>
        <source>%1 declined the game</source>
        <translation>%1 a refusé la partie</translation>
    </message>
    <message>
        <source>%1 has left (no answer for %2 seconds)</source>
        <translation>%1 est parti (aucune réponse depuis %2 secondes)</translation>
    </message>
    <message>
        <source>%1 sent what this game cannot take (%2): the connection is closed</source>
        <translation>%1 a envoyé ce que cette partie ne peut pas accepter (%2) : la connexion est fermée</translation>
    </message>
    <message>
        <source>%1 could not take what this game sent: the connection is closed</source>
        <translation>%1 n&apos;a pas pu accepter ce que cette partie a envoyé : la connexion est fermée</translation>
    </message>
</context>
<context>
    <name>OutOfMemory</name>
    <message>
        <source>Sorry, %1 cannot continue running, due to lack of memory.
Try closing any unnecessary applications or documents that are open, then restarting %1.</source>
        <translation>Désolé, %1 ne peut pas continuer faute de mémoire.
Fermez les applications et documents inutiles, puis relancez %1.</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Erreur</translation>
    </message>
</context>
<context>
    <name>PadBindings</name>
    <message>
        <source>Stick Left</source>
        <translation>Stick gauche</translation>
    </message>
    <message>
        <source>Stick Right</source>
        <translation>Stick droite</translation>
    </message>
    <message>
        <source>Stick Up</source>
        <translation>Stick haut</translation>
    </message>
    <message>
        <source>Stick Down</source>
        <translation>Stick bas</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Bouton bas</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Bouton haut</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>Left Stick Click</source>
        <translation>Clic stick gauche</translation>
    </message>
    <message>
        <source>Right Stick Click</source>
        <translation>Clic stick droit</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucune)</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>Hold</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>You have completed Quarrion</source>
        <translation>Vous avez terminé Quarrion</translation>
    </message>
    <message>
        <source>Press F2 to
start again</source>
        <translation>F2 pour
rejouer</translation>
    </message>
    <message>
        <source>Waiting for
other player</source>
        <translation>En attente de
l&apos;autre joueur</translation>
    </message>
    <message>
        <source>Next Piece</source>
        <translation>Pièce suivante</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>It was recorded by Quarrion %1, which plays by other rules: it cannot be replayed exactly by this version.</source>
        <translation>Enregistrée par Quarrion %1, qui suit d&apos;autres règles : cette version ne peut pas la rejouer à l&apos;identique.</translation>
    </message>
    <message>
        <source>It was recorded with the option &quot;%1&quot;, which this version does not have.</source>
        <translation>Enregistrée avec l&apos;option « %1 », que cette version n&apos;a pas.</translation>
    </message>
    <message>
        <source>Its random numbers start further along than this version replays.</source>
        <translation>Ses nombres aléatoires commencent plus loin que ce que cette version peut rejouer.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>Replay</source>
        <translation>Rediffusion</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Pièce suivante</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Vitesse %1x</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End the replay</source>
        <translation>Arrêter la rediffusion</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Rediffusion : %1, %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>%1 (ended)</source>
        <translation>%1 (terminée)</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>This application is already running.</source>
        <translation>L&apos;application est déjà lancée.</translation>
    </message>
</context>
<context>
    <name>ScreenTexts</name>
    <message>
        <source>Both players are equal</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>%1 has won</source>
        <translation>%1 a gagné</translation>
    </message>
    <message>
        <source>%1 is winning</source>
        <translation>%1 mène</translation>
    </message>
    <message>
        <source>For other programs, updates, cheat codes, and much more, visit %1</source>
        <translation>D&apos;autres programmes, mises à jour, codes de triche et bien plus sur %1</translation>
    </message>
    <message>
        <source>Practising</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Secret %1</source>
        <translation>Secret %1</translation>
    </message>
    <message>
        <source>%1 (host)</source>
        <translation>%1 (hôte)</translation>
    </message>
    <message>
        <source>%1 (guest)</source>
        <translation>%1 (invité)</translation>
    </message>
    <message>
        <source>%1 has left</source>
        <translation>%1 est parti</translation>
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
        <translation>croix</translation>
    </message>
    <message>
        <source>long Z</source>
        <translation>Z long</translation>
    </message>
    <message>
        <source>long S</source>
        <translation>S long</translation>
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
        <translation>I court</translation>
    </message>
    <message>
        <source>long T</source>
        <translation>T long</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>coin</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>, score %1, lines %2</source>
        <translation>, score %1, lignes %2</translation>
    </message>
    <message>
        <source>, game over</source>
        <translation>, partie terminée</translation>
    </message>
    <message>
        <source>, next piece: %1</source>
        <translation>, pièce suivante : %1</translation>
    </message>
    <message>
        <source>, held piece: %1</source>
        <translation>, pièce en réserve : %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>quarrion::ControlsDlg</name>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Main player</source>
        <translation>Joueur principal</translation>
    </message>
    <message>
        <source>Other player (in two player mode)</source>
        <translation>Autre joueur (à deux joueurs)</translation>
    </message>
    <message>
        <source>Boss Key:</source>
        <translation>Touche patron :</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Boss Key</source>
        <translation>Touche patron</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>(Quick minimize for when your boss walks into the room and catches you playing games!)</source>
        <translation>(Réduit vite la fenêtre quand votre patron entre et vous surprend à jouer !)</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Key Repeat</source>
        <translation>Répétition des touches</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s key repeat</source>
        <translation>Répétition du bureau</translation>
    </message>
    <message>
        <source>Repeat after</source>
        <translation>Répéter après</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Délai de répétition</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Intervalle de répétition</translation>
    </message>
    <message>
        <source>then every</source>
        <translation>puis toutes les</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please press the key that you wish to use for this control.</source>
        <translation>Appuyez sur la touche à utiliser pour cette commande.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel.)</source>
        <translation>(Échap pour annuler.)</translation>
    </message>
    <message>
        <source>Boss key
(Quick minimize)</source>
        <translation>Touche patron
(réduction rapide)</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this key.</source>
        <translation>Désolé, cette touche ne peut pas servir.</translation>
    </message>
    <message>
        <source>You can only use each key for one control.</source>
        <translation>Chaque touche ne peut servir qu&apos;à une commande.</translation>
    </message>
</context>
<context>
    <name>quarrion::GamepadsDlg</name>
    <message>
        <source>Gamepads</source>
        <translation>Manettes</translation>
    </message>
    <message>
        <source>Main player</source>
        <translation>Joueur principal</translation>
    </message>
    <message>
        <source>Other player (in two player mode)</source>
        <translation>Autre joueur (à deux joueurs)</translation>
    </message>
    <message>
        <source>Pad:</source>
        <translation>Manette :</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please press the button or push the stick that you wish to use for this control.</source>
        <translation>Appuyez sur le bouton ou poussez le stick à utiliser pour cette commande.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel, or Delete for no button.)</source>
        <translation>(Échap pour annuler, Suppr pour aucun bouton.)</translation>
    </message>
    <message>
        <source>The order they are plugged in</source>
        <translation>Dans l&apos;ordre de branchement</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (débranchée)</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this button: it pauses the game or starts a new one.</source>
        <translation>Désolé, ce bouton ne peut pas servir : il met en pause ou lance une partie.</translation>
    </message>
    <message>
        <source>%1 is already used for %2.
You can only use each button for one control.</source>
        <translation>%1 sert déjà à « %2 ».
Chaque bouton ne peut servir qu&apos;à une commande.</translation>
    </message>
    <message>
        <source>You can only use each button for one control.</source>
        <translation>Chaque bouton ne peut servir qu&apos;à une commande.</translation>
    </message>
    <message>
        <source>No gamepad is connected. Plug one in, then choose Select again.</source>
        <translation>Aucune manette n’est branchée. Branchez-en une, puis choisissez de nouveau « Choisir ».</translation>
    </message>
</context>
<context>
    <name>quarrion::HighScoresDlg</name>
    <message>
        <source>%1 High Scores</source>
        <translation>Meilleurs scores de %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>(No high scores are currently stored)</source>
        <translation>(Aucun meilleur score enregistré)</translation>
    </message>
    <message>
        <source>Clear High Scores</source>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Watch the game of %1</source>
        <translation>Voir la partie de %1</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the entire high score table?</source>
        <translation>Voulez-vous vraiment effacer tous les meilleurs scores ?</translation>
    </message>
</context>
<context>
    <name>quarrion::NetworkGameDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>This machine has no network address: only a game on this machine can join.</source>
        <translation>Cette machine n&apos;a pas d&apos;adresse réseau : seule une partie sur cette machine peut la rejoindre.</translation>
    </message>
    <message>
        <source>The other player joins at one of these addresses:
%1</source>
        <translation>L&apos;autre joueur rejoint à l&apos;une de ces adresses :
%1</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Héberger</translation>
    </message>
    <message>
        <source>a name or number, such as 192.168.1.20</source>
        <translation>un nom ou un numéro, comme 192.168.1.20</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Parties sur le réseau local :</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>very kind</source>
        <translation>très gentille</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>gentille</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>cruel</source>
        <translation>cruelle</translation>
    </message>
    <message>
        <source>very cruel</source>
        <translation>très cruelle</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>très rapide</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activée</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Well %1 × %2, %3 pieces, Intelligence %4, speed %5, Anti Gravity %6, Landing Shadow %7, Hold Piece %8.</source>
        <translation>Puits %1 × %2, pièces %3, intelligence %4, vitesse %5, antigravité %6, ombre de chute %7, réserve %8.</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>étendues</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>The network game is not built into this program.</source>
        <translation>Le jeu en réseau n&apos;est pas inclus dans ce programme.</translation>
    </message>
    <message>
        <source>This machine cannot host a game on port %1: %2</source>
        <translation>Cette machine ne peut pas héberger de partie sur le port %1 : %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1...</source>
        <translation>En attente de l&apos;autre joueur sur le port %1...</translation>
    </message>
    <message>
        <source>Quarrion on %1</source>
        <translation>Quarrion sur %1</translation>
    </message>
    <message>
        <source>Type the address of the machine that hosts the game.</source>
        <translation>Entrez l&apos;adresse de la machine qui héberge la partie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address to join: %2</source>
        <translation>« %1 » n&apos;est pas une adresse valable : %2</translation>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Cannot join %1: %2</source>
        <translation>Impossible de rejoindre %1 : %2</translation>
    </message>
    <message>
        <source>Joined; waiting for the host&apos;s options...</source>
        <translation>Connecté ; en attente des réglages de l&apos;hôte...</translation>
    </message>
    <message>
        <source>Waiting for %1 to start the game...</source>
        <translation>En attente du lancement de la partie par %1...</translation>
    </message>
    <message>
        <source>Someone has joined; waiting for them to agree...</source>
        <translation>Quelqu&apos;un a rejoint ; en attente de son accord...</translation>
    </message>
    <message>
        <source>%1 offers a game: %2
Play it?</source>
        <translation>%1 propose une partie : %2
Jouer ?</translation>
    </message>
    <message>
        <source>The connection has ended.</source>
        <translation>La connexion est terminée.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Votre &amp;nom :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>Type the name you play under.</source>
        <translation>Saisissez le nom sous lequel vous jouez.</translation>
    </message>
    <message>
        <source>cannot find the address &quot;%1&quot;</source>
        <translation>impossible de trouver l&apos;adresse « %1 »</translation>
    </message>
    <message>
        <source>only IPv4 addresses can be joined</source>
        <translation>seules les adresses IPv4 peuvent être rejointes</translation>
    </message>
    <message>
        <source>no game answered at %1:%2</source>
        <translation>aucune partie n&apos;a répondu à %1:%2</translation>
    </message>
    <message>
        <source>Joining %1... %2 s</source>
        <translation>Connexion à %1... %2 s</translation>
    </message>
    <message>
        <source>Joining %1 was cancelled.</source>
        <translation>La connexion à %1 a été annulée.</translation>
    </message>
    <message>
        <source>%1. Waiting for another player to join on port %2...</source>
        <translation>%1. En attente d&apos;un autre joueur sur le port %2...</translation>
    </message>
</context>
<context>
    <name>quarrion::NewHighScoreDlg</name>
    <message>
        <source>Congratulation, you have achieved a high score! Please enter your name and a quote below:</source>
        <translation>Bravo, vous avez un meilleur score ! Entrez votre nom et une devise ci-dessous :</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your quote</source>
        <translation>Votre devise</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Devise :</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>%1 - New High Score</source>
        <translation>%1 - Meilleur score</translation>
    </message>
    <message>
        <source>(Anonymous)</source>
        <translation>(Anonyme)</translation>
    </message>
</context>
<context>
    <name>quarrion::PlayersDlg</name>
    <message>
        <source>Please provide names for both players.</source>
        <translation>Donnez un nom aux deux joueurs.</translation>
    </message>
    <message>
        <source>Please choose a different name for each player.</source>
        <translation>Choisissez un nom différent pour chaque joueur.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player names</source>
        <translation>Noms des joueurs</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Premier joueur :</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Second joueur :</translation>
    </message>
    <message>
        <source>Name of first player</source>
        <translation>Nom du premier joueur</translation>
    </message>
    <message>
        <source>Name of second player</source>
        <translation>Nom du second joueur</translation>
    </message>
    <message>
        <source>Player positions</source>
        <translation>Places des joueurs</translation>
    </message>
    <message>
        <source>First player on left, second player on right</source>
        <translation>Premier à gauche, second à droite</translation>
    </message>
    <message>
        <source>Second player on left, first player on right</source>
        <translation>Second à gauche, premier à droite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quarrion::ReplaysDlg</name>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>Kept games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>This game cannot be read: %1</source>
        <translation>Partie illisible : %1</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Watch the game of %1</source>
        <translation>Voir la partie de %1</translation>
    </message>
    <message>
        <source>Cannot replay</source>
        <translation>Impossible</translation>
    </message>
</context>
<context>
    <name>quarrion::SizeDlg</name>
    <message>
        <source>Game Size</source>
        <translation>Taille du jeu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Entrez un nombre.</translation>
    </message>
</context>
<context>
    <name>quarrion::StatisticsDlg</name>
    <message>
        <source>Pieces by shape (%1 in all):</source>
        <translation>Pièces par forme (%1 en tout) :</translation>
    </message>
    <message>
        <source>Pieces by shape</source>
        <translation>Pièces par forme</translation>
    </message>
    <message>
        <source>Rows cleared at once:</source>
        <translation>Lignes effacées d&apos;un coup :</translation>
    </message>
    <message>
        <source>Rows cleared at once</source>
        <translation>Lignes effacées d&apos;un coup</translation>
    </message>
    <message>
        <source>%1 pieces and %2 lines a minute; %3 lines in all.</source>
        <translation>%1 pièces et %2 lignes par minute ; %3 lignes en tout.</translation>
    </message>
    <message>
        <source>Longest run of pieces without the straight bar: %1.</source>
        <translation>Plus longue série sans la barre droite : %1.</translation>
    </message>
    <message>
        <source>Intelligence was off.</source>
        <translation>L&apos;intelligence était désactivée.</translation>
    </message>
    <message>
        <source>Intelligence chose %1 pieces; %2 were not what an even draw gave: %3 fitted better, %4 fitted worse.</source>
        <translation>L&apos;intelligence a choisi %1 pièces ; %2 différaient d&apos;un tirage égal : %3 allaient mieux, %4 moins bien.</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>%1 game: %2 in level games, %3 in practise, %4 in demos (hours:minutes).</source>
        <translation>%1 partie : %2 en parties normales, %3 en entraînement, %4 en démos (heures:minutes).</translation>
    </message>
    <message>
        <source>%1 games: %2 in level games, %3 in practise, %4 in demos (hours:minutes).</source>
        <translation>%1 parties : %2 en parties normales, %3 en entraînement, %4 en démos (heures:minutes).</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Last game</source>
        <translation>&amp;Dernière partie</translation>
    </message>
    <message>
        <source>&amp;All kept games</source>
        <translation>&amp;Toutes</translation>
    </message>
</context>
</TS>
