/* Preloaded into a running pelmo by bench/run.sh (LD_PRELOAD) to count its
 * presents without touching the program: SDL_RenderPresent is wrapped and
 * bumps a counter in a shared file mapping that the script reads while the
 * program runs. SDL_CreateRenderer is wrapped as well, to note which driver
 * the program got and whether it presents with vertical sync, and, with
 * PELMO_BENCH_NO_VSYNC set, to ask for a renderer without it (as the
 * program's software fallback gets one: SDL_RENDER_VSYNC=0 does not switch
 * it off for SDL's software renderer).
 *
 * The file named by PELMO_PRESENT_COUNTER holds one record: */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

struct Record {
    volatile uint64_t presents;
    volatile uint32_t vsync; /* 1: the renderer reported SDL_RENDERER_PRESENTVSYNC */
    char driver[20];
};

static struct Record* record(void)
{
    static struct Record* mapped;
    static int tried;
    if (!tried) {
        tried = 1;
        const char* path = getenv("PELMO_PRESENT_COUNTER");
        int fd = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
        if (fd >= 0) {
            if (ftruncate(fd, sizeof(struct Record)) == 0) {
                void* p =
                    mmap(NULL, sizeof(struct Record), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                if (p != MAP_FAILED)
                    mapped = p;
            }
            close(fd);
        }
    }
    return mapped;
}

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static void (*real)(SDL_Renderer*);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct Record* r = record();
    if (r)
        __atomic_add_fetch(&r->presents, 1, __ATOMIC_RELAXED);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
{
    static SDL_Renderer* (*real)(SDL_Window*, int, Uint32);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_CreateRenderer");
    if (getenv("PELMO_BENCH_NO_VSYNC"))
        flags &= ~(Uint32)SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = real(window, index, flags);
    struct Record* r = record();
    SDL_RendererInfo info;
    if (renderer && r && SDL_GetRendererInfo(renderer, &info) == 0) {
        r->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        strncpy(r->driver, info.name, sizeof r->driver - 1);
    }
    return renderer;
}
