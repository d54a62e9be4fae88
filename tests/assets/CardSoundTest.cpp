// The embedded card sounds: exact WAVE headers, the loudness contour the
// game relies on (a percussive hit 30-50 ms in, quiet by 110 ms, silent at
// the end), and that SDL decodes them to the format the player expects.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CardSoundData.h"

namespace {

// Checks the two embedded card sounds at three levels: raw header bytes, loudness over time and
// decoding through SDL. Each test loops over the shared table of sounds, whose sample counts and
// peaks are the expected values. The byte readers and samplesOf work on the image directly, so the
// first two tests do not depend on SDL.
constexpr int rate = 44100;

struct SoundCase {
    const char* name;
    const unsigned char* image;
    std::size_t size;
    std::uint32_t samples;
    int peak;
};

// Sample counts fix the durations at 44100 per second: 7056 samples last 160 ms and 6174 last 140
// ms.
const SoundCase sounds[] = {
    {"place", cardPlaceWav, sizeof cardPlaceWav, 7056, 8639},
    {"draw", cardDrawWav, sizeof cardDrawWav, 6174, 5991},
};

// Reads little-endian whatever the host's byte order. The cast on the top byte keeps its shift out
// of int's sign bit.
std::uint32_t u32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::string tag(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p), 4); }

std::vector<int> samplesOf(const SoundCase& s)
{
    std::vector<int> out;
    // Samples start after the 44-byte header. The cast restores the sign, so bytes FF FF become
    // -1, not 65535.
    for (std::size_t i = 44; i + 1 < s.size; i += 2)
        out.push_back(static_cast<std::int16_t>(u16(s.image + i)));
    return out;
}

// Converts a time to a sample index, dropping any fraction: 30 ms is 1323 and 110 ms is 4851.
int ms(int milliseconds) { return milliseconds * rate / 1000; }

TEST(CardSounds, HaveTheCanonicalPcmMonoHeader)
{
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.name);
        const unsigned char* h = s.image;
        const std::uint32_t data = s.samples * 2;
        ASSERT_EQ(s.size, 44 + data);
        EXPECT_EQ(tag(h), "RIFF");
        EXPECT_EQ(u32(h + 4), s.size - 8);
        EXPECT_EQ(tag(h + 8), "WAVE");
        EXPECT_EQ(tag(h + 12), "fmt ");
        EXPECT_EQ(u32(h + 16), 16u);
        EXPECT_EQ(u16(h + 20), 1);  // PCM
        EXPECT_EQ(u16(h + 22), 1);  // mono
        EXPECT_EQ(u32(h + 24), 44100u);
        // Bytes per second: 44100 samples of 2 bytes on one channel.
        EXPECT_EQ(u32(h + 28), 88200u);
        EXPECT_EQ(u16(h + 32), 2);
        EXPECT_EQ(u16(h + 34), 16);
        EXPECT_EQ(tag(h + 36), "data");
        EXPECT_EQ(u32(h + 40), data);
    }
}

TEST(CardSounds, PeakBetween30And50MillisecondsThenFadeToSilence)
{
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.name);
        const auto v = samplesOf(s);
        // Must stop the test on a mismatch, because the iterator offsets below rely on the sound
        // being longer than 110 ms.
        ASSERT_EQ(v.size(), s.samples);
        const auto loudest = std::max_element(
            v.begin(), v.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_EQ(std::abs(*loudest), s.peak);
        const int at = static_cast<int>(loudest - v.begin());
        EXPECT_GE(at, ms(30));
        EXPECT_LE(at, ms(50));

        // Near silence: below 2 % of the peak (-34 dB) from 110 ms on.
        const auto after = std::max_element(v.begin() + ms(110), v.end(),
                                            [](int a, int b) { return std::abs(a) < std::abs(b); });
        // Multiplying avoids integer division: for a peak of 8639, 172 passes (8600) and 173 fails
        // (8650).
        EXPECT_LT(std::abs(*after) * 50, s.peak) << "at sample " << after - v.begin();

        // The last 10 ms are digital silence, so back-to-back sounds never click.
        EXPECT_TRUE(std::all_of(v.end() - ms(10), v.end(), [](int x) { return x == 0; }));
    }
}

TEST(CardSounds, DecodeThroughSdlToTheirPcmData)
{
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.name);
        SDL_AudioSpec spec{};
        Uint8* pcm = nullptr;
        Uint32 length = 0;
        // The argument 1 makes SDL close the RWops, while the decoded buffer stays ours until
        // SDL_FreeWAV.
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(s.image, static_cast<int>(s.size)), 1, &spec,
                                 &pcm, &length),
                  nullptr)
            << SDL_GetError();
        EXPECT_EQ(length, s.samples * 2);
        EXPECT_EQ(spec.freq, 44100);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_EQ(std::memcmp(pcm, s.image + 44, length), 0);
        SDL_FreeWAV(pcm);
    }
}

}  // namespace
