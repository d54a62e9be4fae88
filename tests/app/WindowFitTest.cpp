// Window fitting: the arithmetic as a table, then the real window on the
// dummy display, and fullscreen.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Pointer.h"
#include "Selection.h"
#include "WindowFit.h"

namespace {

// Describes a window now width x height whose last fitted size was fittedW x fittedH. The side
// that differs from the fitted size tells which edge moved: 1000 x 650 against the default 760 x
// 650 is a drag of the right edge. No display is given, so a case that needs limits or a position
// wraps the result in onDisplay.
FitInput userChange(int width, int height, int fittedW = 760, int fittedH = 650)
{
    // The braces matter: without them the fields not assigned below could hold garbage, and
    // fitWindow would read it.
    FitInput in{};
    in.width = width;
    in.height = height;
    in.fittedWidth = fittedW;
    in.fittedHeight = fittedH;
    return in;
}

// Takes the input by value and returns the completed copy, so it can wrap userChange inside a
// table row. The borders come in the order top, left, bottom, right; x and y are the client area's
// position, not the frame's.
FitInput onDisplay(FitInput in, SDL_Rect usable, int top, int left, int bottom, int right, int x,
                   int y, bool maximized = false)
{
    // Marks the display fields as valid; cases built by userChange alone expect no cap and the
    // position 0, 0.
    in.usableKnown = true;
    in.usable = usable;
    in.top = top;
    in.left = left;
    in.bottom = bottom;
    in.right = right;
    in.x = x;
    in.y = y;
    in.maximized = maximized;
    return in;
}

// One row of the table; `what` is printed by SCOPED_TRACE when the row fails.
struct FitCase {
    const char* what;
    FitInput in;
    FitResult expected;
};

TEST(FitWindow, Table)
{
    const SDL_Rect desktop{0, 0, 1920, 1040};
    // A size that follows from the aspect is rounded to the nearest pixel: 1000 * 650 / 760 =
    // 855.3 gives 855, and 500 * 760 / 650 = 584.6 gives 585. A cap rounds down, so that the
    // result still fits: 700 * 650 / 760 = 598.7 gives 598. In the first maximised row, 1040 - 31
    // - 8 leaves 1001 rows, hence a width of 1170; the frame is 1186 wide, and (1920 - 1186) / 2 +
    // 8 puts the client at x = 375.
    const FitCase cases[] = {
        {"right edge dragged", userChange(1000, 650), {1000, 855, 0, 0}},
        {"bottom edge dragged", userChange(760, 500), {585, 500, 0, 0}},
        {"corner dragged", userChange(900, 900), {900, 770, 0, 0}},
        {"no change", userChange(760, 650), {760, 650, 0, 0}},
        {"after our own resize", userChange(1000, 855, 1000, 855), {1000, 855, 0, 0}},
        // Below six tenths of the board the texts no longer read: 456 x 390.
        {"edge dragged to nothing stops at the smallest size",
         userChange(1, 650),
         {456, 390, 0, 0}},
        {"bottom edge dragged below it", userChange(760, 300), {456, 390, 0, 0}},
        {"corner dragged below it", userChange(420, 380), {456, 390, 0, 0}},
        {"a size just above it keeps the aspect as ever", userChange(457, 650), {457, 391, 0, 0}},
        {"the smallest size stands", userChange(456, 390, 456, 390), {456, 390, 0, 0}},
        {"a usable area too small for it: the largest that fits",
         onDisplay(userChange(300, 650), SDL_Rect{0, 0, 400, 330}, 20, 5, 5, 5, 0, 0),
         {356, 305, 5, 20}},
        // Centred with its frame: the client sits below the 31-pixel title bar.
        {"maximised: scaled, capped, centred",
         onDisplay(userChange(1920, 1009), desktop, 31, 8, 8, 8, 0, 0, true),
         {1170, 1001, 375, 31}},
        {"maximised by an edge-like size still scales both ways",
         onDisplay(userChange(1920, 650), desktop, 31, 8, 8, 8, 100, 100, true),
         {760, 650, 580, 206}},
        {"a title bar above the usable area comes down onto it",
         onDisplay(userChange(760, 650), SDL_Rect{0, 40, 1920, 1000}, 31, 8, 8, 8, 3, 45),
         {760, 650, 8, 71}},
        {"the right and bottom borders stay inside as well",
         onDisplay(userChange(760, 650), desktop, 31, 8, 8, 8, 1800, 900),
         {760, 650, 1152, 382}},
        {"too tall after a display change: floor and moved back inside",
         onDisplay(userChange(1000, 855, 1000, 855), SDL_Rect{0, 0, 1280, 700}, 0, 0, 0, 0, 900,
                   300),
         {818, 700, 462, 0}},
        {"display narrower than the board shrinks it, never to 1 x 1",
         onDisplay(userChange(760, 650), SDL_Rect{0, 0, 700, 600}, 0, 0, 0, 0, 0, 0),
         {700, 598, 0, 0}},
        {"usable area with an origin keeps the window on it",
         onDisplay(userChange(760, 650), SDL_Rect{1920, 40, 1920, 1000}, 0, 0, 0, 0, 0, 5000),
         {760, 650, 1920, 390}},
        {"fits already: stays where it is",
         onDisplay(userChange(760, 650), desktop, 31, 8, 8, 8, 300, 200),
         {760, 650, 300, 200}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FitResult got = fitWindow(c.in);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
    }
}

// The minimum is six tenths of 760 x 650 unless the usable area less its borders is smaller; then
// it shrinks with the aspect kept.
TEST(FitWindow, MinimumClientSize)
{
    struct Case {
        const char* what;
        FitInput in;
        SDL_Point expected;
    };
    // 472 - 16 = 456 and 429 - 39 = 390 is an exact fit. With 428 only 389 rows remain, and 389 *
    // 760 / 650 = 454.8 is rounded down to 454.
    const Case cases[] = {
        {"no usable area known", userChange(760, 650), {456, 390}},
        {"a desktop",
         onDisplay(userChange(760, 650), {0, 0, 1920, 1040}, 31, 8, 8, 8, 0, 0),
         {456, 390}},
        {"just room for it with the borders",
         onDisplay(userChange(760, 650), {0, 0, 472, 429}, 31, 8, 8, 8, 0, 0),
         {456, 390}},
        {"one pixel less in height",
         onDisplay(userChange(760, 650), {0, 0, 472, 428}, 31, 8, 8, 8, 0, 0),
         {454, 389}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SDL_Point got = minimumClientSize(c.in);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
    }
}

// The window manager is asked to keep the window at least that large.
TEST_F(AppTest, AsksForTheSmallestReadableSize)
{
    fitWindowToField();
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window, &w, &h);
    EXPECT_EQ(w, 456);
    EXPECT_EQ(h, 390);
    // Only the width is too small here. Even if SDL raises it to the minimum by itself, the height
    // still has to come down from 650 to 390 in the fit.
    SDL_SetWindowSize(window, 200, 650);
    fitWindowToField();
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 456);
    EXPECT_EQ(h, 390);
}

// The dummy display is 1024 x 768 with no borders, so its usable area caps
// the window at 897 x 767.
TEST_F(AppTest, FitsTheWindowAndKeepsItOnTheDisplay)
{
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    SDL_SetWindowPosition(window, 600, 500);
    SDL_SetWindowSize(window, 1000, 650);
    fitWindowToField();
    // The expectation comes from the function the tables check, so this test covers the way from
    // the real window into fitWindow and back. It relies on 760 x 650 being the last fitted size,
    // the default of userChange.
    FitInput in = onDisplay(userChange(1000, 650), usable, 0, 0, 0, 0, 600, 500);
    const FitResult expected = fitWindow(in);
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(w, expected.width);
    EXPECT_EQ(h, expected.height);
    EXPECT_EQ(x, expected.x);
    EXPECT_EQ(y, expected.y);
    // The applied size must be remembered, as the next fit compares the window with it to see
    // which side changed.
    EXPECT_EQ(fittedWidth, w);
    EXPECT_EQ(fittedHeight, h);
    EXPECT_LE(x + w, usable.x + usable.w);
    EXPECT_LE(y + h, usable.y + usable.h);

    // The window events of that resize fit again: the floored cap may lose
    // one more pixel of height, after which the size stands.
    fitWindowToField();
    fitWindowToField();
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, expected.width);
    EXPECT_NEAR(h, expected.height, 1);
    // Once settled, a further fit must change nothing; otherwise each resize event would set off
    // another resize.
    fitWindowToField();
    int w2 = 0, h2 = 0;
    SDL_GetWindowSize(window, &w2, &h2);
    EXPECT_EQ(w2, w);
    EXPECT_EQ(h2, h);
}

TEST_F(AppTest, FullscreenTwiceRestoresTheWindowAndCancelsTheDrag)
{
    SDL_SetWindowPosition(window, 40, 30);
    SDL_SetWindowSize(window, 585, 500);
    // 585 x 500 already has the board's aspect, and recording it as fitted makes it count as no
    // change, so the size to be restored is known exactly.
    fittedWidth = 585;
    fittedHeight = 500;
    selected = 6;
    dragging = true;
    toggleFullscreen();
    // SDL_WINDOW_FULLSCREEN_DESKTOP consists of more than one bit, so the masked value is compared
    // with zero: nonzero here, and all its bits clear after the way back.
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_FALSE(dragging);
    EXPECT_EQ(selected, -1);
    // The windowed size has to be saved on entering, since the window itself no longer holds it in
    // fullscreen.
    EXPECT_EQ(windowedBounds.w, 585);
    EXPECT_EQ(windowedBounds.h, 500);

    // The first toggle cleared both, so they are set again to show that leaving fullscreen cancels
    // a drag too.
    selected = 7;
    dragging = true;
    toggleFullscreen();
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_FALSE(dragging);
    EXPECT_EQ(selected, -1);
    // Size and position must both match the values set at the start, without a fit having moved or
    // scaled the window.
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(w, 585);
    EXPECT_EQ(h, 500);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
}

}  // namespace
