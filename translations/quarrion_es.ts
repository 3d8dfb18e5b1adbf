<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AboutContent</name>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quarrion developers.
Quarrion is free software under the GNU General Public License, version 3 or later, and comes with no warranty.</source>
        <translation>Copyright © 2026 los desarrolladores de Quarrion.
Quarrion es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior, y se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>You have now wasted %1 playing this game.</source>
        <translation>Ya has perdido %1 jugando a este juego.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Move Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Quick Drop</source>
        <translation>Caída rápida</translation>
    </message>
    <message>
        <source>Drop To Floor</source>
        <translation>Caída directa</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Reserva</translation>
    </message>
</context>
<context>
    <name>DialogHelpers</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>No Clipping is now on.</source>
        <translation>No Clipping está activado.</translation>
    </message>
    <message>
        <source>No Clipping is now off.</source>
        <translation>No Clipping está desactivado.</translation>
    </message>
    <message>
        <source>Enter the number of the level that you want to skip to.</source>
        <translation>Escribe el número del nivel al que quieres saltar.</translation>
    </message>
    <message>
        <source>Both players</source>
        <translation>Ambos jugadores</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>Change Level Cheat</source>
        <translation>Truco de nivel</translation>
    </message>
    <message>
        <source>This is not a valid level number.</source>
        <translation>No es un número de nivel válido.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <source>Level game</source>
        <translation>Partida normal</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Práctica</translation>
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
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>HelpAndWeb</name>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <translation>Lo siento, no se pudo abrir el navegador web.</translation>
    </message>
    <message>
        <source>Visit %1 web site</source>
        <translation>Visitar la web de %1</translation>
    </message>
    <message>
        <source>Sorry, Help cannot be displayed.
This may be because the file Help.htm is missing.</source>
        <translation>Lo siento, no se puede mostrar la ayuda.
Quizá falta el archivo Help.htm.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>%1 cannot use its settings file
%2
because it is not a file. Your settings are kept while the game runs, but not saved.</source>
        <translation>%1 no puede usar su archivo de ajustes
%2
porque no es un archivo. Tus ajustes se mantienen mientras el juego está abierto, pero no se guardan.</translation>
    </message>
    <message>
        <source>The settings file
%1
is larger than 1 MB, so it is taken as damaged: %2 starts with its default settings and leaves the file as it is.</source>
        <translation>El archivo de ajustes
%1
ocupa más de 1 MB, así que se considera dañado: %2 arranca con los ajustes predeterminados y deja el archivo como está.</translation>
    </message>
    <message>
        <source>%1 cannot read its settings file
%2
(%3). Your settings are kept while the game runs, but not saved.</source>
        <translation>%1 no puede leer su archivo de ajustes
%2
(%3). Tus ajustes se mantienen mientras el juego está abierto, pero no se guardan.</translation>
    </message>
    <message>
        <source>%1 cannot save its settings in
%2
(%3). Your changes are kept while the game runs and saved as soon as the file can be written.</source>
        <translation>%1 no puede guardar sus ajustes en
%2
(%3). Tus cambios se mantienen mientras el juego está abierto y se guardarán en cuanto se pueda escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>(None)</source>
        <translation>(Ninguna)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Numpad *</source>
        <translation>Teclado num. *</translation>
    </message>
    <message>
        <source>Numpad +</source>
        <translation>Teclado num. +</translation>
    </message>
    <message>
        <source>Numpad -</source>
        <translation>Teclado num. -</translation>
    </message>
    <message>
        <source>Numpad .</source>
        <translation>Teclado num. .</translation>
    </message>
    <message>
        <source>Numpad /</source>
        <translation>Teclado num. /</translation>
    </message>
    <message>
        <source>Numpad %1</source>
        <translation>Teclado num. %1</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Start a new game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Some of the sound files required by %1 cannot be found.
As a result, sound will be unavailable.</source>
        <translation>No se encuentran algunos archivos de sonido de %1.
Por eso no habrá sonido.</translation>
    </message>
    <message>
        <source>Are you sure that you want to quit %1?</source>
        <translation>¿Seguro que quieres salir de %1?</translation>
    </message>
    <message>
        <source>%1 against %2
The game starts in %3</source>
        <translation>%1 contra %2
La partida empieza en %3</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>P&amp;ractise</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Mejores marcas...</translation>
    </message>
    <message>
        <source>R&amp;eplays...</source>
        <translation>Repe&amp;ticiones...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>J&amp;ugadores</translation>
    </message>
    <message>
        <source>&amp;Player Details...</source>
        <translation>Datos de &amp;jugadores...</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Controles...</translation>
    </message>
    <message>
        <source>&amp;Gamepads...</source>
        <translation>&amp;Mandos...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Intelligence</source>
        <translation>&amp;Inteligencia</translation>
    </message>
    <message>
        <source>Sp&amp;eed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Set of &amp;Pieces</source>
        <translation>&amp;Juego de piezas</translation>
    </message>
    <message>
        <source>&amp;Anti Gravity</source>
        <translation>&amp;Antigravedad</translation>
    </message>
    <message>
        <source>&amp;Landing Shadow</source>
        <translation>Sombra de &amp;caída</translation>
    </message>
    <message>
        <source>H&amp;old Piece</source>
        <translation>&amp;Guardar pieza</translation>
    </message>
    <message>
        <source>Block Sy&amp;mbols</source>
        <translation>Símbolos de &amp;bloque</translation>
    </message>
    <message>
        <source>Si&amp;ze...</source>
        <translation>&amp;Tamaño...</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>Block St&amp;yle</source>
        <translation>&amp;Estilo de bloque</translation>
    </message>
    <message>
        <source>&amp;Keep Game Records</source>
        <translation>&amp;Registrar partidas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>A&amp;cerca de %1...</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game...</source>
        <translation>Partida en re&amp;d...</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Do you want to abandon the current game?</source>
        <translation>¿Quieres abandonar la partida en curso?</translation>
    </message>
    <message>
        <source>Changing the number of players will cause your game to be restarted.
Do you want to go ahead and do this anyway?</source>
        <translation>Cambiar el número de jugadores reiniciará la partida.
¿Quieres hacerlo de todos modos?</translation>
    </message>
    <message>
        <source>Changing the size will cause your game to be restarted.
Do you want to go ahead and do this anyway?</source>
        <translation>Cambiar el tamaño reiniciará la partida.
¿Quieres hacerlo de todos modos?</translation>
    </message>
    <message>
        <source>The network game is not built into this program.</source>
        <translation>El juego en red no está incluido en este programa.</translation>
    </message>
    <message>
        <source>This cannot change while a network game is being played.</source>
        <translation>Esto no puede cambiarse durante una partida en red.</translation>
    </message>
</context>
<context>
    <name>MenuRules</name>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>P&amp;ractise</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>Restart &amp;Demo</source>
        <translation>Reiniciar &amp;demo</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>&amp;One player</source>
        <translation>&amp;Un jugador</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dos jugadores</translation>
    </message>
    <message>
        <source>&amp;Very Kind</source>
        <translation>&amp;Muy amable</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Amable</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Cruel</source>
        <translation>&amp;Cruel</translation>
    </message>
    <message>
        <source>Very Cr&amp;uel</source>
        <translation>Muy c&amp;ruel</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>Muy rá&amp;pida</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Ampliado</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Tierra</translation>
    </message>
    <message>
        <source>&amp;Ocean</source>
        <translation>&amp;Océano</translation>
    </message>
    <message>
        <source>&amp;Hieroglyphics</source>
        <translation>&amp;Jeroglíficos</translation>
    </message>
    <message>
        <source>&amp;Water</source>
        <translation>&amp;Agua</translation>
    </message>
    <message>
        <source>&amp;Stars</source>
        <translation>&amp;Estrellas</translation>
    </message>
    <message>
        <source>&amp;Forest</source>
        <translation>&amp;Bosque</translation>
    </message>
    <message>
        <source>Sa&amp;ndstone</source>
        <translation>A&amp;renisca</translation>
    </message>
    <message>
        <source>&amp;Clouds</source>
        <translation>&amp;Nubes</translation>
    </message>
    <message>
        <source>Blue &amp;Rings</source>
        <translation>Anillos a&amp;zules</translation>
    </message>
    <message>
        <source>&amp;Bricks</source>
        <translation>&amp;Ladrillos</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>Baldo&amp;sas</translation>
    </message>
    <message>
        <source>Purple Wea&amp;ve</source>
        <translation>Tejido mora&amp;do</translation>
    </message>
    <message>
        <source>&amp;Pebbles</source>
        <translation>&amp;Guijarros</translation>
    </message>
    <message>
        <source>Woo&amp;d</source>
        <translation>&amp;Madera</translation>
    </message>
    <message>
        <source>&amp;Powder</source>
        <translation>&amp;Polvo</translation>
    </message>
    <message>
        <source>&amp;Ice</source>
        <translation>&amp;Hielo</translation>
    </message>
    <message>
        <source>&amp;Fabric</source>
        <translation>&amp;Tela</translation>
    </message>
    <message>
        <source>&amp;Wax</source>
        <translation>&amp;Cera</translation>
    </message>
    <message>
        <source>&amp;Vapour</source>
        <translation>&amp;Vapor</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Arcoíris</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>This game is not recorded, so it cannot be sent to the other player.</source>
        <translation>Esta partida no se graba, así que no se puede enviar al otro jugador.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>El otro jugador</translation>
    </message>
    <message>
        <source>a damaged message</source>
        <translation>un mensaje dañado</translation>
    </message>
    <message>
        <source>it is not a Quarrion network game</source>
        <translation>no es una partida en red de Quarrion</translation>
    </message>
    <message>
        <source>another version of the network game</source>
        <translation>otra versión del juego en red</translation>
    </message>
    <message>
        <source>Quarrion %1, which plays another version of the network game</source>
        <translation>Quarrion %1, que juega otra versión del juego en red</translation>
    </message>
    <message>
        <source>a name or text that cannot be shown</source>
        <translation>un nombre o texto que no se puede mostrar</translation>
    </message>
    <message>
        <source>a message out of its place</source>
        <translation>un mensaje fuera de su lugar</translation>
    </message>
    <message>
        <source>more than a player could send</source>
        <translation>más de lo que un jugador podría enviar</translation>
    </message>
    <message>
        <source>a game not played as agreed</source>
        <translation>una partida que no se juega como se acordó</translation>
    </message>
    <message>
        <source>%1 has left</source>
        <translation>%1 se ha ido</translation>
    </message>
    <message>
        <source>%1 declined the game</source>
        <translation>%1 ha rechazado la partida</translation>
    </message>
    <message>
        <source>%1 has left (no answer for %2 seconds)</source>
        <translation>%1 se ha ido (sin respuesta durante %2 segundos)</translation>
    </message>
    <message>
        <source>%1 sent what this game cannot take (%2): the connection is closed</source>
        <translation>%1 envió algo que esta partida no admite (%2): la conexión se ha cerrado</translation>
    </message>
    <message>
        <source>%1 could not take what this game sent: the connection is closed</source>
        <translation>%1 no pudo admitir lo que envió esta partida: la conexión se ha cerrado</translation>
    </message>
</context>
<context>
    <name>OutOfMemory</name>
    <message>
        <source>Sorry, %1 cannot continue running, due to lack of memory.
Try closing any unnecessary applications or documents that are open, then restarting %1.</source>
        <translation>Lo siento, %1 no puede continuar por falta de memoria.
Cierra las aplicaciones y documentos que no necesites y vuelve a abrir %1.</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Error</translation>
    </message>
</context>
<context>
    <name>PadBindings</name>
    <message>
        <source>Stick Left</source>
        <translation>Stick izquierdo</translation>
    </message>
    <message>
        <source>Stick Right</source>
        <translation>Stick derecho</translation>
    </message>
    <message>
        <source>Stick Up</source>
        <translation>Stick arriba</translation>
    </message>
    <message>
        <source>Stick Down</source>
        <translation>Stick abajo</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Botón inferior</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Botón superior</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Botón superior izquierdo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Botón superior derecho</translation>
    </message>
    <message>
        <source>Left Stick Click</source>
        <translation>Pulsar stick izquierdo</translation>
    </message>
    <message>
        <source>Right Stick Click</source>
        <translation>Pulsar stick derecho</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguna)</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>Hold</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>You have completed Quarrion</source>
        <translation>Has completado Quarrion</translation>
    </message>
    <message>
        <source>Press F2 to
start again</source>
        <translation>Pulsa F2 para
volver a jugar</translation>
    </message>
    <message>
        <source>Waiting for
other player</source>
        <translation>Esperando al
otro jugador</translation>
    </message>
    <message>
        <source>Next Piece</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>It was recorded by Quarrion %1, which plays by other rules: it cannot be replayed exactly by this version.</source>
        <translation>Se grabó con Quarrion %1, que juega con otras reglas: esta versión no puede reproducirla con exactitud.</translation>
    </message>
    <message>
        <source>It was recorded with the option &quot;%1&quot;, which this version does not have.</source>
        <translation>Se grabó con la opción «%1», que esta versión no tiene.</translation>
    </message>
    <message>
        <source>Its random numbers start further along than this version replays.</source>
        <translation>Sus números aleatorios empiezan más adelante de lo que esta versión puede reproducir.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Siguiente pieza</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Velocidad %1x</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End the replay</source>
        <translation>Terminar la repetición</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Repetición: %1, %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>%1 (ended)</source>
        <translation>%1 (terminada)</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>This application is already running.</source>
        <translation>La aplicación ya está abierta.</translation>
    </message>
</context>
<context>
    <name>ScreenTexts</name>
    <message>
        <source>Both players are equal</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>%1 has won</source>
        <translation>%1 ha ganado</translation>
    </message>
    <message>
        <source>%1 is winning</source>
        <translation>%1 va ganando</translation>
    </message>
    <message>
        <source>For other programs, updates, cheat codes, and much more, visit %1</source>
        <translation>Más programas, actualizaciones, trucos y mucho más en %1</translation>
    </message>
    <message>
        <source>Practising</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Secret %1</source>
        <translation>Secreto %1</translation>
    </message>
    <message>
        <source>%1 (host)</source>
        <translation>%1 (anfitrión)</translation>
    </message>
    <message>
        <source>%1 (guest)</source>
        <translation>%1 (invitado)</translation>
    </message>
    <message>
        <source>%1 has left</source>
        <translation>%1 se ha ido</translation>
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
        <translation>cruz</translation>
    </message>
    <message>
        <source>long Z</source>
        <translation>Z larga</translation>
    </message>
    <message>
        <source>long S</source>
        <translation>S larga</translation>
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
        <translation>I corta</translation>
    </message>
    <message>
        <source>long T</source>
        <translation>T larga</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>esquina</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>, score %1, lines %2</source>
        <translation>, puntos %1, líneas %2</translation>
    </message>
    <message>
        <source>, game over</source>
        <translation>, fin de la partida</translation>
    </message>
    <message>
        <source>, next piece: %1</source>
        <translation>, siguiente pieza: %1</translation>
    </message>
    <message>
        <source>, held piece: %1</source>
        <translation>, pieza guardada: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>quarrion::ControlsDlg</name>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Main player</source>
        <translation>Jugador principal</translation>
    </message>
    <message>
        <source>Other player (in two player mode)</source>
        <translation>Otro jugador (con dos jugadores)</translation>
    </message>
    <message>
        <source>Boss Key:</source>
        <translation>Tecla del jefe:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Boss Key</source>
        <translation>Tecla del jefe</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>(Quick minimize for when your boss walks into the room and catches you playing games!)</source>
        <translation>(¡Minimiza al instante cuando tu jefe entra y te pilla jugando!)</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Key Repeat</source>
        <translation>Repetición de teclas</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s key repeat</source>
        <translation>Usar la del escritorio</translation>
    </message>
    <message>
        <source>Repeat after</source>
        <translation>Repetir tras</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Retardo de repetición</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Intervalo de repetición</translation>
    </message>
    <message>
        <source>then every</source>
        <translation>y luego cada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please press the key that you wish to use for this control.</source>
        <translation>Pulsa la tecla que quieras usar para este control.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel.)</source>
        <translation>(Esc para cancelar.)</translation>
    </message>
    <message>
        <source>Boss key
(Quick minimize)</source>
        <translation>Tecla del jefe
(minimizar rápido)</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this key.</source>
        <translation>Lo siento, no puedes usar esta tecla.</translation>
    </message>
    <message>
        <source>You can only use each key for one control.</source>
        <translation>Cada tecla solo puede usarse para un control.</translation>
    </message>
</context>
<context>
    <name>quarrion::GamepadsDlg</name>
    <message>
        <source>Gamepads</source>
        <translation>Mandos</translation>
    </message>
    <message>
        <source>Main player</source>
        <translation>Jugador principal</translation>
    </message>
    <message>
        <source>Other player (in two player mode)</source>
        <translation>Otro jugador (con dos jugadores)</translation>
    </message>
    <message>
        <source>Pad:</source>
        <translation>Mando:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please press the button or push the stick that you wish to use for this control.</source>
        <translation>Pulsa el botón o mueve el stick que quieras usar para este control.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel, or Delete for no button.)</source>
        <translation>(Esc para cancelar, Supr para ningún botón.)</translation>
    </message>
    <message>
        <source>The order they are plugged in</source>
        <translation>Por orden de conexión</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (desconectado)</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this button: it pauses the game or starts a new one.</source>
        <translation>Lo siento, no puedes usar este botón: pausa la partida o empieza otra.</translation>
    </message>
    <message>
        <source>%1 is already used for %2.
You can only use each button for one control.</source>
        <translation>%1 ya se usa para «%2».
Cada botón solo puede usarse para un control.</translation>
    </message>
    <message>
        <source>You can only use each button for one control.</source>
        <translation>Cada botón solo puede usarse para un control.</translation>
    </message>
    <message>
        <source>No gamepad is connected. Plug one in, then choose Select again.</source>
        <translation>No hay ningún mando conectado. Conecta uno y vuelve a elegir «Elegir».</translation>
    </message>
</context>
<context>
    <name>quarrion::HighScoresDlg</name>
    <message>
        <source>%1 High Scores</source>
        <translation>Mejores marcas de %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>(No high scores are currently stored)</source>
        <translation>(Aún no hay mejores marcas)</translation>
    </message>
    <message>
        <source>Clear High Scores</source>
        <translation>Borrar marcas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Watch the game of %1</source>
        <translation>Ver la partida de %1</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the entire high score table?</source>
        <translation>¿Seguro que quieres borrar toda la tabla de mejores marcas?</translation>
    </message>
</context>
<context>
    <name>quarrion::NetworkGameDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>This machine has no network address: only a game on this machine can join.</source>
        <translation>Este equipo no tiene dirección de red: solo puede unirse una partida de este mismo equipo.</translation>
    </message>
    <message>
        <source>The other player joins at one of these addresses:
%1</source>
        <translation>El otro jugador se une en una de estas direcciones:
%1</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>a name or number, such as 192.168.1.20</source>
        <translation>un nombre o número, como 192.168.1.20</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;uerto:</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Partidas en la red local:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>very kind</source>
        <translation>muy amable</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>amable</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>cruel</source>
        <translation>cruel</translation>
    </message>
    <message>
        <source>very cruel</source>
        <translation>muy cruel</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>average</source>
        <translation>media</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>muy rápida</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Well %1 × %2, %3 pieces, Intelligence %4, speed %5, Anti Gravity %6, Landing Shadow %7, Hold Piece %8.</source>
        <translation>Pozo %1 × %2, piezas %3, inteligencia %4, velocidad %5, antigravedad %6, sombra de caída %7, guardar pieza %8.</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>ampliadas</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>estándar</translation>
    </message>
    <message>
        <source>The network game is not built into this program.</source>
        <translation>El juego en red no está incluido en este programa.</translation>
    </message>
    <message>
        <source>This machine cannot host a game on port %1: %2</source>
        <translation>Este equipo no puede crear una partida en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1...</source>
        <translation>Esperando a que el otro jugador se una en el puerto %1...</translation>
    </message>
    <message>
        <source>Quarrion on %1</source>
        <translation>Quarrion en %1</translation>
    </message>
    <message>
        <source>Type the address of the machine that hosts the game.</source>
        <translation>Escribe la dirección del equipo que crea la partida.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address to join: %2</source>
        <translation>«%1» no es una dirección válida: %2</translation>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Uniéndose a %1...</translation>
    </message>
    <message>
        <source>Cannot join %1: %2</source>
        <translation>No se puede unir a %1: %2</translation>
    </message>
    <message>
        <source>Joined; waiting for the host&apos;s options...</source>
        <translation>Unido; esperando los ajustes del anfitrión...</translation>
    </message>
    <message>
        <source>Waiting for %1 to start the game...</source>
        <translation>Esperando a que %1 empiece la partida...</translation>
    </message>
    <message>
        <source>Someone has joined; waiting for them to agree...</source>
        <translation>Alguien se ha unido; esperando su conformidad...</translation>
    </message>
    <message>
        <source>%1 offers a game: %2
Play it?</source>
        <translation>%1 ofrece una partida: %2
¿Jugar?</translation>
    </message>
    <message>
        <source>The connection has ended.</source>
        <translation>La conexión ha terminado.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Tu &amp;nombre:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Type the name you play under.</source>
        <translation>Escribe el nombre con el que juegas.</translation>
    </message>
    <message>
        <source>cannot find the address &quot;%1&quot;</source>
        <translation>no se encuentra la dirección «%1»</translation>
    </message>
    <message>
        <source>only IPv4 addresses can be joined</source>
        <translation>solo se puede unir a direcciones IPv4</translation>
    </message>
    <message>
        <source>no game answered at %1:%2</source>
        <translation>ninguna partida respondió en %1:%2</translation>
    </message>
    <message>
        <source>Joining %1... %2 s</source>
        <translation>Uniéndose a %1... %2 s</translation>
    </message>
    <message>
        <source>Joining %1 was cancelled.</source>
        <translation>Se canceló la unión a %1.</translation>
    </message>
    <message>
        <source>%1. Waiting for another player to join on port %2...</source>
        <translation>%1. Esperando a que otro jugador se una en el puerto %2...</translation>
    </message>
</context>
<context>
    <name>quarrion::NewHighScoreDlg</name>
    <message>
        <source>Congratulation, you have achieved a high score! Please enter your name and a quote below:</source>
        <translation>¡Enhorabuena, has logrado una mejor marca! Escribe abajo tu nombre y una frase:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your quote</source>
        <translation>Tu frase</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Frase:</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nueva mejor marca</translation>
    </message>
    <message>
        <source>%1 - New High Score</source>
        <translation>%1 - Nueva mejor marca</translation>
    </message>
    <message>
        <source>(Anonymous)</source>
        <translation>(Anónimo)</translation>
    </message>
</context>
<context>
    <name>quarrion::PlayersDlg</name>
    <message>
        <source>Please provide names for both players.</source>
        <translation>Escribe un nombre para cada jugador.</translation>
    </message>
    <message>
        <source>Please choose a different name for each player.</source>
        <translation>Elige un nombre distinto para cada jugador.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Primer jugador:</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Segundo jugador:</translation>
    </message>
    <message>
        <source>Name of first player</source>
        <translation>Nombre del primer jugador</translation>
    </message>
    <message>
        <source>Name of second player</source>
        <translation>Nombre del segundo jugador</translation>
    </message>
    <message>
        <source>Player positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>First player on left, second player on right</source>
        <translation>Primero a la izquierda, segundo a la derecha</translation>
    </message>
    <message>
        <source>Second player on left, first player on right</source>
        <translation>Segundo a la izquierda, primero a la derecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quarrion::ReplaysDlg</name>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Aún no se ha grabado ninguna partida.</translation>
    </message>
    <message>
        <source>Kept games</source>
        <translation>Partidas grabadas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>This game cannot be read: %1</source>
        <translation>No se puede leer esta partida: %1</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Watch the game of %1</source>
        <translation>Ver la partida de %1</translation>
    </message>
    <message>
        <source>Cannot replay</source>
        <translation>No reproducible</translation>
    </message>
</context>
<context>
    <name>quarrion::SizeDlg</name>
    <message>
        <source>Game Size</source>
        <translation>Tamaño del juego</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Escribe un número.</translation>
    </message>
</context>
<context>
    <name>quarrion::StatisticsDlg</name>
    <message>
        <source>Pieces by shape (%1 in all):</source>
        <translation>Piezas por forma (%1 en total):</translation>
    </message>
    <message>
        <source>Pieces by shape</source>
        <translation>Piezas por forma</translation>
    </message>
    <message>
        <source>Rows cleared at once:</source>
        <translation>Filas borradas de una vez:</translation>
    </message>
    <message>
        <source>Rows cleared at once</source>
        <translation>Filas borradas de una vez</translation>
    </message>
    <message>
        <source>%1 pieces and %2 lines a minute; %3 lines in all.</source>
        <translation>%1 piezas y %2 líneas por minuto; %3 líneas en total.</translation>
    </message>
    <message>
        <source>Longest run of pieces without the straight bar: %1.</source>
        <translation>Racha más larga sin la barra recta: %1.</translation>
    </message>
    <message>
        <source>Intelligence was off.</source>
        <translation>La inteligencia estaba desactivada.</translation>
    </message>
    <message>
        <source>Intelligence chose %1 pieces; %2 were not what an even draw gave: %3 fitted better, %4 fitted worse.</source>
        <translation>La inteligencia eligió %1 piezas; %2 no eran las del azar puro: %3 encajaban mejor, %4 peor.</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Aún no se ha grabado ninguna partida.</translation>
    </message>
    <message>
        <source>%1 game: %2 in level games, %3 in practise, %4 in demos (hours:minutes).</source>
        <translation>%1 partida: %2 en partidas normales, %3 en práctica, %4 en demos (horas:minutos).</translation>
    </message>
    <message>
        <source>%1 games: %2 in level games, %3 in practise, %4 in demos (hours:minutes).</source>
        <translation>%1 partidas: %2 en partidas normales, %3 en práctica, %4 en demos (horas:minutos).</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Last game</source>
        <translation>&amp;Última partida</translation>
    </message>
    <message>
        <source>&amp;All kept games</source>
        <translation>&amp;Todas</translation>
    </message>
</context>
</TS>
