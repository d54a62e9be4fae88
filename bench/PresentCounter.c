/* Preloaded into a running pelmo by bench/run.sh (LD_PRELOAD) to count its
 * presents without touching the program: SDL_RenderPresent is wrapped and
 * bumps a counter in a shared file mapping that the script reads while the
 * program runs. SDL_CreateRenderer is wrapped as well, to note which driver
 * the program got and whether it presents with vertical sync.
 *
 * It also times two moments the script cannot see from outside: the first
 * present after start-up, and how long the first sound after a key press
 * takes to start. For the latter SDL_PollEvent notes when the program takes
 * a key press and starts a watcher thread, which, once SDL_QueueAudio has
 * queued the next sound, polls the device queue until SDL's audio thread
 * has taken its first bytes (for at most 3 s). Times are CLOCK_REALTIME in
 * nanoseconds, as `date +%s%N` prints.
 *
 * The file named by PELMO_PRESENT_COUNTER holds one record: */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

struct Record {
    volatile uint64_t presents;
    volatile uint32_t vsync;        /* 1: the renderer reported SDL_RENDERER_PRESENTVSYNC */
    char driver[20];                /* the last renderer created */
    volatile uint64_t firstPresent; /* ns */
    volatile uint64_t lastKeyDown;  /* ns, the latest key press the program took */
    volatile uint64_t soundKeyDown; /* ns, the key press of the sound timed below */
    volatile uint64_t soundStarted; /* ns, SDL's audio thread took its first bytes */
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

static uint64_t nowNs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static void (*real)(SDL_Renderer*);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct Record* r = record();
    if (r) {
        if (r->presents == 0)
            r->firstPresent = nowNs();
        __atomic_add_fetch(&r->presents, 1, __ATOMIC_RELAXED);
    }
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
{
    static SDL_Renderer* (*real)(SDL_Window*, int, Uint32);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_CreateRenderer");
    SDL_Renderer* renderer = real(window, index, flags);
    struct Record* r = record();
    SDL_RendererInfo info;
    if (renderer && r && SDL_GetRendererInfo(renderer, &info) == 0) {
        r->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        memset(r->driver, 0, sizeof r->driver);
        strncpy(r->driver, info.name, sizeof r->driver - 1);
    }
    return renderer;
}

/* The sound timed: its device and the bytes waiting once it was queued.
 * SDL_QueueAudio only fills these in; a watcher thread, started with the
 * key press, polls the queue, so timing the sound does not delay it. */
static volatile SDL_AudioDeviceID watchedDevice;
static volatile Uint32 watchedBefore;
static volatile uint64_t watchedKeyDown;
static volatile int soundQueued;

static void* watchQueue(void* unused)
{
    (void)unused;
    const uint64_t start = nowNs();
    while (nowNs() - start < 3000000000u) {
        if (__atomic_load_n(&soundQueued, __ATOMIC_ACQUIRE) &&
            SDL_GetQueuedAudioSize(watchedDevice) < watchedBefore) {
            struct Record* r = record();
            if (r) {
                r->soundKeyDown = watchedKeyDown;
                r->soundStarted = nowNs();
            }
            break;
        }
        usleep(100);
    }
    return NULL;
}

int SDL_PollEvent(SDL_Event* event)
{
    static int (*real)(SDL_Event*);
    static int watching;
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_PollEvent");
    const int got = real(event);
    struct Record* r = record();
    if (got && event && event->type == SDL_KEYDOWN && r) {
        r->lastKeyDown = nowNs();
        if (!watching) {
            watching = 1;
            pthread_t thread;
            if (pthread_create(&thread, NULL, watchQueue, NULL) == 0)
                pthread_detach(thread);
        }
    }
    return got;
}

int SDL_QueueAudio(SDL_AudioDeviceID device, const void* data, Uint32 length)
{
    static int (*real)(SDL_AudioDeviceID, const void*, Uint32);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_QueueAudio");
    struct Record* r = record();
    /* Only the first sound after the first key press is timed. */
    if (r && r->lastKeyDown != 0 && !__atomic_load_n(&soundQueued, __ATOMIC_RELAXED)) {
        watchedDevice = device;
        watchedBefore = SDL_GetQueuedAudioSize(device) + length;
        watchedKeyDown = r->lastKeyDown;
        const int result = real(device, data, length);
        __atomic_store_n(&soundQueued, 1, __ATOMIC_RELEASE);
        return result;
    }
    return real(device, data, length);
}
