<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>A biblioteca de cartas %1 não tem a função %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>A biblioteca de cartas %1 não foi encontrada: a pasta dela, “%2”, não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>A biblioteca de cartas %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Não foi possível carregar a biblioteca de cartas %1: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Não foi possível carregar a biblioteca de cartas %1: no lugar dela foi encontrado %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Clique em duas cartas iguais para virá-las</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Clique no monte ou em “Distribuir” para mais cartas</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Que pena, você perdeu!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Estas cartas não formam um par!</translation>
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
        <translation>Cartas em pares - %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>pela equipe do Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Envie por e-mail erros, sugestões e comentários para: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Como jogar Corvelle</translation>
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
        <translation>Como o nome sugere, Corvelle é uma paciência simples em que você tenta formar pares com todas as cartas do baralho.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Clique no monte ou no botão “Distribuir” para distribuir cartas nos espaços vazios da mesa de 9 cartas. Se, depois da distribuição, não houver nenhum par, você receberá automaticamente uma décima carta “extra”. Se ainda assim não houver pares, o jogo termina.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Clique em duas cartas iguais para formar um par, e as duas serão retiradas do jogo. Se todos os pares forem retirados, você vence o jogo.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Um par de reis vale 13 pontos, um de damas 12 pontos, e assim por diante, até os ases, que valem 1 ponto. Os pontos se acumulam à medida que os pares são retirados da mesa. No entanto, as cartas de valor menor que o rei não marcam pontos até que os 4 reis tenham sido retirados. Da mesma forma, as cartas de valor menor que a dama não marcam pontos até que as 4 damas e os 4 reis tenham sido retirados, e assim por diante.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Tática</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>A melhor (e única) maneira de conseguir a pontuação máxima é:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Se houver mais de um par na mesa ao mesmo tempo, retire primeiro o par de menor valor, e</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Sempre que retirar um par, distribua imediatamente para preencher os espaços vazios.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Sua pontuação final é %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Parabéns! Você ficou em %1º lugar!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Digite seu nome para a lista das dez maiores pontuações.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Recordes do Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Vazio</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>O Corvelle já está em execução.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>Desculpe, este jogo precisa da versão 1.01 do VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Coroa real</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Borboleta</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Estrelinha</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Padrão fractal</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>Carinha &amp;feliz</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>Padrão c&amp;inza</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>&amp;Tracinhos amarelos</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Linha de cima, à esquerda</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Linha de cima, no centro</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Linha de cima, à direita</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Linha do meio, à esquerda</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Linha do meio, no centro</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Linha do meio, à direita</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Linha de baixo, à esquerda</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Linha de baixo, no centro</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Linha de baixo, à direita</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Espaço extra</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Monte, vazio</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Monte, resta 1 carta</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Monte, resta %n carta</numerusform>
            <numerusform>Monte, restam %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuir</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;Sobre o Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Verso das cartas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Monte</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Bem-vindo ao Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Tem certeza de que quer abandonar este jogo?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Abandonar o jogo?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Tem certeza de que quer abandonar este jogo?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Espaço vazio</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, face para baixo</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
</TS>
