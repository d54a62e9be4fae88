// The scene, read back pixel by pixel: piles, fans, marks, selection, bars,
// menu, panels and texts.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Actions.h"
#include "AppFixture.h"
#include "CardAudio.h"
#include "Draw.h"
#include "Glide.h"
#include "Graphics.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"
#include "TextCache.h"
#include "WinAnimation.h"

namespace {

using appfixture::rgba;
using sol::Card;

const Uint32 green = rgba(0, 128, 0);
const Uint32 gold = rgba(255, 210, 0);
const Uint32 grey = rgba(192, 192, 192);
const Uint32 markDark = rgba(0, 64, 0);
const Uint32 markLight = rgba(64, 176, 64);

Card up(int rank, int suit) { return Card{suit, rank, true}; }
Card down(int rank, int suit) { return Card{suit, rank, false}; }

// Replaces the atlas by one whose pixel (u, v) has the given colour.
void installAtlas(const std::function<SDL_Color(int u, int v)>& colourAt)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2080, 1120, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(s, nullptr);
    for (int v = 0; v < s->h; ++v)
        for (int u = 0; u < s->w; ++u) {
            const SDL_Color c = colourAt(u, v);
            static_cast<Uint32*>(s->pixels)[v * s->pitch / 4 + u] = rgba(c.r, c.g, c.b);
        }
    SDL_Texture* atlas = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    ASSERT_NE(atlas, nullptr);
    SDL_DestroyTexture(cardAtlas);
    cardAtlas = atlas;
}

// Every cell one solid colour, so one pixel tells which card lies there.
SDL_Color cellColour(int column, int row)
{
    return {Uint8(10 + 15 * column), Uint8(20 + 40 * row), 200, 255};
}
Uint32 shows(Card c)
{
    const SDL_Color k = c.up ? cellColour(c.rank - 1, c.suit) : cellColour(0, 4);
    return rgba(k.r, k.g, k.b);
}

std::vector<Uint32> pixels(SDL_Rect r) { return appfixture::readPixels(frameBuffer, r); }
Uint32 pixel(int x, int y) { return pixels({x, y, 1, 1})[0]; }
int count(SDL_Rect r, Uint32 colour)
{
    int n = 0;
    for (Uint32 p : pixels(r))
        n += p == colour;
    return n;
}

std::set<std::string> cachedTexts()
{
    std::set<std::string> texts;
    for (const auto& entry : textImages)
        texts.insert(std::get<0>(entry.first));
    return texts;
}

void dragTo(int x, int y)
{
    dragging = true;
    grabX = 0;
    grabY = 0;
    mx = x;
    my = y;
}

class SceneTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        installAtlas([](int u, int v) { return cellColour(u / 160, v / 224); });
    }
};

TEST_F(SceneTest, EmptyPilesShowTheirMarks)
{
    render();
    const struct {
        int pile;
        Uint32 letter;  // 0: the outline alone
    } cases[] = {{0, markDark}, {1, 0}, {2, rgba(0, 96, 0)}, {5, rgba(0, 96, 0)}, {6, 0}, {12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pile);
        const int x = px(c.pile), y = py(c.pile, 0);
        EXPECT_EQ(pixel(x + 40, y), markDark);         // top
        EXPECT_EQ(pixel(x, y + 56), markDark);         // left
        EXPECT_EQ(pixel(x + 40, y + 112), markLight);  // bottom, one below the card
        EXPECT_EQ(pixel(x + 80, y + 56), markLight);   // right, one beside the card
        const SDL_Rect inside{x + 1, y + 1, 79, 111};
        if (c.letter) {
            EXPECT_GT(count(inside, c.letter), 20);
        } else {
            EXPECT_EQ(count(inside, green), 79 * 111);
        }
    }
}

TEST_F(SceneTest, SelectionFramesTheSelectedCardOnly)
{
    game.state.piles[6] = {up(13, 0), up(12, 1), up(11, 0)};
    game.state.piles[7] = {up(5, 2)};
    game.state.piles[0] = {down(1, 0)};
    const struct {
        int index;
        int goldPixels;
    } cases[] = {
        // Card 1 shows 25 rows above card 2, which carries no frame.
        {1, 2 * 80 + 4 * 23},
        {2, 2 * 80 * 2 + 4 * 108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        selected = 6;
        indexSelected = c.index;
        render();
        const int x = 24, y = py(6, c.index);
        const Uint32 face = shows(game.state.piles[6][c.index]);
        EXPECT_EQ(count(board, gold), c.goldPixels);
        EXPECT_EQ(pixel(x + 40, y), gold);
        EXPECT_EQ(pixel(x + 40, y + 1), gold);
        EXPECT_EQ(pixel(x + 40, y + 2), face);
        EXPECT_EQ(pixel(x + 1, y + 12), gold);
        EXPECT_EQ(pixel(x + 2, y + 12), face);
        EXPECT_EQ(pixel(x + 78, y + 12), gold);
        EXPECT_EQ(pixel(x + 77, y + 12), face);
    }
}

TEST_F(SceneTest, WasteFanKeepsItsPlacesWhileTheTopCardIsDragged)
{
    const std::vector<Card> waste{up(1, 0), up(2, 1), up(3, 2), up(4, 3), up(5, 0)};
    const struct {
        int drawCount;
        bool drag;
        std::vector<Card> at;  // x = 130, 150, 200, 230 (slot 0; 1; 1 or 2; 2 alone)
    } cases[] = {
        {1, false, {waste[4], waste[4], waste[4], {}}},
        {1, true, {waste[3], waste[3], waste[3], {}}},
        {3, false, {waste[2], waste[3], waste[4], waste[4]}},
        {3, true, {waste[2], waste[3], waste[3], {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawCount << (c.drag ? " dragged" : ""));
        game.state.piles[1] = waste;
        game.drawCount = c.drawCount;
        selected = 1;
        indexSelected = 4;
        dragging = false;
        if (c.drag)
            dragTo(400, 400);
        render();
        const int xs[] = {130, 150, 200, 230};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(xs[k]);
            EXPECT_EQ(pixel(xs[k], 120), c.at[k].rank ? shows(c.at[k]) : green);
        }
        EXPECT_EQ(pixel(440, 456), c.drag ? shows(waste[4]) : green);
    }
}

TEST_F(SceneTest, DraggingAWholePileLeavesAnOutlineOnlyOnTheWaste)
{
    game.state.piles[1] = {up(7, 1)};
    game.state.piles[7] = {up(13, 0)};
    for (int p : {1, 7}) {
        SCOPED_TRACE(p);
        selected = p;
        indexSelected = 0;
        dragTo(400, 400);
        render();
        EXPECT_EQ(pixel(px(p) + 40, py(p, 0)), p == 1 ? markDark : green);
        EXPECT_EQ(pixel(px(p) + 40, py(p, 0) + 56), green);
        EXPECT_EQ(pixel(440, 456), shows(game.state.piles[p][0]));
    }
}

// Like the waste in one-card mode, a foundation whose top card is dragged
// shows the card beneath; one that gives up its only card shows bare table.
TEST_F(SceneTest, DraggingAFoundationsTopCardShowsTheOneBeneath)
{
    game.state.piles[2] = {up(1, 0), up(2, 0)};
    game.state.piles[3] = {up(1, 1)};
    const struct {
        int pile;
        Uint32 left;  // what the foundation shows during the drag
    } cases[] = {{2, shows(up(1, 0))}, {3, green}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pile);
        selected = c.pile;
        indexSelected = static_cast<int>(game.state.piles[c.pile].size()) - 1;
        dragTo(400, 400);
        render();
        EXPECT_EQ(pixel(px(c.pile) + 40, 114), c.left);
        EXPECT_NE(pixel(px(c.pile) + 40, 58), markDark) << "no empty mark";
        EXPECT_EQ(pixel(440, 456), shows(game.state.piles[c.pile].back()));
    }
}

// A right click during a drag can auto-move the dragged waste card and then
// the one beneath it, leaving indexSelected past the end of the waste.
TEST_F(SceneTest, WasteDrawsNothingPastItsEndWhenTheDraggedCardIsGone)
{
    for (int drawCount : {1, 3}) {
        SCOPED_TRACE(drawCount);
        game.drawCount = drawCount;
        // The removed cards stay in the vector's storage, where a read past
        // the end would find them.
        game.state.piles[1] = {up(1, 0), up(2, 1), up(3, 2), up(4, 3)};
        game.state.piles[1].resize(2);
        selected = 1;
        indexSelected = 3;
        dragTo(400, 400);
        render();
        if (drawCount == 1) {
            EXPECT_EQ(pixel(130, 120), shows(up(2, 1)));
            EXPECT_EQ(pixel(200, 120), shows(up(2, 1)));
        } else {
            EXPECT_EQ(pixel(130, 120), shows(up(1, 0)));
            EXPECT_EQ(pixel(200, 120), shows(up(2, 1)));
        }
        EXPECT_EQ(pixel(230, 120), green);
        EXPECT_EQ(count({400, 400, 80, 112}, green), 80 * 112);
    }
}

TEST_F(SceneTest, LongColumnFansBy16)
{
    auto& column = game.state.piles[8];
    for (int j = 0; j < 6; ++j)
        column.push_back(down(j + 1, j % 4));
    for (int r = 13; r >= 1; --r)
        column.push_back(up(r, r % 2));
    render();
    const int x = px(8) + 40;
    for (int j = 0; j < 19; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(pixel(x, 204 + 16 * j + 8), shows(column[j]));
    }
    EXPECT_EQ(pixel(x, 603), shows(column[18]));
    EXPECT_EQ(pixel(x, 604), green);
}

TEST_F(SceneTest, DraggedCardsCoverTheMenuBarAndPassUnderTheBarsAndPanels)
{
    game.state.piles[6] = {up(13, 0), up(12, 1), up(11, 0)};
    dragGap = 25;
    const struct {
        bool menu, help;
        SDL_Point card;     // where the grabbed card is drawn
        SDL_Point covered;  // a point that the card would cover
        bool cardOnTop;
    } cases[] = {
        {false, false, {300, 10}, {340, 20}, true},     // menu bar
        {false, false, {300, 575}, {340, 640}, false},  // status bar (card 2 reaches it)
        {true, false, {180, 60}, {250, 120}, false},    // game menu
        {false, true, {600, 380}, {640, 445}, false},   // info panel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card.x << ", " << c.card.y);
        menu = c.menu;
        help = c.help;
        selected = 6;
        indexSelected = 1;
        dragTo(c.card.x, c.card.y);
        render();
        EXPECT_EQ(pixel(c.covered.x, c.covered.y), c.cardOnTop ? shows(up(12, 1)) : grey);
        // The run keeps its fan: card 2 lies 25 below the grabbed card.
        EXPECT_EQ(pixel(c.card.x + 40, c.card.y + 30), c.help || c.menu ? grey : shows(up(11, 0)));
        // The column keeps only the card below the run (seen below the menu).
        EXPECT_EQ(pixel(64, 300), shows(up(13, 0)));
        EXPECT_EQ(pixel(64, 320), green);
    }
}

TEST_F(SceneTest, HelpPanelHasItsBlueTitleStrip)
{
    help = true;
    render();
    EXPECT_EQ(pixel(600, 223), grey);
    EXPECT_EQ(pixel(600, 224), rgba(0, 0, 128));
    EXPECT_EQ(pixel(89, 236), rgba(0, 0, 128));
    EXPECT_EQ(pixel(670, 248), rgba(0, 0, 128));
    EXPECT_EQ(pixel(600, 249), grey);
    EXPECT_EQ(pixel(85, 300), rgba(255, 255, 255));
    EXPECT_EQ(pixel(674, 300), rgba(64, 64, 64));
    EXPECT_GT(count({100, 228, 120, 18}, rgba(255, 255, 255)), 20);  // the title
    EXPECT_GT(count({100, 264, 400, 175}, rgba(0, 0, 0)), 200);      // the help lines
}

// Ink: any pixel of the rectangle that is not the panels' grey.
int ink(SDL_Rect r) { return r.w * r.h - count(r, grey); }

TEST_F(SceneTest, TheHelpAndTheMenuHoldTheKeysOfThePlayHelp)
{
    help = true;
    render();
    const SDL_Rect keys{helpTextX, helpKeysY, 570, helpPitch * helpKeyLines};
    EXPECT_GT(count(keys, rgba(0, 0, 0)), 200) << "the second block";
    EXPECT_GT(count({helpTextX, helpRuleY, 560, 1}, rgba(64, 64, 64)), 500) << "its rule";
    // Inside the panel with room to spare, which ends above the status bar.
    const int right = helpPanel.x + helpPanel.w - 4;
    EXPECT_EQ(ink({right - 8, helpTextY, 8, helpPanel.y + helpPanel.h - 4 - helpTextY}), 0);
    EXPECT_EQ(ink({helpPanel.x + 4, helpKeysY + helpPitch * helpKeyLines, helpPanel.w - 8,
                   helpPanel.y + helpPanel.h - 4 - helpKeysY - helpPitch * helpKeyLines}),
              0);
    EXPECT_LT(helpPanel.y + helpPanel.h, statusBar.y);

    help = false;
    menu = true;
    render();
    for (int j = 5; j < gameMenuEntries; ++j)  // each new entry has its text in its row
        EXPECT_GT(count({gameMenuTextX, gameMenuTextY + gameMenuPitch * j, 200, 18}, rgba(0, 0, 0)),
                  20)
            << "entry " << j;
    EXPECT_EQ(ink({gameMenu.x + gameMenu.w - 12, gameMenu.y + 4, 8, gameMenu.h - 8}), 0)
        << "no label reaches the menu's right edge";
    EXPECT_EQ(pixel(100, gameMenuBottom - 6), grey) << "the last row is the panel's";
}

TEST_F(SceneTest, EveryTextAsWritten)
{
    menu = true;
    help = true;
    cardAudio.enabled = false;
    game.state.score = 42;
    render();
    const std::set<std::string> expected{
        "Spiel",
        "Zurück",
        "Hilfe",
        "1 Karte   Ton aus",
        "Punkte: 42",
        "Zeit: 0",
        "Neues Spiel       F2",
        "Erneut geben      F3",
        "1 / 3 Karten      D",
        "Rueckgaengig      Strg+Z",
        "Wiederholen         Strg+Y",
        "Tipp                      H",
        "Fertig spielen      F",
        "Beenden",
        "Pelmo - Solitär",
        "Ziel: Ass bis Koenig, jede Farbe auf einen Stapel.",
        "Spalten: absteigend und abwechselnd rot / schwarz.",
        "Nur Koenige duerfen auf eine leere Spalte.",
        "Karten ziehen oder anklicken, dann das Ziel anklicken.",
        "Doppelklick: auf Ass-Stapel. Leertaste: Karte ziehen.",
        "F2: neu   F3: erneut   D: 1/3 Karten   Strg+Z: zurueck",
        "S: Ton an/aus. Klicken zum Schliessen.",
        "H: Tipp zeigen, nochmal H: ausfuehren.   F: fertig spielen.",
        "L: noch loesbar? an/aus.   Ruecktaste: zurueck bis loesbar.",
        "Strg+Y: wiederholen.   F11: Vollbild.   Esc: schliessen, abwaehlen.",
        "Pfeiltasten: Stapel und Karte waehlen.   Eingabe: wie ein Klick.",
        "A: Karte im Tastatur-Rahmen auf Ass-Stapel, wie Doppelklick.",
        "Rahmen:",
        "Tipp",
        "sein Ziel",
        "Tastatur",
        "landet hier",
        "gewaehlt",
        "O",
        "A",
    };
    EXPECT_EQ(cachedTexts(), expected);
    EXPECT_EQ(textImages.count(TextKey{"Pelmo - Solitär", 255, 255, 255, false}), 1u);
    EXPECT_EQ(textImages.count(TextKey{"O", 0, 64, 0, true}), 1u);
    EXPECT_EQ(textImages.count(TextKey{"A", 0, 96, 0, true}), 1u);
    EXPECT_EQ(textImages.count(TextKey{"Beenden", 0, 0, 0, false}), 1u);

    // Three-card draw with the sound on; the clock stands at the win.
    flushTextImages();
    menu = false;
    help = false;
    cardAudio.enabled = true;
    game.drawCount = 3;
    startTicks = 1000;
    winTicks = 62999;
    render();
    const std::set<std::string> bars{"Spiel",      "Zurück",   "Hilfe", "3 Karten",
                                     "Punkte: 42", "Zeit: 61", "O",     "A"};
    EXPECT_EQ(cachedTexts(), bars);
}

TEST_F(SceneTest, WonBannerOnlyOnceTheAnimationHasEnded)
{
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[2 + f].push_back(up(r, f));
    ASSERT_TRUE(game.won());
    winAnimating = true;
    render();
    EXPECT_EQ(pixel(600, 236), green);

    winAnimating = false;
    help = true;  // help in a won game shows the banner as well
    render();
    EXPECT_EQ(pixel(600, 236), rgba(0, 0, 128));
    EXPECT_EQ(textImages.count(TextKey{"Gewonnen!", 255, 255, 255, false}), 1u);
    EXPECT_EQ(textImages.count(TextKey{"Alle Karten sind abgelegt. Glueckwunsch!", 0, 0, 0, false}),
              1u);
    EXPECT_EQ(textImages.count(TextKey{"Klicken fuer ein neues Spiel.", 0, 0, 0, false}), 1u);
    EXPECT_EQ(textImages.count(TextKey{"Pelmo - Solitär", 255, 255, 255, false}), 0u);
    EXPECT_EQ(count({100, 264, 60, 16}, rgba(0, 0, 0)), 0);  // no help line 0
    EXPECT_GT(count({164, 280, 300, 60}, rgba(0, 0, 0)), 100);
}

TEST_F(SceneTest, FoundationsGiveUpTheirCardsAsTheyAreLaunched)
{
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[2 + f].push_back(up(r, f));
    winAnimating = true;
    // Three spades and all hearts launched, one diamond waiting.
    for (int r = 13; r >= 11; --r)
        flyingCards.push_back(FlyingCard{up(r, 0), 0, 0, 0, 0, true, false});
    for (int r = 13; r >= 1; --r)
        flyingCards.push_back(FlyingCard{up(r, 1), 0, 0, 0, 0, true, r > 5});
    flyingCards.push_back(FlyingCard{up(13, 2), 0, 0, 0, 0, false, false});
    render();
    EXPECT_EQ(pixel(px(2) + 40, 114), shows(up(10, 0)));
    EXPECT_EQ(pixel(px(3) + 40, 114), green);  // neither a card nor the mark
    EXPECT_EQ(pixel(px(3) + 40, 58), green);
    EXPECT_EQ(pixel(px(4) + 40, 114), shows(up(13, 2)));
    EXPECT_EQ(pixel(px(5) + 40, 114), shows(up(13, 3)));
}

// An ace glides from a column to its foundation; the card it uncovers
// turns over where it lies. On the way the ace is drawn where the glide
// has it, and neither at the foundation nor in the column, which show what
// they showed before; at the end the new state is drawn as always.
TEST_F(SceneTest, AGlidingCardShowsOnItsWayAndNowhereElse)
{
    game.state.piles[6] = {down(5, 1), up(1, 0)};
    const sol::State before = game.state;
    ASSERT_TRUE(game.move(6, 1, 2));
    const Uint32 start = 1000;
    glideFrom(before, start);
    ASSERT_FALSE(glidesLanded());
    const SDL_Point from{24, 229}, to{330, 58};
    SDL_Point last = from;
    for (Uint32 ms : {10u, 40u, 80u, 120u}) {
        SCOPED_TRACE(ms);
        ASSERT_TRUE(advanceGlides(start + ms));
        render();
        const CardInFlight ace = cardsInFlight().back();
        ASSERT_EQ(ace.card, up(1, 0));
        // On the straight way between the two places, further on each time.
        EXPECT_GT(ace.x, last.x);
        EXPECT_LT(ace.x, to.x);
        const double along = double(ace.x - from.x) / (to.x - from.x);
        EXPECT_NEAR(ace.y, from.y + along * (to.y - from.y), 1.0);
        last = {ace.x, ace.y};
        EXPECT_EQ(pixel(ace.x + 40, ace.y + 56), shows(up(1, 0)));
        EXPECT_EQ(pixel(to.x + 40, to.y), markDark) << "the foundation is empty yet";
        EXPECT_EQ(pixel(24 + 40, 229 + 100), green) << "the ace has left the column";
    }
    EXPECT_FALSE(advanceGlides(start + longestGlide));
    render();
    EXPECT_EQ(pixel(to.x + 40, to.y + 56), shows(up(1, 0)));
    EXPECT_EQ(pixel(24 + 40, 204 + 56), shows(up(5, 1)));
    const std::vector<Uint32> landed = pixels(board);
    redrawWhole();
    render();
    EXPECT_EQ(pixels(board), landed);
}

// Drawn from the stock, a card turns over on its way to the waste: its
// back first, narrowing, then its face, and never a card missing from the
// stock's top or doubled on the waste.
TEST_F(SceneTest, ADrawnCardTurnsOverOnItsWay)
{
    game.state.piles[0] = {down(2, 0), down(3, 1)};
    const sol::State before = game.state;
    game.draw();
    const Uint32 start = 500;
    glideFrom(before, start);
    bool sawBack = false, sawFace = false;
    for (Uint32 ms = 0; ms < shortestGlide; ms += 5) {
        advanceGlides(start + ms);
        render();
        const CardInFlight c = cardsInFlight().front();
        (c.card.up ? sawFace : sawBack) = true;
        EXPECT_EQ(pixel(c.x + c.w / 2, c.y + 56), shows(c.card));
        EXPECT_EQ(pixel(24 + 40, 58 + 56), shows(down(2, 0))) << "the stock shows its next card";
        if (c.x + c.w < 170) {
            EXPECT_EQ(pixel(170, 58), markDark) << "the waste is empty until it lands";
        }
    }
    EXPECT_TRUE(sawBack);
    EXPECT_TRUE(sawFace);
}

// At a drawing scale of 2 an atlas cell is exactly a card's size in pixels.
TEST(SceneAtScale2, CardsAreCopiedPixelForPixelFromTheirCells)
{
    ASSERT_TRUE(appfixture::start({.windowWidth = 2 * W, .windowHeight = 2 * H})) << SDL_GetError();
    ASSERT_EQ(bufferWidth, 2 * W);
    ASSERT_FLOAT_EQ(drawingScaleX, 2.0f);
    const auto pattern = [](int u, int v) {
        return SDL_Color{Uint8(u), Uint8(v), Uint8(u / 256 + 16 * (v / 256)), 255};
    };
    installAtlas(pattern);
    game.state.piles[0] = {down(9, 3)};
    game.state.piles[6] = {up(5, 2)};
    render();
    const struct {
        SDL_Point board, cell;
    } cases[] = {{{24, 58}, {0, 4 * 224}}, {{24, 204}, {4 * 160, 2 * 224}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board.y);
        const auto drawn = pixels({2 * c.board.x, 2 * c.board.y, 160, 224});
        int mismatches = 0;
        for (int b = 0; b < 224; ++b)
            for (int a = 0; a < 160; ++a) {
                const SDL_Color k = pattern(c.cell.x + a, c.cell.y + b);
                mismatches += drawn[static_cast<size_t>(b * 160 + a)] != rgba(k.r, k.g, k.b);
            }
        EXPECT_EQ(mismatches, 0);
    }
    appfixture::stop();
}

}  // namespace
