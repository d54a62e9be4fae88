// The walk's own exact form of a position: for every card of the deck, one
// byte telling what it lies on (the card beneath it, or the bottom of its
// pile) and whether it is face up. Within one walk the cards never change,
// only where they lie, and each card lies on at most one thing and carries
// at most one card, so the piles read back from the links bottom up: two
// positions of a walk are equal exactly when their links are. A move of any
// number of cards changes two links (the lowest moved card's, and the face
// of the card it uncovers), a draw one per card drawn; no key is built.
//
// The hash is linear in the links (a random odd multiplier per card), so a
// change of one link changes it by one product and a trial finds its hash in
// a few operations. Equal links give equal hashes; the set compares the
// links themselves whenever hashes match, so membership stays exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Table.h"

namespace sol {

// The 52 links in whole words.
constexpr int linkBytes = 56;
using Links = std::array<std::uint8_t, linkBytes>;

// A link: what the card lies on (0-51 a card, 52 + p the bottom of pile p)
// times 2, plus 1 when the card is face up. Cards not on the table, and the
// padding, hold `absent` throughout a walk.
constexpr std::uint8_t absent = 0xff;
constexpr std::uint8_t onCard(CardByte below)
{
    return static_cast<std::uint8_t>(cardId(below) << 1);
}
constexpr std::uint8_t onBottom(int p) { return static_cast<std::uint8_t>((deckSize + p) << 1); }

// What a card at index j of pile p lies on, face down.
inline std::uint8_t beneath(const Table& t, int p, int j)
{
    return j > 0 ? onCard(t.cards[p][j - 1]) : onBottom(p);
}

struct LinkHash {
    std::array<std::uint64_t, deckSize> factor{};
    constexpr LinkHash()
    {
        std::uint64_t x = 0x243f6a8885a308d3ull;  // splitmix64
        for (std::uint64_t& f : factor) {
            x += 0x9e3779b97f4a7c15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            f = (z ^ (z >> 31)) | 1;
        }
    }
    // The hash's change when card `id` goes from link `from` to link `to`.
    constexpr std::uint64_t change(int id, std::uint8_t from, std::uint8_t to) const
    {
        return factor[static_cast<std::size_t>(id)] * (std::uint64_t{to} - std::uint64_t{from});
    }
};
inline constexpr LinkHash linkHash{};

inline void linksOf(const Table& t, Links& links, std::uint64_t& hash)
{
    links.fill(absent);
    for (int p = 0; p < pileCount; ++p)
        for (int j = 0; j < t.size[p]; ++j) {
            const CardByte c = t.cards[p][j];
            links[static_cast<std::size_t>(cardId(c))] =
                static_cast<std::uint8_t>(beneath(t, p, j) | (faceUp(c) ? 1 : 0));
        }
    hash = 0;
    for (int id = 0; id < deckSize; ++id)
        hash += linkHash.factor[static_cast<std::size_t>(id)] * links[static_cast<std::size_t>(id)];
}

}  // namespace sol
