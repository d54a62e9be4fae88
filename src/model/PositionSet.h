// The walk's visited positions: an open-addressing hash set of fixed-size
// keys with room for one start position plus one per committed step. Keys
// are compared in full, so membership is exact. A generation stamp empties
// the set in constant time, letting one set serve walk after walk without
// clearing or allocating.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "Table.h"

namespace sol {

constexpr int maxSteps = 600;

class PositionSet {
public:
    static constexpr int capacity = maxSteps + 1;

    void clear()
    {
        count_ = 0;
        if (++generation_ == 0) {  // stamp wrapped: forget every slot for real
            stamps_.fill(0);
            generation_ = 1;
        }
    }

    // Adds the key; false when it was there already (or, never reached by
    // the walk, when the set is full).
    bool insert(const CardByte* key)
    {
        const std::uint64_t h = hash(key);
        for (std::uint32_t slot = static_cast<std::uint32_t>(h) & mask;; slot = (slot + 1) & mask) {
            if (stamps_[slot] != generation_) {
                if (count_ == capacity)
                    return false;
                stamps_[slot] = generation_;
                entries_[slot] = static_cast<std::uint16_t>(count_);
                hashes_[count_] = h;
                std::memcpy(keys_[count_].data(), key, keyBytes);
                ++count_;
                return true;
            }
            const int e = entries_[slot];
            if (hashes_[e] == h && std::memcmp(keys_[e].data(), key, keyBytes) == 0)
                return false;
        }
    }

private:
    static constexpr std::uint32_t slots = 2048;  // load stays below 30 %
    static constexpr std::uint32_t mask = slots - 1;

    static std::uint64_t hash(const CardByte* key)
    {
        // Independent multiplies per word (no chain), then one final mix.
        constexpr std::uint64_t odd[keyBytes / 8] = {
            0x9e3779b97f4a7c15ull, 0xbf58476d1ce4e5b9ull, 0x94d049bb133111ebull,
            0xff51afd7ed558ccdull, 0xc4ceb9fe1a85ec53ull, 0xd6e8feb86659fd93ull,
            0xa0761d6478bd642full, 0xe7037ed1a0b428dbull, 0x8ebc6af09c88c6e3ull};
        std::uint64_t h = 0;
        for (int w = 0; w < keyBytes / 8; ++w) {
            std::uint64_t word;
            std::memcpy(&word, key + 8 * w, 8);
            h += (word ^ (word >> 29)) * odd[w];
        }
        h ^= h >> 32;
        h *= 0xd6e8feb86659fd93ull;
        return h ^ (h >> 29);
    }

    std::array<std::uint32_t, slots> stamps_{};
    std::array<std::uint16_t, slots> entries_{};
    std::array<std::uint64_t, capacity> hashes_{};
    std::array<std::array<CardByte, keyBytes>, capacity> keys_{};
    std::uint32_t generation_ = 0;
    int count_ = 0;
};

}  // namespace sol
