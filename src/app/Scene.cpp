// The scene: table, piles, selection, dragged cards, win trail, bars, game
// menu and info panel, drawn in board units into the frame buffer, which is
// then copied to the window and presented.
//
// A frame is first described in plain values — what lies on the table, the
// cards that move over it, what lies over them — and only what differs from
// the frame before is drawn. While cards move, the table under them is kept
// as a picture: a frame puts the picture back where they were and draws
// them where they are. When only the status bar's texts change (the clock),
// the bar alone is drawn over the frame there is. Either way the pixels are
// those of a whole redraw, because everything drawn over the moving cards
// covers its own area opaquely before anything is blended onto it: bars,
// menu and panel begin with their bevel's face, the frames are opaque
// lines. A frame like the last one draws and presents nothing.
#include "Scene.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Actions.h"
#include "Advice.h"
#include "CardAudio.h"
#include "Commands.h"
#include "Draw.h"
#include "Focus.h"
#include "Geometry.h"
#include "Glide.h"
#include "Graphics.h"
#include "Present.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

int tablesDrawn = 0;

namespace {

constexpr SDL_Color markDark{0, 64, 0, 255};      // outline top and left, "O"
constexpr SDL_Color markLight{64, 176, 64, 255};  // outline bottom and right
constexpr SDL_Color foundationLetter{0, 96, 0, 255};
constexpr SDL_Color titleBlue{0, 0, 128, 255};
constexpr SDL_Color greyedText{128, 128, 128, 255};
// Frames outside the card, so a selection frame inside its edge still
// shows: the focus right at the card, the hint beyond it.
constexpr int frameUnits = 3;
constexpr int hintDistance = frameUnits;

struct Label {
    const char* text;
    SDL_Point at;
};

constexpr std::array<Label, 3> menuBarLabels{{
    {"Spiel", spielLabel},
    {"Zurück", zurueckLabel},
    {"Hilfe", hilfeLabel},
}};

constexpr std::array<const char*, 7> lines{
    "Ziel: Ass bis Koenig, jede Farbe auf einen Stapel.",
    "Spalten: absteigend und abwechselnd rot / schwarz.",
    "Nur Koenige duerfen auf eine leere Spalte.",
    "Karten ziehen oder anklicken, dann das Ziel anklicken.",
    "Doppelklick: auf Ass-Stapel. Leertaste: Karte ziehen.",
    "F2: neu   F3: erneut   D: 1/3 Karten   Strg+Z: zurueck",
    "S: Ton an/aus. Klicken zum Schliessen.",
};

// The keys of the play help and of the keyboard, below the seven lines;
// the colour legend follows them.
constexpr std::array<const char*, helpKeyLines - 1> keyLines{
    "H: Tipp zeigen, nochmal H: ausfuehren.   F: fertig spielen.",
    "L: noch loesbar? an/aus.   Ruecktaste: zurueck bis loesbar.",
    "Strg+Y: wiederholen.   F11: Vollbild.   Esc: schliessen, abwaehlen.",
    "Pfeiltasten: Stapel und Karte waehlen.   Eingabe: wie ein Klick.",
    "A: Karte im Tastatur-Rahmen auf Ass-Stapel, wie Doppelklick.",
};

// What the frames' colours mean, each word after a square of its colour.
constexpr const char* legendTitle = "Rahmen:";
struct LegendEntry {
    SDL_Color colour;
    const char* word;
};
constexpr std::array<LegendEntry, 5> legend{{
    {hintBlue, "Tipp"},
    {hintOrange, "sein Ziel"},
    {focusMagenta, "Tastatur"},
    {dropLime, "landet hier"},
    {selectionGold, "gewaehlt"},
}};

constexpr const char* panelTitle = "Pelmo - Solitär";
constexpr const char* wonTitle = "Gewonnen!";
constexpr const char* bannerFirst = "Alle Karten sind abgelegt. Glueckwunsch!";
constexpr const char* bannerSecond = "Klicken fuer ein neues Spiel.";

// ---- What a frame shows

struct CardAt {
    sol::Card card;
    int x = 0, y = 0;
    bool framed = false;  // the selection's frame
    int w = CW;           // narrower while it turns over
    bool operator==(const CardAt&) const = default;
};

// A frame `thickness` units wide, `distance` units outside `around`.
struct FrameAt {
    int x = 0, y = 0, w = 0, h = 0;
    int distance = 0;
    SDL_Color colour{};
    bool operator==(const FrameAt& o) const
    {
        return x == o.x && y == o.y && w == o.w && h == o.h && distance == o.distance &&
               colour.r == o.colour.r && colour.g == o.colour.g && colour.b == o.colour.b;
    }
};

// Everything under the moving cards. The piles never overlap one another,
// so the empty-pile marks may all be drawn before the cards.
struct TableView {
    std::vector<int> marks;  // piles that show their empty mark
    std::vector<CardAt> cards;
    std::vector<FrameAt> dropFrames;  // where dragged cards would land, under them
    std::size_t trailStamps = 0;
    bool operator==(const TableView&) const = default;
};

struct StatusView {
    std::string mode, advice, score, time;
    bool warning = false;  // the advice in the warning colour
    bool operator==(const StatusView&) const = default;
};

enum class Panel { none, help, won };

// The game menu: open or not, the entry under the mouse (-1 none), and
// which entries can act now.
struct MenuView {
    bool open = false;
    int hover = -1;
    std::array<bool, gameMenuEntries> available{};
    bool operator==(const MenuView&) const = default;
};

// The hint's arrow, over its frames.
struct ArrowView {
    bool shown = false;
    SDL_Rect start{}, to{};
    bool turnover = false;
    bool operator==(const ArrowView& o) const
    {
        return shown == o.shown && SDL_RectEquals(&start, &o.start) == SDL_TRUE &&
               SDL_RectEquals(&to, &o.to) == SDL_TRUE && turnover == o.turnover;
    }
    std::vector<SDL_FPoint> path() const { return hintArrow(start, to, turnover); }
};

struct SceneView {
    TableView table;
    std::vector<CardAt> moving;  // dragged or gliding, over the table, in drawing order
    std::vector<FrameAt> frames;
    ArrowView arrow;
    StatusView status;
    MenuView menu;
    Panel panel = Panel::none;
};

// What lies over the moving cards, but for the status bar's texts.
bool sameOverlays(const SceneView& a, const SceneView& b)
{
    return a.frames == b.frames && a.arrow == b.arrow && a.menu == b.menu && a.panel == b.panel;
}

bool dragged(int p, int j) { return dragging && selected == p && j >= indexSelected; }

// The cards that move are drawn over the table, not in their piles.
bool drawnElsewhere(int p, int j) { return dragged(p, j) || landing(p, j); }

// What the table shows: the game, or while cards glide the state the
// gliding step ends in.
const sol::State& tableState()
{
    const sol::State* picture = glidePicture();
    return picture ? *picture : game.state;
}

// A pile whose cards all glide onto it looks as it did before they came.
bool allLanding(int p)
{
    const int n = static_cast<int>(tableState().piles[p].size());
    for (int j = 0; j < n; ++j)
        if (!landing(p, j))
            return false;
    return n > 0;
}

// While the win animation's cards exist, a foundation shows the highest of
// its cards not launched yet; the kings leave first.
int shownFoundationCard(const sol::Pile& pile)
{
    const int n = static_cast<int>(pile.size());
    if (flyingCards.empty())
        return n - 1;
    const int suit = pile.back().suit;
    const auto launched =
        std::count_if(flyingCards.begin(), flyingCards.end(),
                      [&](const FlyingCard& f) { return f.launched && f.card.suit == suit; });
    return n - 1 - static_cast<int>(launched);
}

// The highest card at or below `from` that stays in its pile; -1 none.
int settledAtOrBelow(int p, int from)
{
    int j = from;
    while (j >= 0 && drawnElsewhere(p, j))
        --j;
    return j;
}

// Stock and foundations show one card: the highest one that stays there,
// so a card taken off shows the one beneath.
void describeStack(int p, TableView& t)
{
    const sol::Pile& pile = tableState().piles[p];
    if (pile.empty())
        return;
    const int top =
        sol::isFoundation(p) ? shownFoundationCard(pile) : static_cast<int>(pile.size()) - 1;
    const int j = settledAtOrBelow(p, top);
    if (j >= 0)
        t.cards.push_back(
            {pile[j], px(p), topRowY, p != sol::stock && selected == p && indexSelected == j});
}

// The waste fans its newest cards; every slot shows the highest card of it
// that stays there. So while the top card is dragged the others keep their
// places, and in one-card mode the card beneath shows.
void describeWaste(TableView& t)
{
    const sol::Pile& pile = tableState().piles[sol::waste];
    const int n = static_cast<int>(pile.size());
    std::array<int, 3> top{-1, -1, -1};
    for (int j = 0; j < n; ++j) {
        const int slot = wasteSlot(j, n, game.drawCount);
        if (slot < static_cast<int>(top.size()) && !drawnElsewhere(sol::waste, j))
            top[static_cast<std::size_t>(slot)] = j;
    }
    for (std::size_t slot = 0; slot < top.size(); ++slot) {
        const int j = top[slot];
        if (j >= 0)
            t.cards.push_back({pile[j], wasteX + wasteFanStep * static_cast<int>(slot), topRowY,
                               selected == sol::waste && indexSelected == j});
    }
}

FrameAt frameAt(const SDL_Rect& r, int distance, SDL_Color colour)
{
    return {r.x, r.y, r.w, r.h, distance, colour};
}

// Where the dragged cards would land if let go now, framed right at its
// top card (or empty place); the cards pass over the frame.
void describeDropFrame(std::vector<FrameAt>& frames)
{
    frames.clear();
    const int target = dropTargetAt({mx, my});
    if (target >= 0)
        frames.push_back(
            frameAt(visibleCard(target, static_cast<int>(game.state.piles[target].size()) - 1), 0,
                    dropLime));
}

void describeTable(TableView& t)
{
    t.marks.clear();
    t.cards.clear();
    const sol::State& state = tableState();
    for (int p = sol::stock; p < sol::pileCount; ++p) {
        const sol::Pile& pile = state.piles[p];
        // A dragged foundation or column is not empty: its place shows bare
        // table. The waste keeps its outline.
        if (pile.empty() || (p == sol::waste && dragged(p, 0)) || allLanding(p))
            t.marks.push_back(p);
        if (p == sol::waste) {
            describeWaste(t);
        } else if (!sol::isColumn(p)) {
            describeStack(p, t);
        } else {
            for (int j = 0; j < static_cast<int>(pile.size()); ++j) {
                const SDL_Point at = cardCorner(state, game.drawCount, p, j);
                if (!drawnElsewhere(p, j))
                    t.cards.push_back({pile[j], at.x, at.y, selected == p && indexSelected == j});
            }
        }
    }
    describeDropFrame(t.dropFrames);
    t.trailStamps = winStamps.size();
}

// Gliding cards first: no drag is made while they fly.
void describeMoving(std::vector<CardAt>& cards)
{
    cards.clear();
    for (const CardInFlight& c : cardsInFlight())
        cards.push_back({c.card, c.x, c.y, false, c.w});
    if (!dragging || selected < 0)
        return;
    const sol::Pile& pile = game.state.piles[selected];
    for (int j = indexSelected; j < static_cast<int>(pile.size()); ++j) {
        const SDL_Point at = draggedPosition(j - indexSelected);
        cards.push_back({pile[j], at.x, at.y, false});
    }
}

// The hint frames the whole run of cards that move in its blue and where
// they go in its orange, and an arrow from the one to the other says which
// is which. The focus frames the focused card.
void describeFrames(std::vector<FrameAt>& frames, ArrowView& arrow)
{
    frames.clear();
    arrow = {};
    if (const std::optional<sol::Game::Step> step = shownHint()) {
        const HintAreas areas = hintAreas(*step);
        frames.push_back(frameAt(areas.from, hintDistance, hintBlue));
        frames.push_back(frameAt(areas.to, hintDistance, hintOrange));
        arrow = {true, areas.start, areas.to,
                 step->source == sol::stock && game.state.piles[sol::stock].empty()};
    }
    if (focusFrameShows())
        frames.push_back(frameAt(focusArea(), 0, focusMagenta));
}

void describeStatus(StatusView& s)
{
    s.mode = game.drawCount == 3 ? "3 Karten" : "1 Karte";
    if (!cardAudio.enabled)
        s.mode += "   Ton aus";
    s.advice = adviceText();
    s.warning = adviceWarns();
    s.score = "Punkte: " + std::to_string(game.state.score);
    s.time = "Zeit: " + std::to_string(clockSeconds(startTicks, winTicks, SDL_GetTicks()));
}

void describeMenu(MenuView& m)
{
    m = {};
    if (!menu)
        return;
    m.open = true;
    for (int j = 0; j < gameMenuEntries; ++j)
        m.available[static_cast<std::size_t>(j)] = gameMenuEntryAvailable(j);
    const int row = pointerInWindow ? gameMenuRow(mx, my) : -1;
    if (row >= 0 && m.available[static_cast<std::size_t>(row)])
        m.hover = row;
}

void describe(SceneView& v)
{
    describeTable(v.table);
    describeMoving(v.moving);
    describeFrames(v.frames, v.arrow);
    describeStatus(v.status);
    describeMenu(v.menu);
    const bool won = game.won();
    v.panel = !(help || (won && !winAnimating)) ? Panel::none : won ? Panel::won : Panel::help;
}

// ---- Drawing it

void emptyMark(int p, int x, int y)
{
    line(x, y, x + CW, y, markDark);
    line(x, y, x, y + CH, markDark);
    line(x, y + CH, x + CW, y + CH, markLight);
    line(x + CW, y, x + CW, y + CH, markLight);
    if (p == sol::stock)
        text("O", x + stockMarkLetter.x, y + stockMarkLetter.y, markDark, true);
    if (sol::isFoundation(p))
        text("A", x + foundationMarkLetter.x, y + foundationMarkLetter.y, foundationLetter, true);
}

void drawBar(const SDL_Rect& r) { bevel(r.x, r.y, r.w, r.h, false); }

void drawCards(const std::vector<CardAt>& cards)
{
    for (const CardAt& c : cards)
        card(c.card, c.x, c.y, c.framed, c.w);
}

void drawFrame(const FrameAt& f)
{
    frameAround({f.x, f.y, f.w, f.h}, f.distance, frameUnits, f.colour);
}

// The whole table into `target`, from its clear to the win trail.
void drawTable(SDL_Texture* target, const TableView& t)
{
    ++tablesDrawn;
    drawIntoBuffer(target);
    clearBuffer(tableGreen);
    fill(board.x, board.y, board.w, board.h, tableGreen);
    drawBar(menuBar);
    for (const Label& label : menuBarLabels)
        text(label.text, label.at.x, label.at.y, black, false);
    for (int p : t.marks)
        emptyMark(p, px(p), py(p, 0));
    drawCards(t.cards);
    for (const FrameAt& f : t.dropFrames)
        drawFrame(f);
    renderWinTrail(target);
}

void drawStatusBar(const StatusView& s)
{
    drawBar(statusBar);
    text(s.mode, drawModeLabel.x, drawModeLabel.y, black, false);
    // The play help's messages use the room between the first label and
    // the score, and never reach into either.
    if (!s.advice.empty()) {
        const SDL_Rect room = statusRoom(textWidth(s.mode, false));
        SDL_RenderSetClipRect(renderer, &room);
        text(s.advice, room.x, drawModeLabel.y, s.warning ? warningRed : black, false);
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    text(s.score, scoreLabel.x, scoreLabel.y, black, false);
    text(s.time, timeLabel.x, timeLabel.y, black, false);
}

// The entry under the mouse in the title strip's blue, an entry that
// cannot act now greyed and pressed into the face as a disabled one is.
void drawGameMenu(const MenuView& m)
{
    drawBar(gameMenu);
    for (int j = 0; j < gameMenuEntries; ++j) {
        const char* label = gameMenuItems()[static_cast<std::size_t>(j)].label;
        const int y = gameMenuTextY + gameMenuPitch * j;
        if (j == m.hover) {
            const SDL_Rect r = gameMenuRowArea(j);
            fill(r.x, r.y, r.w, r.h, titleBlue);
            text(label, gameMenuTextX, y, white, false);
        } else if (!m.available[static_cast<std::size_t>(j)]) {
            text(label, gameMenuTextX + 1, y + 1, white, false);
            text(label, gameMenuTextX, y, greyedText, false);
        } else {
            text(label, gameMenuTextX, y, black, false);
        }
    }
}

void drawInfoPanel(bool won)
{
    drawBar(won ? infoPanel : helpPanel);
    fill(titleStrip.x, titleStrip.y, titleStrip.w, titleStrip.h, titleBlue);
    text(won ? wonTitle : panelTitle, titleText.x, titleText.y, white, false);
    if (won) {
        text(bannerFirst, bannerLine1.x, bannerLine1.y, black, false);
        text(bannerSecond, bannerLine2.x, bannerLine2.y, black, false);
        return;
    }
    for (int j = 0; j < static_cast<int>(lines.size()); ++j)
        text(lines[j], helpTextX, helpTextY + helpPitch * j, black, false);
    line(helpTextX, helpRuleY, helpPanel.x + helpPanel.w - (helpTextX - helpPanel.x), helpRuleY,
         bevelDark);
    for (std::size_t j = 0; j < keyLines.size(); ++j)
        text(keyLines[j], helpTextX, helpKeysY + helpPitch * static_cast<int>(j), black, false);
    const int y = helpKeysY + helpPitch * static_cast<int>(keyLines.size());
    text(legendTitle, helpTextX, y, black, false);
    int x = helpTextX + textWidth(legendTitle, false) + legendAfterSwatch * 2;
    for (const LegendEntry& e : legend) {
        fill(x, y + legendSwatchDrop, legendSwatch, legendSwatch, bevelDark);
        fill(x + 1, y + legendSwatchDrop + 1, legendSwatch - 2, legendSwatch - 2, e.colour);
        x += legendSwatch + legendAfterSwatch;
        text(e.word, x, y, black, false);
        x += textWidth(e.word, false) + legendAfterWord;
    }
}

SDL_Rect boundsOf(const FrameAt& f)
{
    const int k = f.distance + frameUnits;
    return {f.x - k, f.y - k, f.w + 2 * k, f.h + 2 * k};
}

// Board units to the frame buffer's pixels, one pixel more on every side
// for the filtered edges of scaled cards, and inside the buffer.
SDL_Rect toPixels(const SDL_Rect& r)
{
    const int left = std::max(0, static_cast<int>(std::floor(r.x * drawingScaleX)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(r.y * drawingScaleY)) - 1);
    const int right =
        std::min(bufferWidth, static_cast<int>(std::ceil((r.x + r.w) * drawingScaleX)) + 1);
    const int bottom =
        std::min(bufferHeight, static_cast<int>(std::ceil((r.y + r.h) * drawingScaleY)) + 1);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Whether `r` meets one of `within`; no `within`: the whole board. In
// pixels: a part is put back from the table picture a pixel beyond its
// units, and what lies over it there must be drawn again.
bool meets(const SDL_Rect& r, const std::vector<SDL_Rect>* within)
{
    const SDL_Rect pixels = toPixels(r);
    return !within || std::any_of(within->begin(), within->end(), [&pixels](const SDL_Rect& w) {
        const SDL_Rect part = toPixels(w);
        return SDL_HasIntersection(&pixels, &part) == SDL_TRUE;
    });
}

// Everything over the moving cards, in its order; with `within`, only what
// meets those areas (the rest of it is in the frame buffer already).
void drawOverlays(const SceneView& v, const std::vector<SDL_Rect>* within)
{
    drawIntoBuffer(frameBuffer);
    for (const FrameAt& f : v.frames)
        if (meets(boundsOf(f), within))
            drawFrame(f);
    if (v.arrow.shown) {
        const std::vector<SDL_FPoint> path = v.arrow.path();
        if (meets(arrowBounds(path), within))
            arrow(path, hintBlue, hintOrange);
    }
    if (meets(statusBar, within))
        drawStatusBar(v.status);
    // Each press goes to what lies on top: the help takes it before the
    // game menu, the game menu before the won board. A menu under the won
    // banner ran an entry the player could not see ("Beenden" where the
    // banner says a click deals anew). The won banner has the panel as it
    // always was; the help reaches further down for its second block.
    if (v.panel == Panel::won && meets(infoPanel, within))
        drawInfoPanel(true);
    if (v.menu.open && meets(gameMenu, within))
        drawGameMenu(v.menu);
    if (v.panel == Panel::help && meets(helpPanel, within))
        drawInfoPanel(false);
}

// ---- Frame to frame

SceneView shown;     // what the frame buffer holds, when bufferHolds
SceneView next;      // the frame being made
TableView pictured;  // what the table picture holds, when pictureHolds
bool bufferHolds = false;
bool pictureHolds = false;
bool straight = false;  // the next frame is drawn without the picture
unsigned drawnGeneration = 0;
SDL_Texture* drawnAtlas = nullptr;

SDL_Rect cardBounds(const std::vector<CardAt>& cards)
{
    SDL_Rect all{0, 0, 0, 0};
    for (const CardAt& c : cards) {
        const SDL_Rect r{c.x, c.y, CW, CH};
        if (all.w == 0)
            all = r;
        else
            SDL_UnionRect(&all, &r, &all);
    }
    return all;
}

// The table picture's pixels back into the frame buffer.
void restoreTable(SDL_Texture* picture, const std::vector<SDL_Rect>& parts)
{
    drawIntoBuffer(frameBuffer);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    for (const SDL_Rect& board : parts) {
        const SDL_Rect pixels = toPixels(board);
        SDL_RenderCopy(renderer, picture, &pixels, &pixels);
    }
}

// Without moving cards the frame is drawn straight into the frame buffer;
// returns the parts of the board it changed.
std::vector<SDL_Rect> drawStill()
{
    if (bufferHolds && shown.moving.empty() && shown.table == next.table &&
        sameOverlays(shown, next)) {
        if (shown.status == next.status)
            return {};
        drawIntoBuffer(frameBuffer);
        drawStatusBar(next.status);
        return {statusBar};
    }
    drawTable(frameBuffer, next.table);
    drawOverlays(next, nullptr);
    return {board};
}

// Moving cards over the table picture, drawn first when the table changed.
std::vector<SDL_Rect> drawMoving()
{
    SDL_Texture* picture = straight ? nullptr : tablePicture();
    if (!picture) {  // no room for a picture: the frame as a whole, as always
        pictureHolds = false;
        drawTable(frameBuffer, next.table);
        drawCards(next.moving);
        drawOverlays(next, nullptr);
        return {board};
    }
    bool whole = !bufferHolds || shown.table != next.table || !sameOverlays(shown, next);
    if (!pictureHolds || pictured != next.table) {
        drawTable(picture, next.table);
        pictured = next.table;
        pictureHolds = true;
        whole = true;
    }
    std::vector<SDL_Rect> parts;
    if (whole) {
        parts.push_back(board);
    } else {
        if (shown.moving != next.moving) {
            SDL_Rect both = cardBounds(next.moving);
            if (!shown.moving.empty()) {
                const SDL_Rect before = cardBounds(shown.moving);
                SDL_UnionRect(&before, &both, &both);
            }
            parts.push_back(both);
        }
        if (shown.status != next.status)
            parts.push_back(statusBar);
        if (parts.empty())
            return {};
    }
    restoreTable(picture, parts);
    drawIntoBuffer(frameBuffer);
    drawCards(next.moving);
    drawOverlays(next, whole ? nullptr : &parts);
    return parts;
}

}  // namespace

void render()
{
    if (!resizeGraphics()) {
        SDL_Log("Resize graphics: %s", SDL_GetError());
        return;
    }
    if (graphicsGeneration != drawnGeneration || cardAtlas != drawnAtlas) {
        bufferHolds = false;
        pictureHolds = false;
        drawnGeneration = graphicsGeneration;
        drawnAtlas = cardAtlas;
    }
    describe(next);
    const std::vector<SDL_Rect> changed = next.moving.empty() ? drawStill() : drawMoving();
    std::swap(shown, next);
    bufferHolds = true;
    straight = false;
    std::vector<SDL_Rect> pixels;
    for (const SDL_Rect& part : changed)
        if (const SDL_Rect p = toPixels(part); p.w > 0 && p.h > 0)
            pixels.push_back(p);
    presentFrame(pixels);
}

void redrawWhole()
{
    bufferHolds = false;
    pictureHolds = false;
    straight = true;
    forgetWindowContents();
}
