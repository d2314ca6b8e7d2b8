<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>Biblioteka kart %1 nie ma funkcji %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>Nie znaleziono biblioteki kart %1: jej folder „%2” nie jest ścieżką bezwzględną.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>Nie znaleziono biblioteki kart %1.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Nie można wczytać biblioteki kart %1: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Nie można wczytać biblioteki kart %1: w jej miejscu znaleziono %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Klikaj pasujące karty, aby je odwrócić</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Kliknij talię lub „Rozdaj”, aby rozdać więcej kart</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Niestety, przegrana!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Te karty nie tworzą pary!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Pozostało kart: %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Karty w parach: %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>autorstwa zespołu Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Błędy, sugestie i uwagi prosimy przesyłać e-mailem na adres: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Jak grać w Corvelle</translation>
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
        <translation>Jak sama nazwa wskazuje, Corvelle to prosty pasjans, w którym próbujesz połączyć w pary całą talię kart.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Kliknij talię lub przycisk „Rozdaj”, aby rozdać karty na puste miejsca w układzie 9 kart. Jeśli po rozdaniu nie ma żadnej pary, automatycznie dostajesz dziesiątą, „dodatkową” kartę. Jeśli nadal nie ma pary, gra się kończy.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Kliknij dwie pasujące karty, aby utworzyć parę; obie zostaną usunięte z gry. Gdy usuniesz wszystkie pary, wygrywasz.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Para królów daje 13 punktów, para dam 12 punktów i tak dalej, a para asów 1 punkt. Punkty sumują się w miarę usuwania par z układu. Karty niższe od króla nie dają jednak punktów, dopóki nie zostaną usunięte wszystkie 4 króle. Podobnie karty niższe od damy nie dają punktów, dopóki nie zostaną usunięte wszystkie 4 damy i wszystkie 4 króle, i tak dalej.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>Najlepszy (i jedyny) sposób na zdobycie maksymalnej liczby punktów:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Jeśli w układzie jest naraz więcej niż jedna para, usuń najpierw parę o najniższej wartości oraz</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Po usunięciu każdej pary od razu rozdaj karty, aby wypełnić puste miejsca.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Twój końcowy wynik to %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Gratulacje! Twój wynik zajął %1. miejsce!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Podaj swoje imię:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Podaj swoje imię do listy dziesięciu najlepszych wyników.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Najlepsze wyniki w Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Brak wpisu</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle już działa.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Niestety, ta gra wymaga biblioteki VBCARDS.DLL w wersji 1.01.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Królewska korona</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Motyl</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Gwiazdka</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Wzór fraktalny</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Buźka</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>&amp;Szary wzór</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>Żółte k&amp;reski</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Górny rząd, z lewej</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Górny rząd, pośrodku</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Górny rząd, z prawej</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Środkowy rząd, z lewej</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Środkowy rząd, pośrodku</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Środkowy rząd, z prawej</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Dolny rząd, z lewej</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Dolny rząd, pośrodku</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Dolny rząd, z prawej</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Dodatkowe miejsce</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Król</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Talia, pusta</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Talia, została 1 karta</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Talia, została %n karta</numerusform>
            <numerusform>Talia, zostały %n karty</numerusform>
            <numerusform>Talia, zostało %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Rozdaj</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Najlepsze &amp;wyniki</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;O programie Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Rewers kart</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Witaj w Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Czy na pewno chcesz przerwać tę grę?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Przerwać grę?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Czy na pewno chcesz przerwać tę grę?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Puste miejsce</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, rewersem do góry</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
