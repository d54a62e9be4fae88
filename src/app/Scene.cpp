// The scene: table, piles, selection, dragged cards, win trail, bars, game
// menu and info panel, drawn in board units into the frame buffer, which is
// then copied to the window and presented.
#include "Scene.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "Actions.h"
#include "Advice.h"
#include "CardAudio.h"
#include "Draw.h"
#include "Focus.h"
#include "Geometry.h"
#include "Graphics.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

namespace {

constexpr SDL_Color markDark{0, 64, 0, 255};      // outline top and left, "O"
constexpr SDL_Color markLight{64, 176, 64, 255};  // outline bottom and right
constexpr SDL_Color foundationLetter{0, 96, 0, 255};
constexpr SDL_Color titleBlue{0, 0, 128, 255};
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

// The runs of spaces line the shortcuts up in the small font.
constexpr std::array<const char*, gameMenuEntries> labels{
    "Neues Spiel       F2",
    "Erneut geben      F3",
    "1 / 3 Karten      D",
    "Rueckgaengig      Strg+Z",
    "Beenden",
};

constexpr std::array<const char*, 7> lines{
    "Ziel: Ass bis Koenig, jede Farbe auf einen Stapel.",
    "Spalten: absteigend und abwechselnd rot / schwarz.",
    "Nur Koenige duerfen auf eine leere Spalte.",
    "Karten ziehen oder anklicken, dann das Ziel anklicken.",
    "Doppelklick: auf Ass-Stapel. Leertaste: Karte ziehen.",
    "F2: neu   F3: erneut   D: 1/3 Karten   Strg+Z: zurueck",
    "S: Ton an/aus. Klicken zum Schliessen.",
};

constexpr const char* panelTitle = "Pelmo - Solitär";
constexpr const char* wonTitle = "Gewonnen!";
constexpr const char* bannerFirst = "Alle Karten sind abgelegt. Glueckwunsch!";
constexpr const char* bannerSecond = "Klicken fuer ein neues Spiel.";

bool draggingFrom(int p) { return dragging && selected == p; }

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

void drawWaste(const sol::Pile& pile)
{
    const int n = static_cast<int>(pile.size());
    // indexSelected can lie past the end: a right click during the drag may
    // have auto-moved the dragged card and then the one beneath it.
    const int end = draggingFrom(sol::waste) ? std::min(indexSelected, n) : n;
    int first = std::max(0, n - game.drawCount);
    if (game.drawCount == 1 && end > 0)
        first = end - 1;
    for (int j = first; j < end; ++j)
        card(pile[j], wasteX + wasteFanStep * (j - first), topRowY,
             selected == sol::waste && indexSelected == j);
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

void drawPiles()
{
    for (int p = sol::stock; p < sol::pileCount; ++p) {
        const sol::Pile& pile = game.state.piles[p];
        const int n = static_cast<int>(pile.size());
        const int x = px(p);
        const int y = py(p, 0);
        if (n == 0 || (p == sol::waste && draggingFrom(p) && indexSelected == 0))
            emptyMark(p, x, y);
        if (p == sol::stock) {
            if (n > 0)
                card(pile.back(), x, y, false);
            continue;
        }
        if (p == sol::waste) {
            drawWaste(pile);
            continue;
        }
        const bool foundation = sol::isFoundation(p);
        const int shown = foundation && n > 0 ? shownFoundationCard(pile) : -1;
        for (int j = 0; j < n; ++j) {
            if (foundation && j != shown)
                continue;
            if (draggingFrom(p) && j >= indexSelected)
                continue;
            card(pile[j], x, foundation ? topRowY : py(p, j), selected == p && indexSelected == j);
        }
    }
}

void drawDraggedCards()
{
    if (!dragging || selected < 0)
        return;
    const sol::Pile& pile = game.state.piles[selected];
    for (int j = indexSelected; j < static_cast<int>(pile.size()); ++j) {
        const SDL_Point at = draggedPosition(j - indexSelected);
        card(pile[j], at.x, at.y, false);
    }
}

int topIndex(int p) { return static_cast<int>(game.state.piles[p].size()) - 1; }

// The cards that move and where they go; for a draw, the stock.
void drawHint()
{
    const std::optional<sol::Game::Step> step = shownHint();
    if (!step)
        return;
    if (step->source == sol::stock) {
        frameAround(visibleCard(sol::stock, topIndex(sol::stock)), hintDistance, frameUnits,
                    hintBlue);
        return;
    }
    frameAround(visibleCard(step->source, step->index), hintDistance, frameUnits, hintBlue);
    frameAround(visibleCard(step->destination, topIndex(step->destination)), hintDistance,
                frameUnits, hintBlue);
}

void drawBar(const SDL_Rect& r) { bevel(r.x, r.y, r.w, r.h, false); }

void drawStatusBar()
{
    drawBar(statusBar);
    std::string mode = game.drawCount == 3 ? "3 Karten" : "1 Karte";
    if (!cardAudio.enabled)
        mode += "   Ton aus";
    text(mode, drawModeLabel.x, drawModeLabel.y, black, false);
    // The play help's messages use the room between the first label and
    // the score, and never reach into either.
    if (const std::string advice = adviceText(); !advice.empty()) {
        const SDL_Rect room = statusRoom(textWidth(mode, false));
        SDL_RenderSetClipRect(renderer, &room);
        text(advice, room.x, drawModeLabel.y, black, false);
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    text("Punkte: " + std::to_string(game.state.score), scoreLabel.x, scoreLabel.y, black, false);
    const unsigned seconds = clockSeconds(startTicks, winTicks, SDL_GetTicks());
    text("Zeit: " + std::to_string(seconds), timeLabel.x, timeLabel.y, black, false);
}

void drawGameMenu()
{
    drawBar(gameMenu);
    for (int j = 0; j < gameMenuEntries; ++j)
        text(labels[j], gameMenuTextX, gameMenuTextY + gameMenuPitch * j, black, false);
}

void drawInfoPanel(bool won)
{
    drawBar(infoPanel);
    fill(titleStrip.x, titleStrip.y, titleStrip.w, titleStrip.h, titleBlue);
    text(won ? wonTitle : panelTitle, titleText.x, titleText.y, white, false);
    if (won) {
        text(bannerFirst, bannerLine1.x, bannerLine1.y, black, false);
        text(bannerSecond, bannerLine2.x, bannerLine2.y, black, false);
        return;
    }
    for (int j = 0; j < static_cast<int>(lines.size()); ++j)
        text(lines[j], helpTextX, helpTextY + helpPitch * j, black, false);
}

}  // namespace

void render()
{
    if (!resizeGraphics()) {
        SDL_Log("Resize graphics: %s", SDL_GetError());
        return;
    }
    drawIntoBuffer(frameBuffer);
    clearBuffer(tableGreen);

    fill(board.x, board.y, board.w, board.h, tableGreen);
    drawBar(menuBar);
    for (const Label& label : menuBarLabels)
        text(label.text, label.at.x, label.at.y, black, false);
    drawPiles();
    renderWinTrail();
    drawDraggedCards();
    drawHint();
    if (focusShown)
        frameAround(focusArea(), 0, frameUnits, focusMagenta);
    drawStatusBar();
    if (menu)
        drawGameMenu();
    const bool won = game.won();
    if (help || (won && !winAnimating))
        drawInfoPanel(won);

    // The window keeps its logical board size, so the copy is letterboxed at
    // the board's aspect and the clear colour fills the margins. Only the
    // buffer's region of the texture is the scene.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, tableGreen.r, tableGreen.g, tableGreen.b, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect scene = bufferRegion();
    SDL_RenderCopy(renderer, frameBuffer, &scene, nullptr);
    SDL_RenderPresent(renderer);
}
