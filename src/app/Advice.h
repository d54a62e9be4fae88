// Play help that rests on knowing whether a position can still be won: the
// hint (H), back to the last winnable position (Backspace), the computer
// finishing the game (F), "still winnable?" (L), and the short messages
// they leave in the status bar. The searches run on the analysis worker;
// the frame loop never waits for one.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "Solitaire.h"

void hintCommand();     // H: show a move that keeps the game winnable; again: play it
void backToWinnable();  // Backspace: undo until the game can be won again
void finishCommand();   // F: the computer plays the game to its win
void toggleWatch();     // L: "still winnable?" in the status bar, on or off

// A key press or a pointer press, before it is handled. The finisher stops
// at any of them, and then the input is used up (true). A pointer press and
// Escape also take away the hint and whatever was asked, but for a press on
// the menu bar or the open game menu (`onMenu`): the hint stays for the
// menu's own "Tipp", which plays it as a second H does.
bool adviceTakesInput(const SDL_Event& e, bool onMenu);

// After each frame's events: notices changes of the game, takes the worker's
// answers, plays the finisher's next step when its time has come, and
// cancels the search when nobody waits for it any more. True when something
// it shows has changed, so the frame must be drawn again.
bool updateAdvice(Uint32 now);

// The tick at which updateAdvice next has work of its own (the finisher's
// next step, a message running out, "Suche…" coming up), if any. Answers of
// the worker wake the loop by themselves.
std::optional<Uint32> adviceDueAt();

// What the scene shows: the step the hint suggests, if one shows for the
// position on the table, and the text for the free part of the status bar
// (empty: none), which may be a warning.
std::optional<sol::Game::Step> shownHint();
std::string adviceText();
bool adviceWarns();

// The computer is playing the game (F): the keyboard focus hides meanwhile.
bool finisherPlaying();

// At shutdown: cancels any search and joins the worker.
void stopAdvice();

// The texts, the longest first: the status bar keeps room for it.
constexpr const char* lostText = "Nicht mehr lösbar (Rücktaste)";
constexpr const char* previousGameText = "Vorheriges Spiel zurück";
constexpr const char* noHintText = "Kein Tipp gefunden";
constexpr const char* stillWinnableText = "Noch lösbar";
constexpr const char* wonText = "Gewonnen";
constexpr const char* searchingText = "Suche…";
constexpr const char* watchWinnableText = "lösbar";
constexpr const char* watchLostText = "nicht mehr lösbar";
constexpr const char* watchUnknownText = "lösbar?";  // the analysis could not tell
constexpr const char* watchSearchingText = "…";
// "Wieder lösbar: 1 Zug zurück", "Wieder lösbar: n Züge zurück"
std::string backAgainText(int moves);
