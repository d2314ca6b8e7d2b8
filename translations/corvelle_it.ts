<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>La libreria di carte %1 non ha la funzione %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>Libreria di carte %1 non trovata: la sua cartella «%2» non è un percorso assoluto.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>Libreria di carte %1 non trovata.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Impossibile caricare la libreria di carte %1: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Impossibile caricare la libreria di carte %1: al suo posto è stato trovato %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Fai clic su due carte uguali per girarle</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Fai clic sul mazzo o su «Distribuisci» per altre carte</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Peccato, hai perso!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Queste carte non formano una coppia!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Carte rimaste - %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Carte accoppiate - %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>dal team di Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Invia segnalazioni di errori, suggerimenti e commenti via e-mail a: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Come si gioca a Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>As it&apos;s name suggests, Corvelle is a simple Solitaire game in which you try to pair up the entire deck of cards.</source>
        <translation>Come suggerisce il nome, Corvelle è un solitario semplice in cui bisogna accoppiare tutte le carte del mazzo.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Fai clic sul mazzo o sul pulsante «Distribuisci» per distribuire le carte negli spazi vuoti del tavolo da 9 carte. Se dopo la distribuzione non c’è nessuna coppia, riceverai automaticamente una decima carta «extra». Se ancora non ci sono coppie, la partita è finita.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Fai clic su due carte uguali per formare una coppia: entrambe verranno tolte dal gioco. Se togli tutte le coppie, hai vinto la partita.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Una coppia di re vale 13 punti, una di donne 12 punti e così via, fino agli assi, che valgono 1 punto. I punti si accumulano man mano che si tolgono coppie dal tavolo. Tuttavia, le carte di valore inferiore al re non danno punti finché non sono stati tolti tutti e 4 i re. Allo stesso modo, le carte di valore inferiore alla donna non danno punti finché non sono state tolte tutte e 4 le donne e tutti e 4 i re, e così via.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>Il modo migliore (e l’unico) per ottenere il punteggio massimo è:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Se sul tavolo ci sono più coppie contemporaneamente, togli per prima quella di valore più basso, e</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Dopo ogni coppia tolta, distribuisci subito per riempire gli spazi vuoti.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Il tuo punteggio finale è %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Complimenti! Il tuo punteggio è al %1° posto!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Inserisci il tuo nome per la classifica dei dieci punteggi migliori.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Punteggi migliori di Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Vuoto</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle è già in esecuzione.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Spiacenti, questo gioco richiede la versione 1.01 di VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Corona reale</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Farfalla</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Stellina</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Motivo frattale</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>F&amp;accina sorridente</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>Motivo &amp;grigio</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>&amp;Trattini gialli</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Fila in alto, a sinistra</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Fila in alto, al centro</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Fila in alto, a destra</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Fila centrale, a sinistra</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Fila centrale, al centro</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Fila centrale, a destra</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Fila in basso, a sinistra</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Fila in basso, al centro</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Fila in basso, a destra</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Spazio extra</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Mazzo, vuoto</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Mazzo, 1 carta rimasta</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Mazzo, %n carta rimasta</numerusform>
            <numerusform>Mazzo, %n carte rimaste</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuisci</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Punteggi migliori</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;Informazioni su Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Dorso delle carte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Mazzo</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Benvenuto in Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Vuoi davvero abbandonare questa partita?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Abbandonare la partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Vuoi davvero abbandonare questa partita?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Spazio vuoto</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, col dorso in su</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
