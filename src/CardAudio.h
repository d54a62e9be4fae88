// The two card sounds, played through SDL's queued audio. No device means
// silence, never an error for the game. The device sleeps while the game is
// silent: SDL's audio thread wakes for every buffer as long as a device is
// open, even a paused one, so after a few quiet seconds it is closed, and
// the next sound opens it again. SDL's audio subsystem runs only while a
// device is open: its ALSA driver keeps a thread that looks for new sound
// cards ten times a second, on a machine without one too.
#pragma once

#include <SDL.h>

#include <optional>

struct CardAudio {
    SDL_AudioDeviceID device = 0;  // 0: none, or asleep while the sounds are held
    Uint8* sample = nullptr;       // place sound, PCM, owned (SDL_FreeWAV)
    Uint32 length = 0;
    Uint8* drawSample = nullptr;  // draw sound, PCM, owned (SDL_FreeWAV)
    Uint32 drawLength = 0;
    bool enabled = true;

    SDL_AudioSpec spec{};              // what the device is opened with, again after a sleep
    Uint32 (*ticks)() = SDL_GetTicks;  // the clock of the sleep; tests set their own
    Uint32 lastSound = 0;              // tick of the latest sound queued, or of the opening
    bool audioStarted = false;         // we hold SDL's audio subsystem (SDL_InitSubSystem)

    ~CardAudio() { close(); }

    bool open();
    void queue(const Uint8* data, Uint32 size);
    void play();
    void playDraw();
    void toggle();
    void close();

    // The sounds are held and the device is closed until the next one.
    bool asleep() const { return device == 0 && sample != nullptr; }
    // The tick at which the open device has been quiet long enough to
    // close; none while it is closed.
    std::optional<Uint32> sleepDueAt() const;
    // Closes the device once that tick has come.
    void sleepIfSilent();

private:
    bool openDevice();   // paused, as SDL opens it; starts the audio subsystem for it
    void closeDevice();  // and stops the audio subsystem
    bool startAudio();
    void stopAudio();
};

// Quiet time before the device sleeps. Far longer than the longest
// backlog the queue keeps (three sounds, under half a second), so a sound
// is never cut short.
inline constexpr Uint32 audioSleepAfterMs = 5000;

extern CardAudio cardAudio;
