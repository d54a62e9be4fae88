// The sound device's sleep on a fake clock: closed after a quiet spell,
// opened again by the next sound, and a device that cannot come back leaves
// the game silent with one message. SDL's dummy audio driver stands in for
// the sound card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardAudio.h"

namespace {

Uint32 fakeNow = 0;
Uint32 fakeTicks() { return fakeNow; }

std::vector<std::string> logged;
void keepLog(void*, int, SDL_LogPriority, const char* message) { logged.emplace_back(message); }

class CardAudioSleep : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_LogSetOutputFunction(keepLog, nullptr);
        cardAudio.ticks = fakeTicks;
    }
    void TearDown() override
    {
        cardAudio.close();
        cardAudio.ticks = SDL_GetTicks;
        SDL_Quit();
    }
    static void openAt(Uint32 now)
    {
        fakeNow = now;
        ASSERT_TRUE(cardAudio.open()) << SDL_GetError();
    }
};

struct SleepCase {
    const char* what;
    Uint32 openedAt;
    Uint32 soundAt;  // 0: none since the opening
    Uint32 checkedAt;
    bool asleep;
};

TEST_F(CardAudioSleep, TheDeviceSleepsAfterFiveQuietSeconds)
{
    const SleepCase cases[] = {
        {"just opened", 1000, 0, 1000, false},
        {"quiet since the opening, not long enough", 1000, 0, 5999, false},
        {"quiet since the opening", 1000, 0, 6000, true},
        {"a sound starts the quiet time again", 1000, 3000, 7999, false},
        {"quiet since the sound", 1000, 3000, 8000, true},
        {"due after the tick counter's wrap, checked before it", 0xFFFFF000u, 0, 0xFFFFFF00u,
         false},
        {"across the tick counter's wrap, not yet", 0xFFFFF000u, 0, 0x00000387u, false},
        {"across the tick counter's wrap", 0xFFFFF000u, 0, 0x00000388u, true},
    };
    for (const SleepCase& c : cases) {
        SCOPED_TRACE(c.what);
        openAt(c.openedAt);
        if (c.soundAt != 0) {
            fakeNow = c.soundAt;
            cardAudio.play();
        }
        fakeNow = c.checkedAt;
        cardAudio.sleepIfSilent();
        EXPECT_EQ(cardAudio.asleep(), c.asleep);
        EXPECT_EQ(cardAudio.device == 0, c.asleep);
        EXPECT_EQ(cardAudio.sleepDueAt().has_value(), !c.asleep) << "the loop wakes for it";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, !c.asleep) << "audio runs only with a device";
        EXPECT_EQ(cardAudio.length, 14112u) << "the sounds stay decoded";
        cardAudio.close();
    }
}

TEST_F(CardAudioSleep, TheNextSoundWakesTheDevicePlaying)
{
    openAt(1000);
    fakeNow = 6000;
    cardAudio.sleepIfSilent();
    ASSERT_TRUE(cardAudio.asleep());

    fakeNow = 7000;
    cardAudio.playDraw();
    ASSERT_NE(cardAudio.device, 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(cardAudio.device), SDL_AUDIO_PLAYING);
    EXPECT_EQ(cardAudio.sleepDueAt(), std::optional<Uint32>{12000});
    // Sounds that follow go to the woken device as before.
    SDL_PauseAudioDevice(cardAudio.device, 1);
    SDL_ClearQueuedAudio(cardAudio.device);
    cardAudio.play();
    EXPECT_EQ(SDL_GetQueuedAudioSize(cardAudio.device), cardAudio.length);
    EXPECT_TRUE(logged.empty());

    // Switched off, a sleeping device stays asleep.
    fakeNow = 20000;
    cardAudio.sleepIfSilent();
    cardAudio.toggle();
    cardAudio.play();
    EXPECT_TRUE(cardAudio.asleep());
}

TEST_F(CardAudioSleep, ADeviceThatCannotWakeLeavesTheGameSilentAndSaysSoOnce)
{
    openAt(1000);
    fakeNow = 6000;
    cardAudio.sleepIfSilent();
    ASSERT_TRUE(cardAudio.asleep());
    // The sound card is gone: the audio subsystem, started anew for the
    // next sound, finds no driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "nonexistent", SDL_HINT_OVERRIDE);

    cardAudio.play();
    cardAudio.playDraw();
    cardAudio.play();
    EXPECT_EQ(cardAudio.device, 0u);
    EXPECT_FALSE(cardAudio.asleep()) << "closed for good";
    EXPECT_FALSE(cardAudio.sleepDueAt().has_value());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("Audio unavailable: ", 0), 0u) << logged[0];
    cardAudio.toggle();  // the switch still works
    EXPECT_FALSE(cardAudio.enabled);
}

}  // namespace
