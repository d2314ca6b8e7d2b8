<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>В библиотеке карт %1 нет функции %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>Библиотека карт %1 не найдена: путь к её папке «%2» не абсолютный.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>Библиотека карт %1 не найдена.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Не удалось загрузить библиотеку карт %1: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Не удалось загрузить библиотеку карт %1: на её месте оказался файл %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Щелчком переверните одинаковые карты</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Для новых карт щёлкните колоду или «Раздать»</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>Увы, вы проиграли!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Эти карты — не пара!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>Осталось карт: %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Убрано карт: %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle, версия 2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>Команда Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>Об ошибках, предложениях и замечаниях пишите по адресу: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Как играть в Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>As it&apos;s name suggests, Corvelle is a simple Solitaire game in which you try to pair up the entire deck of cards.</source>
        <translation>Как подсказывает название, Corvelle — простой пасьянс, в котором нужно разобрать по парам всю колоду.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Щёлкните колоду или кнопку «Раздать», чтобы сдать карты на пустые места расклада из 9 карт. Если после раздачи пар нет, вы автоматически получите десятую, «дополнительную» карту. Если пар по-прежнему нет, игра окончена.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Щёлкните две одинаковые карты, чтобы составить пару, и обе уйдут из игры. Если убраны все пары, вы выиграли.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Пара королей приносит 13 очков, пара дам — 12 и так далее, пара тузов — 1 очко. Очки начисляются по мере того, как пары убираются с расклада. Однако карты младше короля не приносят очков, пока не убраны все 4 короля. Точно так же карты младше дамы не приносят очков, пока не убраны все 4 дамы и все 4 короля, и так далее.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Тактика</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>Лучший (и единственный) способ набрать наибольшее число очков:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Если на раскладе одновременно несколько пар, сначала убирайте самую младшую из них, и</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Убрав пару, сразу сдавайте карты на освободившиеся места.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Ваш итоговый счёт: %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>Поздравляем! Вы заняли %1-е место!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Введите имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Введите своё имя для таблицы рекордов.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Рекорды Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Нет записи</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Игра Corvelle уже запущена.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>К сожалению, для этой игры нужна версия 1.01 библиотеки VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Королевская корона</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Бабочка</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Звёздочка</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Фрактальный узор</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Улыбка</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>&amp;Серый узор</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>&amp;Жёлтые штрихи</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Верхний ряд, слева</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Верхний ряд, в центре</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Верхний ряд, справа</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Средний ряд, слева</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Средний ряд, в центре</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Средний ряд, справа</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Нижний ряд, слева</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Нижний ряд, в центре</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Нижний ряд, справа</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Дополнительное место</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Валет</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Дама</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Король</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>Колода пуста</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Колода, осталась 1 карта</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Колода, осталась %n карта</numerusform>
            <numerusform>Колода, осталось %n карты</numerusform>
            <numerusform>Колода, осталось %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Раздать</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Таблица рекордов</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;О программе Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Рубашка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Добро пожаловать в Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Вы действительно хотите прервать эту игру?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Прервать игру?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Вы действительно хотите прервать эту игру?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Пустое место</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, рубашкой вверх</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
