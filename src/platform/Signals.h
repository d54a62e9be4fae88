// How the operating system asks the game to end, and how a reader that has
// gone shows: each system's signals are turned into the normal shutdown
// (SDL's quit event, exit code 0) or into a failed write.
#pragma once

// Once, at the very start, before SDL is initialised.
void handleSignals();
