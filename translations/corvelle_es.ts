<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>La biblioteca de cartas %1 no tiene la función %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>No se encontró la biblioteca de cartas %1: su carpeta «%2» no es una ruta absoluta.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>No se encontró la biblioteca de cartas %1.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>No se pudo cargar la biblioteca de cartas %1: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>No se pudo cargar la biblioteca de cartas %1: en su lugar se encontró %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Haz clic en dos cartas iguales para darles la vuelta</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Haz clic en el mazo o en «Repartir» para más cartas</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>¡Lo siento, has perdido!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>¡Estas cartas no hacen pareja!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Restantes - %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Emparejadas - %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>por el equipo de Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Envía tus informes de errores, sugerencias y comentarios por correo electrónico a: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Cómo jugar a Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>As it&apos;s name suggests, Corvelle is a simple Solitaire game in which you try to pair up the entire deck of cards.</source>
        <translation>Como su nombre indica, Corvelle es un solitario sencillo en el que intentas emparejar todas las cartas de la baraja.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Haz clic en el mazo o en el botón «Repartir» para repartir cartas en los huecos vacíos de la mesa de 9 cartas. Si después de repartir no hay ninguna pareja, recibirás automáticamente una décima carta «extra». Si sigue sin haber parejas, la partida termina.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Haz clic en dos cartas iguales para formar una pareja y las dos se retirarán del juego. Si retiras todas las parejas, ganas la partida.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Una pareja de reyes vale 13 puntos, una de reinas 12 puntos, y así sucesivamente hasta los ases, que valen 1 punto. Los puntos se acumulan a medida que se retiran parejas de la mesa. Sin embargo, las cartas de menor valor que el rey no puntúan hasta que se hayan retirado los 4 reyes. Del mismo modo, las cartas de menor valor que la reina no puntúan hasta que se hayan retirado las 4 reinas y los 4 reyes, y así sucesivamente.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Táctica</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>La mejor (y única) manera de conseguir la máxima puntuación es:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Si hay más de una pareja en la mesa a la vez, retira primero la de menor valor, y</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Cada vez que retires una pareja, reparte enseguida para llenar los huecos vacíos.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Tu puntuación final es %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>¡Felicidades! ¡Has conseguido el puesto n.º %1!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Escribe tu nombre para la lista de las diez mejores puntuaciones.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Mejores puntuaciones de Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Lo sentimos, este juego necesita la versión 1.01 de VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Corona real</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Mariposa</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Estrellita</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Diseño fractal</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>Cara &amp;sonriente</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>Diseño &amp;gris</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>&amp;Trazos amarillos</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Fila superior, izquierda</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Fila superior, centro</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Fila superior, derecha</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Fila central, izquierda</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Fila central, centro</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Fila central, derecha</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Fila inferior, izquierda</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Fila inferior, centro</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Fila inferior, derecha</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Hueco extra</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Mazo, vacío</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Mazo, queda 1 carta</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Mazo, queda %n carta</numerusform>
            <numerusform>Mazo, quedan %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;Acerca de Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Reverso de las cartas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>¡Bienvenido a Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>¿Seguro que quieres abandonar esta partida?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>¿Abandonar la partida?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>¿Seguro que quieres abandonar esta partida?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Hueco vacío</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, boca abajo</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
