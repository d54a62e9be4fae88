// The card sounds against SDL's dummy audio driver. The device is paused
// after opening so the queue does not drain while a test counts it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Actions.h"
#include "AppFixture.h"
#include "CardAudio.h"
#include "ProgramState.h"

namespace {

class CardAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_TRUE(cardAudio.open()) << SDL_GetError();
        SDL_PauseAudioDevice(cardAudio.device, 1);
    }
    void TearDown() override
    {
        cardAudio.close();
        SDL_Quit();
    }
    static Uint32 queued() { return SDL_GetQueuedAudioSize(cardAudio.device); }
};

TEST_F(CardAudioTest, DecodesBothSounds)
{
    EXPECT_NE(cardAudio.device, 0u);
    EXPECT_EQ(cardAudio.length, 14112u);
    EXPECT_EQ(cardAudio.drawLength, 12348u);
}

TEST_F(CardAudioTest, ThreeSoundsQueueAFourthDropsTheBacklog)
{
    const Uint32 n = cardAudio.length;
    cardAudio.play();
    cardAudio.play();
    EXPECT_EQ(queued(), 2 * n);
    cardAudio.play();  // exactly twice the sound is waiting: kept
    EXPECT_EQ(queued(), 3 * n);
    cardAudio.play();
    EXPECT_EQ(queued(), n);

    // The limit is twice the length of the sound being queued.
    cardAudio.play();
    cardAudio.playDraw();  // 2 n > 2 x 12348 waiting
    EXPECT_EQ(queued(), cardAudio.drawLength);
}

TEST_F(CardAudioTest, SwitchingOffSilencesAtOnceAndSwitchingOnPlaysNothing)
{
    cardAudio.play();
    cardAudio.playDraw();
    cardAudio.toggle();
    EXPECT_FALSE(cardAudio.enabled);
    EXPECT_EQ(queued(), 0u);
    cardAudio.play();
    EXPECT_EQ(queued(), 0u);
    cardAudio.toggle();
    EXPECT_TRUE(cardAudio.enabled);
    EXPECT_EQ(queued(), 0u);
    cardAudio.playDraw();
    EXPECT_EQ(queued(), cardAudio.drawLength);
}

TEST_F(CardAudioTest, OpenTwiceAndCloseTwiceAreHarmless)
{
    ASSERT_TRUE(cardAudio.open()) << SDL_GetError();
    EXPECT_NE(cardAudio.device, 0u);
    cardAudio.toggle();
    cardAudio.close();
    cardAudio.close();
    EXPECT_EQ(cardAudio.device, 0u);
    EXPECT_EQ(cardAudio.sample, nullptr);
    EXPECT_EQ(cardAudio.drawSample, nullptr);
    EXPECT_EQ(cardAudio.length, 0u);
    EXPECT_FALSE(cardAudio.enabled) << "close keeps the switch";
    cardAudio.play();  // closed: nothing to do
    cardAudio.toggle();
}

TEST_F(CardAudioTest, DrawingTheLastCardSoundsTurningTheWasteOverDoesNot)
{
    game.state = sol::State{};
    game.drawCount = 1;
    game.state.piles[0].push_back(sol::Card{0, 5, false});
    drawFromStock();
    ASSERT_TRUE(game.state.piles[0].empty());
    EXPECT_EQ(queued(), cardAudio.drawLength);
    drawFromStock();  // turns the waste over
    ASSERT_EQ(game.state.piles[0].size(), 1u);
    EXPECT_EQ(queued(), cardAudio.drawLength);

    // A move that the rules refuse is silent; one they accept sounds.
    SDL_ClearQueuedAudio(cardAudio.device);
    EXPECT_FALSE(moveCard(0, 0, 6));
    EXPECT_EQ(queued(), 0u);
    game.state.piles[1].push_back(sol::Card{1, 1, true});
    EXPECT_TRUE(autoMoveCard(1, 0));
    EXPECT_EQ(queued(), cardAudio.length);
}

TEST(CardAudioUnavailable, NoDeviceMeansSilenceNotAnError)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "nonexistent", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(cardAudio.open());
    EXPECT_NE(std::string(SDL_GetError()).find("nonexistent"), std::string::npos) << SDL_GetError();
    EXPECT_EQ(cardAudio.device, 0u);
    EXPECT_EQ(cardAudio.sample, nullptr);
    cardAudio.play();
    cardAudio.playDraw();
    cardAudio.toggle();
    EXPECT_FALSE(cardAudio.enabled);
    SDL_Quit();
}

// As on a machine without a sound card: the driver starts, the device does
// not open (SDL's disk driver, writing into a folder that does not exist).
// The audio subsystem is stopped again, with the driver's threads, and
// nothing starts it for the moves that follow.
TEST(CardAudioUnavailable, ADeviceThatDoesNotOpenStopsTheAudio)
{
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", "/nonexistent/pelmo-audio.raw", 1), 0);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(cardAudio.open());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(cardAudio.device, 0u);
    cardAudio.play();
    cardAudio.playDraw();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(cardAudio.device, 0u);
    SDL_Quit();
    unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
