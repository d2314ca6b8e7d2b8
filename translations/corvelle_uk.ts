<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>У бібліотеці карт %1 немає функції %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>Бібліотеку карт %1 не знайдено: шлях до її теки «%2» не абсолютний.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>Бібліотеку карт %1 не знайдено.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>Не вдалося завантажити бібліотеку карт %1: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>Не вдалося завантажити бібліотеку карт %1: на її місці виявився файл %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>Клацанням перевертайте однакові карти</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>Щоб роздати ще, клацніть колоду або «Роздати»</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>На жаль, ви програли!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>Ці карти — не пара!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>У колоді: %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>Прибрано карт: %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle, версія 2.04</translation>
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
        <translation>Про помилки, пропозиції та зауваження пишіть на адресу: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Як грати в Corvelle</translation>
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
        <translation>Як підказує назва, Corvelle — простий пасьянс, у якому треба розібрати на пари всю колоду.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>Клацніть колоду або кнопку «Роздати», щоб роздати карти на порожні місця розкладу з 9 карт. Якщо після роздачі пар немає, ви автоматично отримаєте десяту, «додаткову» карту. Якщо пар усе ще немає, гру закінчено.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>Клацніть дві однакові карти, щоб скласти пару, і обидві вийдуть із гри. Якщо прибрано всі пари, ви виграли.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>Пара королів дає 13 очок, пара дам — 12 і так далі, пара тузів — 1 очко. Очки нараховуються щоразу, коли з розкладу прибирають пару. Проте карти, молодші за короля, не дають очок, доки не прибрано всі 4 королі. Так само карти, молодші за даму, не дають очок, доки не прибрано всі 4 дами й усі 4 королі, і так далі.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Тактика</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>Найкращий (і єдиний) спосіб набрати найбільше очок:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. Якщо в розкладі водночас кілька пар, спершу прибирайте наймолодшу з них, і</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. Прибравши пару, одразу роздавайте карти на звільнені місця.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>Ваш підсумковий рахунок: %1.</translation>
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
        <translation>Вітаємо! Ви на %1-му місці!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Введіть ім’я:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>Введіть своє ім’я для таблиці рекордів.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Рекорди Corvelle</translation>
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
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>Немає запису</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Гру Corvelle вже запущено.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>На жаль, для цієї гри потрібна версія 1.01 бібліотеки VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>&amp;Королівська корона</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Метелик</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;Зірочка</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;Фрактальний візерунок</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>&amp;Усмішка</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>&amp;Сірий візерунок</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>&amp;Жовті риски</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>Верхній ряд, ліворуч</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>Верхній ряд, посередині</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>Верхній ряд, праворуч</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>Середній ряд, ліворуч</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>Середній ряд, посередині</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>Середній ряд, праворуч</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>Нижній ряд, ліворуч</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>Нижній ряд, посередині</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>Нижній ряд, праворуч</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>Додаткове місце</translation>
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
        <translation>Колода порожня</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>Колода, залишилася 1 карта</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>Колода, залишилася %n карта</numerusform>
            <numerusform>Колода, залишилося %n карти</numerusform>
            <numerusform>Колода, залишилося %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Роздати</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Таблиця рекордів</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;Про програму Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Сорочка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Ласкаво просимо до Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>Ви справді хочете припинити цю гру?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>Припинити гру?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>Ви справді хочете припинити цю гру?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>Порожнє місце</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, сорочкою догори</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
