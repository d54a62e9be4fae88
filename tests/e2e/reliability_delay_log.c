/* Preloaded into the game by reliability_renderer.sh: logs the argument of
 * every SDL_Delay call the game makes, one per line, into $DELAY_LOG, and
 * then sleeps as asked. SDL's own internal sleeps do not pass through here. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

void SDL_Delay(uint32_t ms)
{
    static void (*real)(uint32_t);
    static FILE* log;
    if (!real)
        real = (void (*)(uint32_t))dlsym(RTLD_NEXT, "SDL_Delay");
    if (!log && getenv("DELAY_LOG"))
        log = fopen(getenv("DELAY_LOG"), "a");
    if (log) {
        fprintf(log, "%u\n", ms);
        fflush(log);
    }
    real(ms);
}
