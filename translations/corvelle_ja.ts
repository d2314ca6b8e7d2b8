<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>カードライブラリ %1 に関数 %2 がありません。</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>カードライブラリ %1 が見つかりません。フォルダー「%2」が絶対パスではありません。</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>カードライブラリ %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>カードライブラリ %1 を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>カードライブラリ %1 を読み込めませんでした。その場所にあったのは %2 です。</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>同じ数字のカードをクリックして裏返します</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>山札か［配る］をクリックしてカードを配ります</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>残念、負けです！</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>このカードはペアになりません！</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>残り枚数：%1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>ペアにした枚数：%1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>制作：Corvelle チーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>不具合の報告、ご提案、ご意見は次のアドレスまでメールでお寄せください：</translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>Corvelle の遊び方</translation>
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
        <translation>Corvelle はその名のとおり、山札のカードをすべてペアにしていくシンプルなソリティアです。</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>山札か［配る］ボタンをクリックすると、9枚の場札の空いている場所にカードが配られます。配ったあとにペアが1組もなければ、10枚目の「追加」カードが自動的に配られます。それでもペアがなければゲーム終了です。</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>同じ数字のカードを2枚クリックするとペアになり、2枚とも場から取り除かれます。すべてのペアを取り除けば勝ちです。</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>キングのペアは13点、クイーンのペアは12点というように続き、エースのペアは1点です。得点は場札からペアを取り除くたびに加算されます。ただし、4枚のキングをすべて取り除くまでは、キングより低いカードに得点は入りません。同じように、4枚のクイーンと4枚のキングをすべて取り除くまでは、クイーンより低いカードに得点は入りません。以下同様です。</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>攻略法</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>最高得点を取るための最善の（そして唯一の）方法：</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. 場札に同時に複数のペアがあるときは、いちばん低いペアから先に取り除く。</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. ペアを取り除くたびに、すぐにカードを配って空いた場所を埋める。</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>最終得点は%1点です。</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>おめでとうございます！　第%1位のスコアです！</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>名前を入力：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>ハイスコアのベストテンに載せる名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>Corvelle のハイスコア</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>記録なし</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle はすでに起動しています。</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>申し訳ありませんが、このゲームには VBCARDS.DLL のバージョン 1.01 が必要です。</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>王冠(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>蝶(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>小さな星(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>フラクタル模様(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>スマイル(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>グレーの模様(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>黄色の破線(&amp;Y)</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>上段、左</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>上段、中央</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>上段、右</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>中段、左</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>中段、中央</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>中段、右</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>下段、左</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>下段、中央</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>下段、右</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>追加カードの場所</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>エース</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>ジャック</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>King</source>
        <translation>キング</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>山札、なし</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>山札、残り1枚</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>山札、残り%n枚</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>配る(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>ハイスコア(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>遊び方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>Corvelle について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>カードの裏面(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>山札</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>Corvelle へようこそ！</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>このゲームを途中でやめてもよろしいですか？</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>ゲームをやめますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>このゲームを途中でやめてもよろしいですか？</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>空いている場所</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1、裏向き</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
</TS>
