<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>cardlib::LoadedCardLibrary</name>
    <message>
        <source>The card library %1 has no function %2.</source>
        <translation>בספריית הקלפים %1 אין את הפונקציה %2.</translation>
    </message>
    <message>
        <source>The card library %1 was not found: its folder &quot;%2&quot; is not an absolute path.</source>
        <translation>ספריית הקלפים %1 לא נמצאה: התיקייה שלה „%2” אינה נתיב מוחלט.</translation>
    </message>
    <message>
        <source>The card library %1 was not found.</source>
        <translation>ספריית הקלפים %1 לא נמצאה.</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2</source>
        <translation>לא ניתן לטעון את ספריית הקלפים %1: %2</translation>
    </message>
    <message>
        <source>The card library %1 could not be loaded: %2 was found in its place.</source>
        <translation>לא ניתן לטעון את ספריית הקלפים %1: במקומה נמצא %2.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Turn over matching cards by clicking them</source>
        <translation>לחצו על קלפים תואמים כדי להפוך אותם</translation>
    </message>
    <message>
        <source>Click card deck or &apos;Deal&apos; to deal more cards</source>
        <translation>לחצו על החפיסה או על &apos;חלוקה&apos; לעוד קלפים</translation>
    </message>
    <message>
        <source>Sorry, you lost!</source>
        <translation>מצטערים, הפסדתם!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>המשחק נגמר</translation>
    </message>
    <message>
        <source>These cards don&apos;t match!</source>
        <translation>הקלפים האלה אינם תואמים!</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>Cards Left - %1</source>
        <translation>קלפים שנותרו - %1</translation>
    </message>
    <message>
        <source>Cards Paired - %1</source>
        <translation>קלפים בזוגות - %1</translation>
    </message>
</context>
<context>
    <name>helpabout::frmAboutReg</name>
    <message>
        <source>About Corvelle</source>
        <translation>אודות Corvelle</translation>
    </message>
    <message>
        <source>Corvelle v.2.04</source>
        <translation>Corvelle v.2.04</translation>
    </message>
    <message>
        <source>by the Corvelle team</source>
        <translation>מאת צוות Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Please email all bugs, suggestions and comments to: </source>
        <translation>נא לשלוח באימייל באגים, הצעות והערות אל: </translation>
    </message>
</context>
<context>
    <name>helpabout::frmHelp</name>
    <message>
        <source>How To Play Corvelle</source>
        <translation>איך משחקים Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Corvelle</source>
        <translation>Corvelle</translation>
    </message>
    <message>
        <source>As it&apos;s name suggests, Corvelle is a simple Solitaire game in which you try to pair up the entire deck of cards.</source>
        <translation>כפי ששמו מרמז, Corvelle הוא משחק סוליטר פשוט שבו מנסים לחבר לזוגות את כל חפיסת הקלפים.</translation>
    </message>
    <message>
        <source>Click the card deck or the &apos;Deal&apos; button to deal cards to any empty spaces on the 9-card tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth &apos;Extra&apos; card. If still no pairs exist, the game is over.</source>
        <translation>לחצו על החפיסה או על הכפתור &apos;חלוקה&apos; כדי לחלק קלפים לכל המקומות הריקים בלוח של 9 הקלפים. אם אחרי החלוקה אין אף זוג, יחולק לכם אוטומטית קלף עשירי &apos;נוסף&apos;. אם עדיין אין זוג, המשחק נגמר.</translation>
    </message>
    <message>
        <source>Click any two matching cards to form a pair and both will be removed from play. If every pair is removed, the game is won.</source>
        <translation>לחצו על שני קלפים תואמים כדי ליצור זוג, ושניהם יוצאו מהמשחק. אם כל הזוגות הוצאו, ניצחתם.</translation>
    </message>
    <message>
        <source>King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are accumulated as pairs are removed from the tableau. However, no points for cards lower in value than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on.</source>
        <translation>זוג מלכים שווה 13 נקודות, זוג מלכות 12 נקודות וכן הלאה, וזוג אסים שווה נקודה אחת. הנקודות נצברות ככל שמוציאים זוגות מהלוח. עם זאת, קלפים נמוכים ממלך אינם מזכים בנקודות עד שכל 4 המלכים הוצאו. באופן דומה, קלפים נמוכים ממלכה אינם מזכים בנקודות עד שכל 4 המלכות וכל 4 המלכים הוצאו, וכן הלאה.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>טקטיקה</translation>
    </message>
    <message>
        <source>The best (and only) way to score the maximum points is:</source>
        <translation>הדרך הטובה ביותר (והיחידה) להשיג את מרב הנקודות:</translation>
    </message>
    <message>
        <source>1. If more than one pair exists in the tableau at any one time, remove the pair that is the lowest in value first, and</source>
        <translation>1. אם יש בלוח יותר מזוג אחד בבת אחת, הוציאו קודם את הזוג בעל הערך הנמוך ביותר, וגם</translation>
    </message>
    <message>
        <source>2. As each pair is removed, deal immediately to fill in the empty spaces.</source>
        <translation>2. אחרי כל זוג שהוצא, חלקו מיד כדי למלא את המקומות הריקים.</translation>
    </message>
</context>
<context>
    <name>highscores::GameWon</name>
    <message>
        <source>Game Over</source>
        <translation>המשחק נגמר</translation>
    </message>
    <message>
        <source>Your final score is %1.</source>
        <translation>הניקוד הסופי שלכם הוא %1.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighName</name>
    <message>
        <source>High Score</source>
        <translation>שיא חדש</translation>
    </message>
    <message>
        <source>Congratulations! You have the #%1 score!</source>
        <translation>כל הכבוד! הגעתם למקום %1 בטבלה!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>הזינו את שמכם:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Please enter your name for the Top Ten Scores list.</source>
        <translation>נא להזין את שמכם לרשימת עשרת השיאים.</translation>
    </message>
</context>
<context>
    <name>highscores::frmHighScores</name>
    <message>
        <source>High Scores for Corvelle</source>
        <translation>טבלת השיאים של Corvelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>מקום</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>No Entry</source>
        <translation>אין רשומה</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartUp</name>
    <message>
        <source>Corvelle is already running.</source>
        <translation>Corvelle כבר פועל.</translation>
    </message>
    <message>
        <source>Sorry, this game needs Version 1.01 of VBCARDS.DLL.</source>
        <translation>מצטערים, משחק זה דורש את גרסה 1.01 של VBCARDS.DLL.</translation>
    </message>
</context>
<context>
    <name>mainwindow::frmCorvelle</name>
    <message>
        <source>&amp;Crown Royal</source>
        <translation>כתר &amp;מלכותי</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;פרפר</translation>
    </message>
    <message>
        <source>&amp;Starlet</source>
        <translation>&amp;כוכבית</translation>
    </message>
    <message>
        <source>&amp;Fractal Design</source>
        <translation>&amp;עיצוב פרקטלי</translation>
    </message>
    <message>
        <source>&amp;Happy Face</source>
        <translation>פרצוף &amp;שמח</translation>
    </message>
    <message>
        <source>&amp;Grey Design</source>
        <translation>עיצוב &amp;אפור</translation>
    </message>
    <message>
        <source>&amp;Yellow Dashes</source>
        <translation>קווים &amp;צהובים</translation>
    </message>
    <message>
        <source>Top row, left</source>
        <translation>שורה עליונה, ימין</translation>
    </message>
    <message>
        <source>Top row, middle</source>
        <translation>שורה עליונה, אמצע</translation>
    </message>
    <message>
        <source>Top row, right</source>
        <translation>שורה עליונה, שמאל</translation>
    </message>
    <message>
        <source>Middle row, left</source>
        <translation>שורה אמצעית, ימין</translation>
    </message>
    <message>
        <source>Middle row, middle</source>
        <translation>שורה אמצעית, אמצע</translation>
    </message>
    <message>
        <source>Middle row, right</source>
        <translation>שורה אמצעית, שמאל</translation>
    </message>
    <message>
        <source>Bottom row, left</source>
        <translation>שורה תחתונה, ימין</translation>
    </message>
    <message>
        <source>Bottom row, middle</source>
        <translation>שורה תחתונה, אמצע</translation>
    </message>
    <message>
        <source>Bottom row, right</source>
        <translation>שורה תחתונה, שמאל</translation>
    </message>
    <message>
        <source>Extra place</source>
        <translation>מקום נוסף</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>אס</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>נסיך</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>מלכה</translation>
    </message>
    <message>
        <source>King</source>
        <translation>מלך</translation>
    </message>
    <message>
        <source>Deck, empty</source>
        <translation>חפיסה, ריקה</translation>
    </message>
    <message>
        <source>Deck, 1 card left</source>
        <translation>חפיסה, נותר קלף אחד</translation>
    </message>
    <message numerus="yes">
        <source>Deck, %n cards left</source>
        <translation>
            <numerusform>חפיסה, נותר %n קלף</numerusform>
            <numerusform>חפיסה, נותרו %n קלפים</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;משחק חדש</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;חלוקה</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;טבלת שיאים</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;הוראות המשחק</translation>
    </message>
    <message>
        <source>&amp;About Corvelle</source>
        <translation>&amp;אודות Corvelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;משחק</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;גב הקלף</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>חפיסה</translation>
    </message>
    <message>
        <source>Welcome to Corvelle!</source>
        <translation>ברוכים הבאים ל-Corvelle!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Are you sure that you want to abandon this game?</source>
        <translation>האם אתם בטוחים שברצונכם לנטוש את המשחק?</translation>
    </message>
    <message>
        <source>Exit Game?</source>
        <translation>לצאת מהמשחק?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this game?</source>
        <translation>האם אתם בטוחים שברצונכם לנטוש את המשחק?</translation>
    </message>
    <message>
        <source>Empty place</source>
        <translation>מקום ריק</translation>
    </message>
    <message>
        <source>%1, turned over</source>
        <translation>%1, הפוך</translation>
    </message>
</context>
<context>
    <name>platform::TitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>הגדלה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
</TS>
