<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>Der Kartenbibliothek %1 fehlt die Funktion %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>Die Kartenbibliothek %1 wurde nicht gefunden: Ihr Ordner „%2“ ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>Die Kartenbibliothek %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Die Kartenbibliothek %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Die Kartenbibliothek %1 konnte nicht geladen werden: An ihrer Stelle liegt %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Gleiche Karten anklicken, um sie umzudrehen</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Stapel oder „Geben“ klicken, um nachzugeben</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Leider verloren!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Diese Karten passen nicht zusammen!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Restkarten - %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Abgelegt - %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>Über Corvelle</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>vom Corvelle-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Fehler, Vorschläge und Anmerkungen bitte per E-Mail an: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Spielanleitung für Corvelle</translation>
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
        <translation>Wie der Name schon sagt, ist Corvelle eine einfache Patience, bei der Sie versuchen, alle Karten des Spiels zu Paaren abzulegen.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Klicken Sie auf den Stapel oder auf „Geben“, um Karten auf die leeren Plätze der Auslage aus 9 Karten zu geben. Gibt es danach kein Paar, erhalten Sie automatisch eine zehnte, „zusätzliche“ Karte. Gibt es dann immer noch kein Paar, ist das Spiel zu Ende.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Klicken Sie zwei gleiche Karten an, um ein Paar zu bilden; beide werden dann aus dem Spiel genommen. Sind alle Paare abgelegt, ist das Spiel gewonnen.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Ein Königspaar zählt 13 Punkte, ein Damenpaar 12 Punkte und so weiter, ein Asspaar 1 Punkt. Die Punkte sammeln sich, während Paare aus der Auslage genommen werden. Karten unter dem König zählen jedoch erst, wenn alle 4 Könige abgelegt sind. Ebenso zählen Karten unter der Dame erst, wenn alle 4 Damen und alle 4 Könige abgelegt sind, und so weiter.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>Die beste (und einzige) Art, die höchste Punktzahl zu erreichen:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Liegen mehrere Paare zugleich in der Auslage, nehmen Sie zuerst das Paar mit dem niedrigsten Wert, und</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Geben Sie nach jedem abgelegten Paar sofort nach, um die leeren Plätze zu füllen.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Ihre Endpunktzahl ist %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Highscore</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Glückwunsch! Sie haben Platz %1 erreicht!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Bitte geben Sie Ihren Namen für die Bestenliste ein.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Bestenliste von Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Kein Eintrag</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle läuft bereits.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Dieses Spiel benötigt leider Version 1.01 von VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Königskrone</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Schmetterling</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>S&amp;ternchen</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Fraktalmuster</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Lachgesicht</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>&amp;Graues Muster</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>G&amp;elbe Striche</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Obere Reihe, links</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Obere Reihe, Mitte</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Obere Reihe, rechts</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Mittlere Reihe, links</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Mittlere Reihe, Mitte</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Mittlere Reihe, rechts</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Untere Reihe, links</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Untere Reihe, Mitte</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Untere Reihe, rechts</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Zusatzplatz</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Stapel, leer</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Stapel, noch 1 Karte</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Stapel, noch %n Karte</numerusform>
            <numerusform>Stapel, noch %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>Ü&amp;ber Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Kartenrücken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Willkommen bei Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Möchten Sie dieses Spiel wirklich aufgeben?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Spiel aufgeben?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Möchten Sie dieses Spiel wirklich aufgeben?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Leerer Platz</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, umgedreht</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
