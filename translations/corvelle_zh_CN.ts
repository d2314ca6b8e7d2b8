<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>卡牌库 %1 中没有函数 %2。</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>找不到卡牌库 %1：它的文件夹“%2”不是绝对路径。</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>找不到卡牌库 %1。</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>无法加载卡牌库 %1：%2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>无法加载卡牌库 %1：该位置上是 %2。</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>单击点数相同的牌，把它们翻过来</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>单击牌堆或“发牌”继续发牌</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>很遗憾，你输了！</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>这两张牌点数不同！</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>剩余牌数：%1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>已配对：%1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>关于 Corvelle</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>Corvelle 团队出品</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>如有错误报告、建议和意见，请发送电子邮件至：</translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Corvelle 玩法</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>As it&apos;s name suggests, Corvelle is a simple Solitaire game in which you try to pair up the entire deck of cards.</source>
        <translation>顾名思义，Corvelle 是一款简单的单人纸牌游戏，你要设法把整副牌全部配成对子。</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>单击牌堆或“发牌”按钮，即可向 9 张牌的牌阵中的空位发牌。如果发牌后没有任何对子，系统会自动发给你第 10 张“额外”牌。如果仍然没有对子，游戏结束。</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>单击任意两张点数相同的牌即可配成一对，这两张牌随即移出牌局。所有对子都移走后，你就赢了。</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>一对 K 得 13 分，一对 Q 得 12 分，依此类推，一对 A 得 1 分。每从牌阵中移走一对牌，分数就会累加。但是，在 4 张 K 全部移走之前，比 K 小的牌都不得分。同样，在 4 张 Q 和 4 张 K 全部移走之前，比 Q 小的牌都不得分，依此类推。</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>获得最高分的最佳（也是唯一）方法是：</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. 牌阵中同时有多个对子时，先移走点数最小的对子；</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. 每移走一对牌，立即发牌补满空位。</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>你的最终得分是 %1。</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>高分</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>恭喜！你的成绩排在第 %1 名！</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>请输入你的名字，以便记入前十名高分榜。</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Corvelle 高分榜</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>无记录</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle 已在运行。</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>抱歉，此游戏需要 1.01 版的 VBCARDS.DLL。</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>皇家王冠(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>蝴蝶(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>小星星(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>分形图案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>笑脸(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>灰色图案(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>黄色短线(&amp;Y)</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>上排，左</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>上排，中</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>上排，右</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>中排，左</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>中排，中</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>中排，右</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>下排，左</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>下排，中</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>下排，右</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>额外牌位</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>King</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>牌堆，已空</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>牌堆，剩 1 张</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>牌堆，剩 %n 张</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>发牌(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>高分榜(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>关于 Corvelle(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>牌背(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>牌堆</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>欢迎来到 Corvelle！</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>确定要放弃这局游戏吗？</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>退出游戏？</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>确定要放弃这局游戏吗？</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>空位</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1，已翻面</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
