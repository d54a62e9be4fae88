// The analysis's visited positions: every exact key once, in an append-only
// arena, found through an open-addressing index of hash tags and entry
// numbers. Nothing is ever removed; the whole table goes with its owner.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sol {

// A canonical position in 189 bits (see Analyse.cpp for the layout).
using PositionKey = std::array<std::uint64_t, 3>;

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

    struct Found {
        bool added;           // false: the key was there already (or the table is full)
        std::uint64_t entry;  // where it is stored, or `none` when the table is full
    };

    // Stores the key unless it is there already, or unless the table holds
    // `limit` keys; keys are compared in full, so a key found is never a
    // guess. A new entry's mark is 0.
    Found insert(const PositionKey& key, std::uint64_t limit)
    {
        if ((count_ + 1) * 10 > slots_.size() * 7)
            grow();
        const std::uint64_t h = hash(key);
        const auto tag = static_cast<std::uint32_t>(h);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(h >> shift_);; at = (at + 1) & mask) {
            const std::uint64_t slot = slots_[at];
            if (slot == 0) {
                if (count_ >= limit || count_ >= maxEntries)
                    return {false, none};
                const std::uint64_t n = count_++;
                entry(n) = key;
                mark(n) = 0;
                slots_[at] = std::uint64_t{tag} << 32 | count_;  // entry number + 1
                return {true, n};
            }
            if (slot >> 32 == tag && entry((slot & 0xffffffffu) - 1) == key)
                return {false, (slot & 0xffffffffu) - 1};
        }
    }

    // The entry holding the key, or `none`.
    std::uint64_t find(const PositionKey& key) const
    {
        if (slots_.empty())
            return none;
        const std::uint64_t h = hash(key);
        const auto tag = static_cast<std::uint32_t>(h);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(h >> shift_);; at = (at + 1) & mask) {
            const std::uint64_t slot = slots_[at];
            if (slot == 0)
                return none;
            if (slot >> 32 == tag && entry((slot & 0xffffffffu) - 1) == key)
                return (slot & 0xffffffffu) - 1;
        }
    }

    // Four bytes and one byte the owner keeps with each entry.
    std::uint32_t& order(std::uint64_t n)
    {
        return chunks_[static_cast<std::size_t>(n >> chunkBits)]
            .orders[static_cast<std::size_t>(n) & (chunkSize - 1)];
    }
    std::uint8_t& mark(std::uint64_t n)
    {
        return chunks_[static_cast<std::size_t>(n >> chunkBits)]
            .marks[static_cast<std::size_t>(n) & (chunkSize - 1)];
    }
    std::uint8_t mark(std::uint64_t n) const
    {
        return chunks_[static_cast<std::size_t>(n >> chunkBits)]
            .marks[static_cast<std::size_t>(n) & (chunkSize - 1)];
    }

    std::uint64_t size() const { return count_; }

    const PositionKey& key(std::uint64_t n) const { return entry(n); }

    // Bytes held by the index and the arena.
    std::size_t bytes() const
    {
        return slots_.capacity() * sizeof(std::uint64_t) +
               chunks_.size() * (chunkSize * (sizeof(PositionKey) + 5) + sizeof(Chunk));
    }

private:
    // Entry numbers are stored plus one in the low 32 bits of a slot.
    static constexpr std::uint64_t maxEntries = 0xffffffffu - 1;
    // Keys are appended in chunks, so the arena never moves and never needs
    // twice its size while it grows.
    static constexpr int chunkBits = 15;
    static constexpr std::size_t chunkSize = std::size_t{1} << chunkBits;

    static std::uint64_t hash(const PositionKey& key) { return positionHash(key); }

    struct Chunk {
        std::unique_ptr<PositionKey[]> keys;
        std::unique_ptr<std::uint8_t[]> marks;
        std::unique_ptr<std::uint32_t[]> orders;
    };

    const PositionKey& entry(std::uint64_t n) const
    {
        return chunks_[static_cast<std::size_t>(n >> chunkBits)]
            .keys[static_cast<std::size_t>(n) & (chunkSize - 1)];
    }

    PositionKey& entry(std::uint64_t n)
    {
        const std::size_t chunk = static_cast<std::size_t>(n >> chunkBits);
        if (chunk == chunks_.size())
            chunks_.push_back({std::make_unique_for_overwrite<PositionKey[]>(chunkSize),
                               std::make_unique_for_overwrite<std::uint8_t[]>(chunkSize),
                               std::make_unique_for_overwrite<std::uint32_t[]>(chunkSize)});
        return chunks_[chunk].keys[static_cast<std::size_t>(n) & (chunkSize - 1)];
    }

    // Doubles the index (at most 70 % full, so probes stay short) and files
    // every stored key again.
    void grow()
    {
        const std::size_t size = slots_.empty() ? std::size_t{1} << 12 : slots_.size() * 2;
        slots_.assign(0, 0);
        slots_.shrink_to_fit();  // the old index goes before the new one comes
        slots_.assign(size, 0);
        shift_ = 64 - std::countr_zero(size);
        const std::size_t mask = size - 1;
        for (std::uint64_t n = 0; n < count_; ++n) {
            const std::uint64_t h = hash(entry(n));
            std::size_t at = static_cast<std::size_t>(h >> shift_);
            while (slots_[at] != 0)
                at = (at + 1) & mask;
            slots_[at] = std::uint64_t{static_cast<std::uint32_t>(h)} << 32 | (n + 1);
        }
    }

    std::vector<std::uint64_t> slots_;  // 0 empty, else hash tag << 32 | entry number + 1
    std::vector<Chunk> chunks_;
    std::uint64_t count_ = 0;
    int shift_ = 64;
};

}  // namespace sol
