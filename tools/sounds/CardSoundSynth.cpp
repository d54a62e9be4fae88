// Synthesises the two card sounds and writes them as RIFF WAVE images into
// a C++ source file (and, for listening, as .wav files beside the build).
//
//   card_sound_synth <output.cpp> [preview folder]
//
// Both sounds are filtered noise from a fixed-seed generator shaped by
// envelopes, so every run writes the same bytes. The place sound is a card
// laid on the table: a faint swish through the air, then a soft slap with a
// low thump under it. The draw sound is a card flicked off the stock: a
// short bright slide that ends in a crisp snap as the card leaves the edge.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr double pi = std::numbers::pi;

double ms(double milliseconds) { return milliseconds * rate / 1000.0; }

// xorshift64*: tiny, fixed and the same on every platform, unlike the
// distributions of <random>.
struct Noise {
    std::uint64_t state;
    double next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t r = state * 0x2545F4914F6CDD1DULL;
        return static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0;  // [-1, 1)
    }
};

// A two-pole band-pass (constant peak gain), the usual audio biquad.
struct BandPass {
    double b0, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double centre, double q)
    {
        const double w = 2 * pi * centre / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Band-limited noise: white noise through two band-passes in a row, for
// slopes steep enough that the result hisses in one register only.
std::vector<double> bandNoise(int n, std::uint64_t seed, double centre, double q)
{
    Noise noise{seed};
    BandPass first(centre, q), second(centre, q);
    std::vector<double> out(n);
    for (double& v : out)
        v = second(first(noise.next()));
    return out;
}

// 0 before `start`, a raised-cosine rise over `attack` samples, then an
// exponential fall with time constant `decay` samples.
double strike(double i, double start, double attack, double decay)
{
    if (i < start)
        return 0;
    const double t = i - start;
    if (t < attack)
        return 0.5 - 0.5 * std::cos(pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// A slow swell from `start` to `end` (a quarter sine squared), 0 elsewhere.
double swell(double i, double start, double end)
{
    if (i < start || i >= end)
        return 0;
    const double s = std::sin(0.5 * pi * (i - start) / (end - start));
    return s * s;
}

// 1 up to `start`, a cosine fade to 0 at `end`, then exact silence.
double tail(double i, double start, double end)
{
    if (i < start)
        return 1;
    if (i >= end)
        return 0;
    return 0.5 + 0.5 * std::cos(pi * (i - start) / (end - start));
}

struct Sound {
    const char* name;     // array name in the generated source
    const char* preview;  // file name of the listening copy
    int samples;
    int peak;  // largest absolute sample value
    std::vector<double> signal;
};

Sound placeSound()
{
    const int n = 7056;
    const auto air = bandNoise(n, 0x5EED0001, 3200, 0.8);
    const auto slap = bandNoise(n, 0x5EED0002, 1100, 0.9);
    const auto body = bandNoise(n, 0x5EED0003, 380, 1.2);
    std::vector<double> s(n);
    const double hit = ms(33);
    for (int i = 0; i < n; ++i) {
        const double t = (i - hit) / rate;
        // The thump glides down a little in pitch as the card settles.
        const double thump =
            t < 0 ? 0 : std::sin(2 * pi * (70 * t + 30 * 0.012 * (1 - std::exp(-t / 0.012))));
        s[i] = 0.10 * air[i] * swell(i, ms(6), hit + ms(1)) +
               1.00 * slap[i] * strike(i, hit, ms(2.5), ms(11)) +
               0.80 * body[i] * strike(i, hit, ms(3.5), ms(16)) +
               0.28 * thump * strike(i, hit, ms(4), ms(17));
        s[i] *= tail(i, ms(112), ms(140));
    }
    return {"cardPlaceWav", "card_place.wav", n, 8639, s};
}

Sound drawSound()
{
    const int n = 6174;
    const auto slide = bandNoise(n, 0x5EED0011, 4200, 1.1);
    const auto snap = bandNoise(n, 0x5EED0012, 2600, 1.0);
    const auto flutter = bandNoise(n, 0x5EED0013, 900, 1.4);
    std::vector<double> s(n);
    const double edge = ms(34);
    for (int i = 0; i < n; ++i) {
        s[i] = 0.22 * slide[i] * swell(i, ms(4), edge + ms(2)) +
               1.00 * snap[i] * strike(i, edge, ms(1.5), ms(8)) +
               0.35 * flutter[i] * strike(i, edge, ms(3), ms(14));
        s[i] *= tail(i, ms(100), ms(122));
    }
    return {"cardDrawWav", "card_draw.wav", n, 5991, s};
}

// Scales the signal so that its largest magnitude lands exactly on `peak`;
// every other sample is no larger, so rounding cannot exceed it.
std::vector<std::int16_t> quantise(const Sound& sound)
{
    double largest = 0;
    for (double v : sound.signal)
        largest = std::max(largest, std::abs(v));
    std::vector<std::int16_t> out;
    for (double v : sound.signal)
        out.push_back(static_cast<std::int16_t>(std::lround(v * sound.peak / largest)));
    return out;
}

void put32(std::vector<unsigned char>& b, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<unsigned char>(v >> (8 * k)));
}

void put16(std::vector<unsigned char>& b, std::uint16_t v)
{
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void putTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// The canonical 44-byte header, PCM mono 16-bit, then the samples.
std::vector<unsigned char> waveImage(const std::vector<std::int16_t>& samples)
{
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> b;
    putTag(b, "RIFF");
    put32(b, 36 + data);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, data);
    for (std::int16_t v : samples)
        put16(b, static_cast<std::uint16_t>(v));
    return b;
}

// The sample index of the loudest sample, to check the envelope's timing.
std::size_t peakIndex(const std::vector<std::int16_t>& samples)
{
    return static_cast<std::size_t>(
        std::max_element(samples.begin(), samples.end(),
                         [](int a, int b) { return std::abs(a) < std::abs(b); }) -
        samples.begin());
}

void writeArray(std::ostream& out, const char* name, const std::vector<unsigned char>& bytes)
{
    out << "\nconst unsigned char " << name << '[' << bytes.size() << "] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0)
            out << "\n   ";
        char hex[8];
        std::snprintf(hex, sizeof hex, " 0x%02x,", bytes[i]);
        out << hex;
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: card_sound_synth <output.cpp> [preview folder]\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated by tools/sounds (card_sound_synth); do not edit. Regenerate\n"
           "// with the target card_sounds (or assets) of a build with -DPELMO_TOOLS=ON.\n"
           "// The two card sounds as RIFF WAVE images: PCM, mono, 44100 Hz, 16-bit.\n"
           "#include \"CardSoundData.h\"\n";
    for (const Sound& sound : {placeSound(), drawSound()}) {
        const auto samples = quantise(sound);
        const auto at = peakIndex(samples);
        std::cout << sound.name << ": " << sound.samples << " samples, peak "
                  << std::abs(samples[at]) << " at " << 1000.0 * static_cast<double>(at) / rate
                  << " ms\n";
        if (samples.size() != static_cast<std::size_t>(sound.samples) || at < ms(30) ||
            at > ms(50)) {
            std::cerr << sound.name << ": peak outside 30-50 ms\n";
            return 1;
        }
        const auto image = waveImage(samples);
        writeArray(out, sound.name, image);
        if (argc > 2) {
            std::ofstream wav(std::string(argv[2]) + "/" + sound.preview, std::ios::binary);
            wav.write(reinterpret_cast<const char*>(image.data()),
                      static_cast<std::streamsize>(image.size()));
        }
    }
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
