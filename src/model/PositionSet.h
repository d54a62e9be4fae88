// The walk's visited positions: an open-addressing hash set of links (see
// Links.h) with room for one start position plus one per committed step.
// The caller brings the hash; links are compared in full whenever hashes
// match, so membership is exact. A generation stamp empties the set in
// constant time, letting one set serve walk after walk without clearing or
// allocating.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "Links.h"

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

    // Adds the position, whose hash is `h`; false when it was there already
    // (or, never reached by the walk, when the set is full).
    bool insert(std::uint64_t h, const Links& links)
    {
        for (std::uint32_t slot = static_cast<std::uint32_t>(h >> (64 - slotBits));;
             slot = (slot + 1) & mask) {
            if (stamps_[slot] != generation_) {
                if (count_ == capacity)
                    return false;
                stamps_[slot] = generation_;
                entries_[slot] = static_cast<std::uint16_t>(count_);
                hashes_[count_] = h;
                keys_[count_] = links;
                ++count_;
                return true;
            }
            const int e = entries_[slot];
            if (hashes_[e] == h && same(keys_[e], links))
                return false;
        }
    }

private:
    static constexpr int slotBits = 11;  // load stays below 30 %
    static constexpr std::uint32_t slots = 1u << slotBits;
    static constexpr std::uint32_t mask = slots - 1;

    // Word by word, without an early exit: equal hashes nearly always mean
    // equal links.
    static bool same(const Links& a, const Links& b)
    {
        std::uint64_t diff = 0;
        for (int w = 0; w < linkBytes; w += 8) {
            std::uint64_t x;
            std::uint64_t y;
            std::memcpy(&x, a.data() + w, 8);
            std::memcpy(&y, b.data() + w, 8);
            diff |= x ^ y;
        }
        return diff == 0;
    }

    std::array<std::uint32_t, slots> stamps_{};
    std::array<std::uint16_t, slots> entries_{};
    std::array<std::uint64_t, capacity> hashes_{};
    std::array<Links, capacity> keys_{};
    std::uint32_t generation_ = 0;
    int count_ = 0;
};

}  // namespace sol
