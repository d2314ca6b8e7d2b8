<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>De kaartbibliotheek %1 heeft geen functie %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>De kaartbibliotheek %1 is niet gevonden: de map ‘%2’ is geen absoluut pad.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>De kaartbibliotheek %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>De kaartbibliotheek %1 kon niet worden geladen: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>De kaartbibliotheek %1 kon niet worden geladen: op die plek staat %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Draai gelijke kaarten om door erop te klikken</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Klik op de stapel of ‘Delen’ voor meer kaarten</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Helaas, je hebt verloren!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Einde spel</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Deze kaarten vormen geen paar!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Kaarten over: %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Gepaarde kaarten: %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>Over Corvelle</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>door het Corvelle-team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Stuur fouten, suggesties en opmerkingen per e-mail naar: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Spelregels van Corvelle</translation>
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
        <translation>Zoals de naam al zegt, is Corvelle een eenvoudig patiencespel waarin je probeert alle kaarten van het spel in paren weg te leggen.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Klik op de stapel of op de knop ‘Delen’ om kaarten te delen op de lege plaatsen van het speelveld van 9 kaarten. Is er na het delen geen paar, dan krijg je automatisch een tiende, ‘extra’ kaart. Is er dan nog steeds geen paar, dan is het spel afgelopen.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Klik op twee gelijke kaarten om er een paar van te maken; beide gaan dan uit het spel. Zijn alle paren weggelegd, dan heb je gewonnen.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Een paar heren is 13 punten waard, een paar vrouwen 12 punten, enzovoort, en een paar azen 1 punt. De punten tellen op naarmate je paren van het speelveld haalt. Kaarten lager dan de heer leveren echter pas punten op als alle 4 heren weg zijn. Zo leveren kaarten lager dan de vrouw pas punten op als alle 4 vrouwen en alle 4 heren weg zijn, enzovoort.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>De beste (en enige) manier om de hoogste score te halen:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Liggen er tegelijk meerdere paren op het speelveld, haal dan eerst het paar met de laagste waarde weg, en</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Deel na elk weggelegd paar meteen nieuwe kaarten om de lege plaatsen te vullen.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Einde spel</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Je eindscore is %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Gefeliciteerd! Je staat op plaats %1!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Vul je naam in voor de lijst met de tien beste scores.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Topscores van Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Leeg</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle is al gestart.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Helaas, dit spel heeft versie 1.01 van VBCARDS.DLL nodig.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Koninklijke kroon</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Vlinder</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Sterretje</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Fractalpatroon</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Blij gezichtje</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>&amp;Grijs patroon</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>G&amp;ele streepjes</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Bovenste rij, links</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Bovenste rij, midden</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Bovenste rij, rechts</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Middelste rij, links</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Middelste rij, midden</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Middelste rij, rechts</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Onderste rij, links</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Onderste rij, midden</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Onderste rij, rechts</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Extra plaats</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Aas</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Heer</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Stapel, leeg</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Stapel, nog 1 kaart</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Stapel, nog %n kaart</numerusform>
            <numerusform>Stapel, nog %n kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Delen</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;Over Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Kaartachterkant</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Welkom bij Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Weet je zeker dat je dit spel wilt opgeven?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Spel opgeven?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Weet je zeker dat je dit spel wilt opgeven?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Lege plaats</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, omgedraaid</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
