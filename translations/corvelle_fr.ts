<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>La bibliothèque de cartes %1 n’a pas de fonction %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>La bibliothèque de cartes %1 est introuvable : son dossier « %2 » n’est pas un chemin absolu.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>La bibliothèque de cartes %1 est introuvable.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>La bibliothèque de cartes %1 n’a pas pu être chargée : %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>La bibliothèque de cartes %1 n’a pas pu être chargée : %2 se trouve à sa place.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Cliquez sur deux cartes égales pour les retourner</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Cliquez sur la pioche ou « Donner » pour distribuer</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Désolé, vous avez perdu !</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Ces cartes ne forment pas une paire !</translation>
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
        <translation>Cartes appariées - %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>par l’équipe de Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Envoyez vos signalements de bogues, suggestions et commentaires par e-mail à : </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Comment jouer à Corvelle</translation>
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
        <translation>Comme son nom l’indique, Corvelle est une patience toute simple dans laquelle vous devez regrouper par paires toutes les cartes du jeu.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Cliquez sur la pioche ou sur le bouton « Donner » pour distribuer des cartes sur les emplacements vides du tableau de 9 cartes. Si aucune paire n’apparaît après la donne, une dixième carte « supplémentaire » vous est automatiquement distribuée. S’il n’y a toujours aucune paire, la partie est terminée.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Cliquez sur deux cartes de même valeur pour former une paire : elles sont alors retirées du jeu. Quand toutes les paires sont retirées, la partie est gagnée.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Une paire de rois rapporte 13 points, une paire de dames 12 points, et ainsi de suite jusqu’aux as, qui valent 1 point. Les points s’accumulent à mesure que les paires sont retirées du tableau. Toutefois, les cartes inférieures au roi ne rapportent aucun point tant que les 4 rois n’ont pas été retirés. De même, les cartes inférieures à la dame ne rapportent rien tant que les 4 dames et les 4 rois n’ont pas été retirés, et ainsi de suite.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>La meilleure (et la seule) façon d’obtenir le maximum de points :</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Si plusieurs paires se trouvent en même temps sur le tableau, retirez d’abord celle de plus faible valeur, et</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Après chaque paire retirée, donnez aussitôt pour remplir les emplacements vides.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Votre score final est de %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Félicitations ! Votre score est classé n° %1 !</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entrez votre nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Veuillez entrer votre nom pour la liste des dix meilleurs scores.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Meilleurs scores de Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Aucune entrée</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Désolé, ce jeu nécessite la version 1.01 de VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Couronne royale</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Papillon</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>P&amp;etite étoile</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Motif fractal</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Visage souriant</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>Motif &amp;gris</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>&amp;Tirets jaunes</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Rangée du haut, à gauche</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Rangée du haut, au centre</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Rangée du haut, à droite</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Rangée du milieu, à gauche</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Rangée du milieu, au centre</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Rangée du milieu, à droite</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Rangée du bas, à gauche</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Rangée du bas, au centre</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Rangée du bas, à droite</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Emplacement supplémentaire</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Pioche, vide</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Pioche, 1 carte restante</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Pioche, %n carte restante</numerusform>
            <numerusform>Pioche, %n cartes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Donner</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>À &amp;propos de Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Bienvenue dans Corvelle !</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Voulez-vous vraiment abandonner cette partie ?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Abandonner la partie ?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Voulez-vous vraiment abandonner cette partie ?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Emplacement vide</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, face cachée</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
