// The dealer's random numbers: uniform integers from MT19937 outputs and the
// shuffle built on them. Both are part of what makes a deal a pure function
// of its seed, so they are spelled out here rather than left to the standard
// library's distributions, whose results differ between implementations.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace sol {

// Uniform integer in [a, b] (b - a + 1 below 2^32) by Lemire's nearly
// divisionless method: the high half of output * range, with outputs whose
// low half falls in the biased sliver rejected.
// The dealer passes its std::mt19937; any source of 32-bit outputs works.
template <class Engine>
std::uint32_t boundedRandom(Engine& rng, std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t range = b - a + 1;
    std::uint64_t m = std::uint64_t{static_cast<std::uint32_t>(rng())} * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;  // 2^32 mod range
        while (low < threshold) {
            m = std::uint64_t{static_cast<std::uint32_t>(rng())} * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return a + static_cast<std::uint32_t>(m >> 32);
}

// Forward Fisher-Yates over 52 elements in which one random number gives the
// swap partners of two consecutive positions: position 1 first on its own,
// then positions i and i + 1 for i = 2, 4, ..., 50 from one draw in
// [0, (i + 1)(i + 2) - 1], split as quotient and remainder by i + 2.
template <class Engine, class Deck>
void pairedShuffle(Engine& rng, Deck& cards)
{
    using std::swap;
    swap(cards[1], cards[boundedRandom(rng, 0, 1)]);
    for (std::uint32_t i = 2; i <= 50; i += 2) {
        const std::uint32_t r = i + 1;
        const std::uint32_t x = boundedRandom(rng, 0, r * (r + 1) - 1);
        swap(cards[i], cards[x / (r + 1)]);
        swap(cards[i + 1], cards[x % (r + 1)]);
    }
}

}  // namespace sol
