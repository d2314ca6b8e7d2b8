<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>Knihovna karet %1 nemá funkci %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>Knihovna karet %1 nebyla nalezena: její složka „%2“ není absolutní cesta.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>Knihovna karet %1 nebyla nalezena.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Knihovnu karet %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Knihovnu karet %1 nelze načíst: na jejím místě je %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Kliknutím otočte stejné karty</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Další karty rozdáte kliknutím na balíček či „Rozdat“</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Bohužel, prohráli jste!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Tyto karty netvoří pár!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Zbývá karet: %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Spárováno karet: %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>vytvořil tým Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Chyby, návrhy a připomínky prosím posílejte e-mailem na adresu: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Jak hrát Corvelle</translation>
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
        <translation>Jak už název napovídá, Corvelle je jednoduchý pasiáns, ve kterém se snažíte rozebrat celý balíček karet do párů.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Kliknutím na balíček nebo na tlačítko „Rozdat“ rozdáte karty na prázdná místa v rozložení o 9 kartách. Není-li po rozdání na stole žádný pár, dostanete automaticky desátou kartu „navíc“. Není-li pár ani potom, hra končí.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Kliknutím na dvě stejné karty vytvoříte pár a obě karty odejdou ze hry. Když odeberete všechny páry, vyhráli jste.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Pár králů má hodnotu 13 bodů, pár dam 12 bodů a tak dále, pár es 1 bod. Body přibývají s každým párem, který z rozložení odeberete. Za karty nižší než král však nezískáte žádné body, dokud neodeberete všechny 4 krále. Stejně tak za karty nižší než dáma nezískáte body, dokud neodeberete všechny 4 dámy a všechny 4 krále, a tak dále.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>Nejlepší (a jediný) způsob, jak získat nejvyšší počet bodů:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Je-li v rozložení najednou více párů, odeberte nejdříve pár s nejnižší hodnotou a</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Po odebrání každého páru hned rozdejte karty na prázdná místa.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Vaše konečné skóre je %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Nejlepší skóre</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Blahopřejeme! Máte %1. nejlepší skóre!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Vaše jméno:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Zadejte své jméno do tabulky deseti nejlepších.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Nejlepší výsledky hry Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Neobsazeno</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle už běží.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Tato hra bohužel vyžaduje knihovnu VBCARDS.DLL ve verzi 1.01.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Královská koruna</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Motýl</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Hvězdička</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Fraktální vzor</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Smajlík</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>Šedý &amp;vzor</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>Ž&amp;luté čárky</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Horní řada, vlevo</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Horní řada, uprostřed</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Horní řada, vpravo</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Prostřední řada, vlevo</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Prostřední řada, uprostřed</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Prostřední řada, vpravo</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Dolní řada, vlevo</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Dolní řada, uprostřed</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Dolní řada, vpravo</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Místo navíc</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Eso</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Kluk</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dáma</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Král</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Balíček, prázdný</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Balíček, zbývá 1 karta</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Balíček, zbývá %n karta</numerusform>
            <numerusform>Balíček, zbývají %n karty</numerusform>
            <numerusform>Balíček, zbývá %n karet</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Rozdat</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Nejlepší &amp;výsledky</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;O aplikaci Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Rub karet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Balíček</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Vítejte ve hře Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Opravdu chcete tuto hru vzdát?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Vzdát hru?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Opravdu chcete tuto hru vzdát?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Prázdné místo</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, rubem nahoru</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
</TS>
