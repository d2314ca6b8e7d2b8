#include "mainwindow/frmcorvelle.h"

#include "helpabout/frmaboutreg.h"
#include "helpabout/frmhelp.h"
#include "highscores/frmhighname.h"
#include "highscores/frmhighscores.h"
#include "highscores/highscorelist.h"
#include "mainwindow/cardpicture.h"
#include "mainwindow/focusring.h"
#include "mainwindow/clock.h"
#include "mainwindow/gametexts.h"
#include "mainwindow/statuspanel.h"
#include "windowing/busy.h"
#include "windowing/msgbox.h"
#include "windowing/titlebar.h"
#include "windowing/twips.h"
#include "windowing/waylandwindow.h"
#include "windowing/windowframe.h"
#include "winutil/dialog.h"
#include "winutil/hearticon.h"
#include "winutil/placement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <initializer_list>
#include <string>

namespace mainwindow {

namespace {

// Client-area positions and sizes in twips, as the table was designed.
struct TwipsBox {
    int left, top, width, height;
};

constexpr int ClientWidth = 4995;
constexpr int ClientHeight = 5730;
constexpr int CardWidth = 1065;
constexpr int CardHeight = 1440;

constexpr std::array<TwipsBox, 10> PlaceBoxes{{
    {1350, 150, CardWidth, CardHeight},
    {2550, 150, CardWidth, CardHeight},
    {3750, 150, CardWidth, CardHeight},
    {1350, 1725, CardWidth, CardHeight},
    {2550, 1740, CardWidth, CardHeight}, // one pixel lower than its neighbours, by design
    {3750, 1725, CardWidth, CardHeight},
    {1350, 3300, CardWidth, CardHeight},
    {2550, 3300, CardWidth, CardHeight},
    {3750, 3300, CardWidth, CardHeight},
    {150, 150, CardWidth, CardHeight}, // the extra place
}};
constexpr TwipsBox DeckBox{150, 3300, CardWidth, CardHeight};
constexpr TwipsBox ScoreTextBox{300, 2100, 795, 315};
constexpr TwipsBox ScoreBox{300, 2400, 795, 255};
constexpr TwipsBox CardsLeftBox{0, 4800, 1395, 255};
constexpr TwipsBox CardsPairedBox{1560, 4980, 1995, 315};
constexpr TwipsBox DealBox{3780, 4860, 1065, 495};
constexpr TwipsBox MessagePanelBox{0, 5400, 3915, 330};
constexpr TwipsBox TimePanelBox{3900, 5400, 1095, 330};

constexpr std::array<const char*, 7> BackCaptions{
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "&Crown Royal"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "&Butterfly"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "&Starlet"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "&Fractal Design"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "&Happy Face"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "&Grey Design"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "&Yellow Dashes"),
};

constexpr const char* PlaceDescriptions[10] = {
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Top row, left"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Top row, middle"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Top row, right"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Middle row, left"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Middle row, middle"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Middle row, right"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Bottom row, left"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Bottom row, middle"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Bottom row, right"),
    QT_TRANSLATE_NOOP("mainwindow::frmCorvelle", "Extra place"),
};

// A metric twin of the sans serif the table was laid out with, so every caption
// fits the box it was measured for.
constexpr const char* TableFontFamily = "Liberation Sans";

QFont TableFont(qreal pointSize)
{
    QFont font(QString::fromLatin1(TableFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

void PlaceAt(QWidget* widget, const TwipsBox& box)
{
    platform::PlaceInTwips(*widget, box.left, box.top, box.width, box.height, widget->parentWidget()->screen());
}

// Labels have the table's green behind them and their text centred.
QLabel* MakeLabel(QWidget* table, const char* name, const QString& text, const TwipsBox& box, const QFont& font,
                  const QColor& colour)
{
    auto* label = new QLabel(text, table);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    PlaceAt(label, box);
    return label;
}

QString RankName(int16_t rank)
{
    switch (rank) {
    case 1:
        return frmCorvelle::tr("Ace");
    case 11:
        return frmCorvelle::tr("Jack");
    case 12:
        return frmCorvelle::tr("Queen");
    case 13:
        return frmCorvelle::tr("King");
    default:
        return QString::number(rank);
    }
}

QString DeckName(int cardsLeft)
{
    if (cardsLeft <= 0)
        return frmCorvelle::tr("Deck, empty");
    if (cardsLeft == 1)
        return frmCorvelle::tr("Deck, 1 card left");
    // %n: the languages whose plural forms differ between 2 and 43 say so.
    return frmCorvelle::tr("Deck, %n cards left", nullptr, cardsLeft);
}

// Dialogs are made afresh for each showing and released once closed. A dialog may
// release itself when it closes; the pointer then reads null.
template <class Dialog, class... Args>
void ShowNewDialog(winutil::WindowPlaces& places, QWidget* parent, Args&... args)
{
    QPointer<Dialog> dialog = new Dialog(args..., parent);
    winutil::ShowDialog(places, parent, *dialog);
    delete dialog.data();
}

} // namespace


frmCorvelle::frmCorvelle(game::CardLibrary& library, highscores::HighScoreList& highScores,
                         winutil::WindowPlaces& places, platform::MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , library_(library)
    , highScores_(highScores)
    , places_(places)
    , boxes_(boxes)
    , game_(library, *this)
    , gameClipboard_(*clipboard::GameClipboardOf(QCoreApplication::instance()))
{
    setObjectName(QStringLiteral("frmCorvelle"));
    setWindowTitle(QString::fromLatin1(platform::AppTitle));
    // The application's heart when it has one: a single icon engine then paints
    // each size once, for the application and the window alike.
    const QIcon appIcon = QApplication::windowIcon();
    setWindowIcon(appIcon.isNull() ? winutil::HeartIcon() : appIcon);
    // Made while the font database may still be filling on a thread of its own
    // (platform::FontDatabaseAhead), for neither needs a font and the first text
    // measured below waits for the database: the native window, and the screen
    // reader's bridge, which connects to the session bus and which the first text
    // set would start anyway.
    winId();
    QAccessible::isActive();
    setFont(TableFont(8));
    InstallCardPictureAccessibility();
    InstallStatusPanelAccessibility();

    createActions();
    createMenus();
    createControls();
    createStatusPanels();
    createScoreLabels(); // last in the tab order, after the status panels
    arrangeTabOrder();

    // The panel shows hours and minutes: the clock wakes when they change, and
    // not at all while the window is off the screen.
    tmrClock = new Clock(*this, SystemTime());
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    connect(tmrClock, &Clock::timeout, this, &frmCorvelle::tmrClock_Timer);

    // Fixed border: the window is exactly the menu bar over the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    platform::AddTitleBar(*this);
    platform::TakeAnyConfiguredSize(*this);
    layout()->activate();
    cmdDeal->setFocus();
}

frmCorvelle::~frmCorvelle() = default;

void frmCorvelle::createActions()
{
    const auto makeAction = [this](const QString& caption, const QString& name, auto handler) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuNewGame = makeAction(tr("&New Game"), QStringLiteral("mnuNewGame"), &frmCorvelle::mnuNewGame_Click);
    mnuDeal = makeAction(tr("&Deal"), QStringLiteral("mnuDeal"), &frmCorvelle::cmdDeal_Click);
    mnuHighScores =
        makeAction(tr("&High Scores"), QStringLiteral("mnuHighScores"), &frmCorvelle::mnuHighScores_Click);
    mnuExit = makeAction(tr("E&xit"), QStringLiteral("mnuExit"), &QWidget::close);

    for (int i = 0; i < static_cast<int>(mnuBack.size()); ++i) {
        mnuBack[i] = makeAction(tr(BackCaptions[i]), QStringLiteral("mnuBack(%1)").arg(i),
                                [this, i] { mnuBack_Click(i); });
    }
    CheckBack(0);

    mnuHowToPlay =
        makeAction(tr("&How to Play"), QStringLiteral("mnuHowToPlay"), &frmCorvelle::mnuHowToPlay_Click);
    mnuHowToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHowToPlay->setShortcutContext(Qt::WindowShortcut);
    // Held by the window too, so F1 works wherever the focus is in it.
    addAction(mnuHowToPlay);

    mnuAbout = makeAction(tr("&About Corvelle"), QStringLiteral("mnuAbout"), &frmCorvelle::mnuAbout_Click);
}

void frmCorvelle::createMenus()
{
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addAction(mnuNewGame);
    mnuFile->addAction(mnuDeal);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    mnuFile->addAction(mnuHighScores);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    mnuFile->addAction(mnuExit);

    mnuOptions = menuBar()->addMenu(tr("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuCardBack = mnuOptions->addMenu(tr("Card &Back"));
    mnuCardBack->setObjectName(QStringLiteral("mnuCardBack"));
    for (QAction* action : mnuBack)
        mnuCardBack->addAction(action);

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->addAction(mnuHowToPlay);
    mnuHelp->addAction(mnuAbout);
}

void frmCorvelle::createControls()
{
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("table"));
    const QScreen* screen = this->screen();
    table->setFixedSize(platform::TwipsToPixelsX(ClientWidth, screen), platform::TwipsToPixelsY(ClientHeight, screen));
    table->setAutoFillBackground(true);
    QPalette green = table->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    table->setPalette(green);
    setCentralWidget(table);

    // Made in tab order, which is also the order a screen reader walks them in.
    cmdDeal = new QPushButton(tr("&Deal"), table);
    cmdDeal->setObjectName(QStringLiteral("cmdDeal"));
    // The button keeps the platform's own face rather than the table's green.
    QPalette buttonPalette = cmdDeal->palette();
    buttonPalette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    cmdDeal->setPalette(buttonPalette);
    PlaceAt(cmdDeal, DealBox);
    connect(cmdDeal, &QPushButton::clicked, this, &frmCorvelle::cmdDeal_Click);

    for (int16_t i = 0; i < static_cast<int16_t>(picCard.size()); ++i) {
        auto* picture = new CardPicture(table);
        picture->setObjectName(QStringLiteral("picCard(%1)").arg(i));
        picture->setCheckable(true);
        picture->setAccessibleDescription(tr(PlaceDescriptions[i]));
        PlaceAt(picture, PlaceBoxes[i]);
        connect(picture, &CardPicture::clicked, this, [this, i] { picCard_Click(i); });
        picCard[i] = picture;
    }

    picDeck = new CardPicture(table);
    picDeck->setObjectName(QStringLiteral("picDeck"));
    picDeck->setAccessibleDescription(tr("Deck"));
    PlaceAt(picDeck, DeckBox);
    connect(picDeck, &CardPicture::clicked, this, &frmCorvelle::picDeck_Click);

    lblCardsLeft = MakeLabel(table, "lblCardsLeft", GameText("Cards Left - 0"), CardsLeftBox, TableFont(8),
                             Qt::white);
    lblCardsPaired = MakeLabel(table, "lblCardsPaired", GameText("Cards Paired - 0"), CardsPairedBox,
                               TableFont(9.75), Qt::yellow);
}

void frmCorvelle::createStatusPanels()
{
    QWidget* table = centralWidget();
    panMessage = new StatusPanel(table);
    panMessage->setObjectName(QStringLiteral("panMessage"));
    panMessage->setLive(true);
    panMessage->setText(tr("Welcome to Corvelle!"));
    PlaceAt(panMessage, MessagePanelBox);

    // The clock reads nothing until the window first shows.
    panTime = new StatusPanel(table);
    panTime->setObjectName(QStringLiteral("panTime"));
    PlaceAt(panTime, TimePanelBox);
}

void frmCorvelle::createScoreLabels()
{
    QWidget* table = centralWidget();
    lblScoreText = MakeLabel(table, "lblScoreText", tr("Score"), ScoreTextBox, TableFont(12), Qt::blue);
    lblScore = MakeLabel(table, "lblScore", QStringLiteral("0"), ScoreBox, TableFont(12), Qt::blue);
}

void frmCorvelle::arrangeTabOrder()
{
    QWidget* previous = cmdDeal;
    for (CardPicture* picture : picCard) {
        QWidget::setTabOrder(previous, picture);
        previous = picture;
    }
    QWidget::setTabOrder(previous, picDeck);
    previous = picDeck;

    // What the table tells in words follows, read-only, so a screen reader can be
    // taken to it; Space does nothing there. The score reads with its heading
    // through the heading's buddy.
    lblScoreText->setBuddy(lblScore);
    for (QWidget* readout : std::initializer_list<QWidget*>{lblScore, lblCardsLeft, lblCardsPaired, panMessage}) {
        readout->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, readout);
        previous = readout;
    }
    // A keyboard player sees where Tab has gone, on the readouts too.
    new FocusRingAround(*centralWidget(), {lblScore, lblCardsLeft, lblCardsPaired});
}

void frmCorvelle::Form_Load()
{
    game_.CardBack = 1;
    CheckBack(0);
    game_.Shuffle();
    game_.ResetGame();
    // Its size is fixed by now, and it has not been shown.
    platform::OfferWindowFunctions(*this);
    winutil::RestoreWindowPlacement(places_, *this, QString::fromLatin1(WindowTag));
    UpdateAccessibility();
}

void frmCorvelle::PrepareFirstDeal()
{
    // The first Deal shows texts the window has not drawn yet. The fonts keep each
    // glyph once drawn (at each fraction of a pixel it lands on), so drawing them
    // here, where nobody sees it, spares the player's first Deal that work. (The
    // button's bevels are drawn afresh at every paint: no pixmap cache is kept.)
    // Once a Deal has been made it has done this itself.
    if (game_.GameActive != 0)
        return;
    const qreal dpr = devicePixelRatioF();
    const auto scratchFor = [dpr](QSize size) {
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        return image;
    };
    // A twin of the same font, frame and size draws each glyph where the label will.
    const auto drawAs = [&](const QLabel& label, QLabel& twin, const QStringList& texts) {
        twin.setFont(label.font());
        twin.setAlignment(label.alignment());
        twin.setFrameStyle(label.frameStyle());
        twin.setLineWidth(label.lineWidth());
        twin.setContentsMargins(label.contentsMargins());
        twin.resize(label.size());
        QImage scratch = scratchFor(twin.size());
        for (const QString& text : texts) {
            twin.setText(text);
            twin.render(&scratch);
        }
    };
    // What the rules say the Deal will leave: the tableau filled, or the extra card
    // dealt as well.
    const game::DealCaptions after = game_.CaptionsAfterDeal();
    QStringList cardsLeft;
    for (const std::string& caption : {after.cardsLeft, after.cardsLeftWithExtra}) {
        if (!caption.empty())
            cardsLeft << GameText(caption);
    }
    QLabel label;
    drawAs(*lblCardsLeft, label, cardsLeft);
    StatusPanel panel;
    drawAs(*panMessage, panel, {GameText(after.message)});
}

// --- what the rules ask of the table

bool frmCorvelle::TakeClipboardPicture(CardPicture& picture)
{
    // The card library tags each picture it hands over, so no other image shows
    // as a card. It also numbers its hand-overs: one drawing may be shown on
    // several places, so the same number may be read again; an older one is stale.
    const clipboard::HandedPicture held = gameClipboard_.Picture();
    QImage image = held.image;
    if (held.serial == 0 || held.serial < lastHandOver_ || image.isNull()
        || image.text(QLatin1String(clipboard::PictureTag)).isEmpty())
        return false;
    // One drawing shown on several places is one pixmap, not a copy on each.
    if (held.serial != lastHandOver_ || lastPixmap_.devicePixelRatio() != picture.devicePixelRatioF()) {
        image.setDevicePixelRatio(picture.devicePixelRatioF());
        lastPixmap_ = QPixmap::fromImage(std::move(image));
    }
    lastHandOver_ = held.serial;
    picture.setPixmap(lastPixmap_);
    return true;
}

bool frmCorvelle::ShowPlacePicture(int16_t place)
{
    if (place < 0 || place >= static_cast<int16_t>(picCard.size()))
        return false;
    return TakeClipboardPicture(*picCard[place]);
}

bool frmCorvelle::ShowDeckPicture()
{
    return TakeClipboardPicture(*picDeck);
}

void frmCorvelle::SetLabel(game::Label label, std::string_view caption)
{
    switch (label) {
    case game::Label::CardsLeft:
        lblCardsLeft->setText(GameText(caption));
        break;
    case game::Label::CardsPaired:
        lblCardsPaired->setText(GameText(caption));
        break;
    case game::Label::Score:
        lblScore->setText(GameText(caption));
        break;
    }
}

void frmCorvelle::SetMessage(std::string_view caption)
{
    panMessage->setCaption(GameText(caption));
}

void frmCorvelle::SetMessage(const QString& caption)
{
    panMessage->setCaption(caption);
}

void frmCorvelle::EnableDeal(bool enabled)
{
    cmdDeal->setEnabled(enabled);
    mnuDeal->setEnabled(enabled);
}

int frmCorvelle::MsgBox(std::string_view text, int style, std::string_view caption)
{
    return MsgBox(GameText(text), style, GameText(caption));
}

int frmCorvelle::MsgBox(const QString& text, int style, const QString& caption)
{
    UpdateAccessibility();
    return boxes_.MsgBox(text, style, caption);
}

void frmCorvelle::GameWon()
{
    UpdateAccessibility();
    highscores::GameWon(game_, highScores_, *this);
}

void frmCorvelle::ShowHighName()
{
    ShowNewDialog<highscores::frmHighName>(places_, this, highScores_, places_, boxes_);
}

void frmCorvelle::ShowHighScores()
{
    mnuHighScores->trigger();
}

// --- handlers

void frmCorvelle::cmdDeal_Click()
{
    game_.Deal();
    UpdateAccessibility();
}

void frmCorvelle::picCard_Click(int16_t index)
{
    game_.ClickPlace(index);
    UpdateAccessibility();
}

void frmCorvelle::picDeck_Click()
{
    if (!cmdDeal->isEnabled())
        return;
    cmdDeal_Click();
}

void frmCorvelle::mnuNewGame_Click()
{
    if (game_.GameActive != 0) {
        const int answer = MsgBox(tr("Are you sure that you want to abandon this game?"),
                                  platform::MB_YESNO | platform::MB_ICONQUESTION, tr("Exit Game?"));
        if (answer == platform::IDNO)
            return;
    }
    platform::BusyPointer busy;
    SetMessage(tr("Welcome to Corvelle!"));
    game_.Shuffle();
    game_.ResetGame();
    EnableDeal(true);
    UpdateAccessibility();
}

void frmCorvelle::mnuHighScores_Click()
{
    ShowNewDialog<highscores::frmHighScores>(places_, this, highScores_, places_);
}

void frmCorvelle::mnuBack_Click(int index)
{
    game_.SetCardBack(static_cast<int16_t>(index + 1));
    CheckBack(index);
    UpdateAccessibility();
}

void frmCorvelle::CheckBack(int index)
{
    // Only the design in use is checkable at all: menus draw an empty box beside
    // every unchecked checkable item (and radio dots for an exclusive group), and
    // the others show no mark and no box.
    for (int i = 0; i < static_cast<int>(mnuBack.size()); ++i) {
        mnuBack[i]->setCheckable(i == index);
        mnuBack[i]->setChecked(i == index);
    }
}

void frmCorvelle::mnuHowToPlay_Click()
{
    ShowNewDialog<helpabout::frmHelp>(places_, this, places_);
}

void frmCorvelle::mnuAbout_Click()
{
    ShowNewDialog<helpabout::frmAboutReg>(places_, this, places_);
}

void frmCorvelle::tmrClock_Timer()
{
    panTime->setText(ClockText(tmrClock->Now().time()));
}

void frmCorvelle::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (firstDealPrepared_)
        return;
    firstDealPrepared_ = true;
    // Once the window has been asked for, while the display prepares it: the map
    // has gone out, so start-up does not wait for this, and it is done before a
    // Deal pressed the moment the window shows.
    QTimer::singleShot(0, this, &frmCorvelle::PrepareFirstDeal);
}

void frmCorvelle::closeEvent(QCloseEvent* event)
{
    if (closed_) {
        event->accept();
        return;
    }
    if (game_.GameActive == 1) {
        const int answer = MsgBox(tr("Are you sure you want to abandon this game?"),
                                  platform::MB_YESNO | platform::MB_ICONQUESTION, tr("Exit Game?"));
        if (answer == platform::IDNO) {
            event->ignore();
            return;
        }
    }
    winutil::SaveWindowPlacement(places_, *this, QString::fromLatin1(WindowTag));
    closed_ = true;
    tmrClock->stop();
    event->accept();
}

// --- what a screen reader hears

void frmCorvelle::UpdateAccessibility()
{
    // After the last pair every place shows the empty picture, though the rules
    // leave that pair's codes in Place until the next game.
    const bool cleared = game_.Paired >= 52;
    for (int16_t p = 0; p < static_cast<int16_t>(picCard.size()); ++p) {
        const int16_t code = cleared ? 0 : game_.Place[p];
        const bool turnedOver = code != 0 && game_.Selected == p;
        QString name = code == 0 ? tr("Empty place") : RankName(library_.CardValue(code));
        if (turnedOver)
            name = tr("%1, turned over").arg(name);
        CardPicture* picture = picCard[p];
        picture->setSpokenName(name);
        picture->setChecked(turnedOver);
    }
    const QString deck = DeckName(53 - game_.NextCard);
    picDeck->setSpokenName(deck);
}

} // namespace mainwindow
