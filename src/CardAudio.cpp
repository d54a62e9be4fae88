// Card sounds through SDL's queued audio: no callback, the main thread
// appends a sound's bytes and SDL's audio thread plays the queue out. The
// backlog is capped so a sound is never heard long after its move. Closing
// the device ends SDL's audio thread, and stopping the audio subsystem with
// it ends the driver's own threads (ALSA's hot-plug thread); the decoded
// sounds stay, so waking up is starting the subsystem and opening the
// device, a few milliseconds before the first sound.
#include "CardAudio.h"

#include "CardSoundData.h"

CardAudio cardAudio;

namespace {

constexpr Uint16 deviceFrames = 512;  // about 12 ms at 44100 Hz

// Decodes one embedded WAVE image; the loader closes the stream.
Uint8* loadSound(const unsigned char* image, int size, SDL_AudioSpec& spec, Uint32& length)
{
    SDL_RWops* stream = SDL_RWFromConstMem(image, size);
    if (!stream)
        return nullptr;
    Uint8* samples = nullptr;
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &samples, &length))
        return nullptr;
    return samples;
}

}  // namespace

bool CardAudio::open()
{
    close();
    if (!startAudio())
        return false;

    SDL_AudioSpec desired{};
    sample = loadSound(cardPlaceWav, sizeof cardPlaceWav, desired, length);
    if (!sample) {
        close();
        return false;
    }
    SDL_AudioSpec drawSpec{};
    drawSample = loadSound(cardDrawWav, sizeof cardDrawWav, drawSpec, drawLength);
    if (!drawSample || drawSpec.freq != desired.freq || drawSpec.format != desired.format ||
        drawSpec.channels != desired.channels) {
        close();
        return false;
    }

    desired.samples = deviceFrames;
    desired.callback = nullptr;  // queued playback
    desired.userdata = nullptr;
    spec = desired;
    if (!openDevice()) {
        close();
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    lastSound = ticks();  // the quiet time starts now
    return true;
}

bool CardAudio::openDevice()
{
    if (!startAudio())
        return false;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to the hardware's format itself.
    device = SDL_OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    if (device == 0)
        stopAudio();  // without a device nothing needs the subsystem
    return device != 0;
}

void CardAudio::closeDevice()
{
    if (device != 0)
        SDL_CloseAudioDevice(device);
    device = 0;
    stopAudio();
}

// SDL counts the starts of a subsystem: one of ours is held at a time. After
// an SDL_Quit, which ends every subsystem, ours counts no more.
bool CardAudio::startAudio()
{
    if (!audioStarted || SDL_WasInit(SDL_INIT_AUDIO) == 0)
        audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return audioStarted;
}

void CardAudio::stopAudio()
{
    if (audioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
}

void CardAudio::queue(const Uint8* data, Uint32 size)
{
    if (!enabled || !data || size == 0 || (device == 0 && !asleep()))
        return;
    const bool waking = device == 0;
    if (waking && !openDevice()) {
        // Once: without the sounds nothing tries again.
        SDL_Log("Audio unavailable: %s", SDL_GetError());
        close();
        return;
    }
    // Up to two earlier sounds may still play out; more backlog is dropped
    // so the new sound starts with its move.
    if (SDL_GetQueuedAudioSize(device) > 2u * size)
        SDL_ClearQueuedAudio(device);
    SDL_QueueAudio(device, data, size);
    lastSound = ticks();
    // A woken device starts with the sound already waiting, so its first
    // buffer carries it.
    if (waking)
        SDL_PauseAudioDevice(device, 0);
}

std::optional<Uint32> CardAudio::sleepDueAt() const
{
    if (device == 0)
        return std::nullopt;
    return lastSound + audioSleepAfterMs;
}

void CardAudio::sleepIfSilent()
{
    const std::optional<Uint32> due = sleepDueAt();
    if (!due || static_cast<Sint32>(ticks() - *due) < 0)
        return;
    closeDevice();
}

void CardAudio::play() { queue(sample, length); }

void CardAudio::playDraw() { queue(drawSample, drawLength); }

void CardAudio::toggle()
{
    enabled = !enabled;
    if (!enabled && device != 0)
        SDL_ClearQueuedAudio(device);
}

void CardAudio::close()
{
    closeDevice();
    if (sample)
        SDL_FreeWAV(sample);
    sample = nullptr;
    length = 0;
    if (drawSample)
        SDL_FreeWAV(drawSample);
    drawSample = nullptr;
    drawLength = 0;
}
