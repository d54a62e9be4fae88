// The two card sounds, played through SDL's queued audio. No device means
// silence, never an error for the game.
#pragma once

#include <SDL.h>

struct CardAudio {
    SDL_AudioDeviceID device = 0;
    Uint8* sample = nullptr;  // place sound, PCM, owned (SDL_FreeWAV)
    Uint32 length = 0;
    Uint8* drawSample = nullptr;  // draw sound, PCM, owned (SDL_FreeWAV)
    Uint32 drawLength = 0;
    bool enabled = true;

    ~CardAudio() { close(); }

    bool open();
    void queue(const Uint8* data, Uint32 size);
    void play();
    void playDraw();
    void toggle();
    void close();
};

extern CardAudio cardAudio;
