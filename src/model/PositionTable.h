// The analysis's visited positions: every exact key once, in an append-only
// arena, found through an open-addressing index of hash tags and entry
// numbers, 24 bytes an entry (32 for wide keys) and 4 an index slot, all of
// it mapped (see Mapped.h). Nothing is ever removed; the whole table goes
// with its owner.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Mapped.h"

namespace sol {

// A canonical position in 189 bits (see Key.h for the layout).
using PositionKey = std::array<std::uint64_t, 3>;

// Word by word, without a call to memcmp.
inline bool sameKey(const PositionKey& a, const PositionKey& b)
{
    return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2])) == 0;
}

inline std::uint64_t positionHash(const PositionKey& key)
{
    std::uint64_t h = key[0] * 0x9e3779b97f4a7c15ull;
    h ^= (key[1] + (h >> 29)) * 0xbf58476d1ce4e5b9ull;
    h ^= (key[2] + (h >> 31)) * 0x94d049bb133111ebull;
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ull;
    return h ^ (h >> 28);
}

class PositionTable {
public:
    static constexpr std::uint64_t none = ~std::uint64_t{0};
    // Entry numbers fit the index's slots with room for a hash tag.
    static constexpr std::uint64_t maxEntries = (std::uint64_t{1} << 26) - 2;

    // `narrow`: every key's third word fits 32 bits (see Key.h), and an
    // entry is the key with its state beside it in 24 bytes; else 32.
    explicit PositionTable(bool narrow = false)
        : stride_(narrow ? narrowStride : wideStride),
          stateAt_(narrow ? narrowStride - 1 : wideStride - 2)
    {
    }

    struct Found {
        bool added;           // false: the key was there already (or the table is full)
        std::uint64_t entry;  // where it is stored, or `none` when the table is full
    };

    // Stores the key unless it is there already, or unless the table holds
    // `limit` keys; keys are compared in full, so a key found is never a
    // guess. A new entry's state is 0.
    Found insert(const PositionKey& key, std::uint64_t limit)
    {
        if ((count_ + 1) * 5 > slots_.size() * 4)
            grow();
        const std::uint64_t h = hash(key);
        const std::uint32_t tag = tagOf(h);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(h >> shift_);; at = (at + 1) & mask) {
            const std::uint32_t slot = slots_[at];
            if (slot == 0) {
                if (count_ >= limit || count_ >= maxEntries)
                    return {false, none};
                const std::uint64_t n = count_++;
                store(n, key);
                slots_[at] = tag | static_cast<std::uint32_t>(count_);  // entry number + 1
                return {true, n};
            }
            if ((slot & ~entryMask) == tag && holds((slot & entryMask) - 1, key))
                return {false, (slot & entryMask) - 1};
        }
    }

    // Four bytes the owner keeps with each entry.
    std::uint32_t& state(std::uint64_t n) { return at(n)[stateAt_]; }
    std::uint32_t state(std::uint64_t n) const { return at(n)[stateAt_]; }

    std::uint64_t size() const { return count_; }

    PositionKey key(std::uint64_t n) const
    {
        const std::uint32_t* e = at(n);
        return {word(e), word(e + 2), stride_ == narrowStride ? std::uint64_t{e[4]} : word(e + 4)};
    }

private:
    // An entry in 32-bit words: the key's first two words, its third (one
    // 32-bit word for a narrow key, two for a wide one), then the state; a
    // wide entry keeps a word free to stay 8-byte aligned.
    static constexpr std::size_t narrowStride = 6;
    static constexpr std::size_t wideStride = 8;

    // A slot: the hash's top bits as a tag over the entry number + 1.
    static constexpr std::uint32_t entryMask = (std::uint32_t{1} << 26) - 1;
    static std::uint32_t tagOf(std::uint64_t h)
    {
        return static_cast<std::uint32_t>(h) & ~entryMask;
    }
    static constexpr std::size_t firstSlots = std::size_t{1} << 12;
    // Keys are appended in chunks, so the arena never moves and never needs
    // twice its size while it grows.
    static constexpr int chunkBits = 16;
    static constexpr std::size_t chunkSize = std::size_t{1} << chunkBits;

    static std::uint64_t hash(const PositionKey& key) { return positionHash(key); }

    static std::uint64_t word(const std::uint32_t* p)
    {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }

    const std::uint32_t* at(std::uint64_t n) const
    {
        return chunks_[static_cast<std::size_t>(n >> chunkBits)].data() +
               (static_cast<std::size_t>(n) & (chunkSize - 1)) * stride_;
    }
    std::uint32_t* at(std::uint64_t n)
    {
        return const_cast<std::uint32_t*>(static_cast<const PositionTable&>(*this).at(n));
    }

    bool holds(std::uint64_t n, const PositionKey& key) const { return sameKey(this->key(n), key); }

    void store(std::uint64_t n, const PositionKey& key)
    {
        const std::size_t chunk = static_cast<std::size_t>(n >> chunkBits);
        if (chunk == chunks_.size())
            chunks_.emplace_back(chunkSize * stride_);
        assert(stride_ != narrowStride || key[2] >> 32 == 0);
        std::uint32_t* e = at(n);
        std::memcpy(e, key.data(), 2 * sizeof(std::uint64_t));
        if (stride_ == narrowStride) {
            e[4] = static_cast<std::uint32_t>(key[2]);
        } else {
            std::memcpy(e + 4, &key[2], sizeof(std::uint64_t));
        }
        e[stateAt_] = 0;
    }

    // Doubles the index (at most 80 % full: with the tags, probes stay
    // within a cache line or two) and files every stored key again.
    void grow()
    {
        const std::size_t size = slots_.size() == 0 ? firstSlots : slots_.size() * 2;
        slots_ = MappedArray<std::uint32_t>();  // the old index goes before the new one comes
        slots_ = MappedArray<std::uint32_t>(size);
        shift_ = 64 - std::countr_zero(size);
        const std::size_t mask = size - 1;
        for (std::uint64_t n = 0; n < count_; ++n) {
            const std::uint64_t h = hash(key(n));
            std::size_t at = static_cast<std::size_t>(h >> shift_);
            while (slots_[at] != 0)
                at = (at + 1) & mask;
            slots_[at] = tagOf(h) | static_cast<std::uint32_t>(n + 1);
        }
    }

    std::size_t stride_;                // words an entry
    std::size_t stateAt_;               // the state's word in it
    MappedArray<std::uint32_t> slots_;  // 0 empty, else tag | entry number + 1
    std::vector<MappedArray<std::uint32_t>> chunks_;
    std::uint64_t count_ = 0;
    int shift_ = 64;
};

}  // namespace sol
