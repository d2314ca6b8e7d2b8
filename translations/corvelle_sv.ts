<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>Kortbiblioteket %1 saknar funktionen %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>Kortbiblioteket %1 hittades inte: dess mapp ”%2” är ingen absolut sökväg.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>Kortbiblioteket %1 hittades inte.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Kortbiblioteket %1 kunde inte läsas in: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Kortbiblioteket %1 kunde inte läsas in: på dess plats finns %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Vänd lika kort genom att klicka på dem</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Klicka på leken eller ”Giv” för att ge fler kort</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Tyvärr, du förlorade!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>De här korten är inte lika!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Kort kvar: %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Parade kort: %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>Om Corvelle</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>av Corvelle-teamet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Skicka fel, förslag och synpunkter med e-post till: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Så spelar du Corvelle</translation>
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
        <translation>Som namnet antyder är Corvelle en enkel patiens där du försöker para ihop hela kortleken.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Klicka på leken eller på knappen ”Giv” för att ge kort till de tomma platserna i tablån med 9 kort. Finns det inget par efter given får du automatiskt ett tionde ”extrakort”. Finns det fortfarande inget par är spelet slut.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Klicka på två lika kort för att bilda ett par, så tas båda bort ur spelet. När alla par är borttagna har du vunnit.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Ett par kungar ger 13 poäng, ett par damer 12 poäng och så vidare, och ett par ess 1 poäng. Poängen räknas ihop allteftersom du tar bort par ur tablån. Kort som är lägre än kungen ger dock inga poäng förrän alla 4 kungar är borttagna. På samma sätt ger kort som är lägre än damen inga poäng förrän alla 4 damer och alla 4 kungar är borttagna, och så vidare.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategi</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>Det bästa (och enda) sättet att få högsta möjliga poäng är:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Om det finns fler än ett par i tablån samtidigt tar du först bort paret med lägst värde, och</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Ge genast nya kort efter varje borttaget par så att de tomma platserna fylls.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Din slutpoäng är %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Grattis! Du kom på plats %1!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ditt namn:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Skriv ditt namn till listan över de tio bästa.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Topplista för Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle körs redan.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Tyvärr behöver det här spelet version 1.01 av VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Kunglig krona</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Fjäril</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Stjärna</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>F&amp;raktalmönster</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Glad gubbe</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>Grått &amp;mönster</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>G&amp;ula streck</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Översta raden, vänster</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Översta raden, mitten</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Översta raden, höger</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Mellersta raden, vänster</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Mellersta raden, mitten</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Mellersta raden, höger</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Nedersta raden, vänster</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Nedersta raden, mitten</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Nedersta raden, höger</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Extraplats</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ess</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Knekt</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dam</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Kung</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Leken, tom</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Leken, 1 kort kvar</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Leken, %n kort kvar</numerusform>
            <numerusform>Leken, %n kort kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Giv</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Topplista</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Så spelar du</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;Om Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Kortbaksida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Leken</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Välkommen till Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Vill du verkligen ge upp det här spelet?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Ge upp spelet?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Vill du verkligen ge upp det här spelet?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Tom plats</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, med baksidan upp</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
