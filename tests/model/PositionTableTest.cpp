// The analysis's table of visited positions in both its entry forms: every
// key found again where it was stored, with its state, across the index's
// growth, and keys told apart by any of their bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/PositionTable.h"

namespace {

using sol::PositionKey;
using sol::PositionTable;

class PositionTableForms : public ::testing::TestWithParam<bool> {};

TEST_P(PositionTableForms, KeysAndStatesComeBackAcrossGrowth)
{
    const bool narrow = GetParam();
    PositionTable table(narrow);
    std::mt19937_64 rng(narrow ? 11 : 12);
    std::vector<PositionKey> keys;
    const auto third = [&] { return narrow ? rng() >> 32 : rng(); };
    // Random keys, and keys one bit apart from the first in every bit a
    // key of this form may use.
    for (int k = 0; k < 100000; ++k)
        keys.push_back({rng(), rng(), third()});
    const PositionKey first = keys.front();
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < (w == 2 && narrow ? 32 : 64); ++b) {
            PositionKey key = first;
            key[static_cast<std::size_t>(w)] ^= std::uint64_t{1} << b;
            keys.push_back(key);
        }
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const PositionTable::Found found = table.insert(keys[n], ~std::uint64_t{0});
        ASSERT_TRUE(found.added) << n;
        ASSERT_EQ(found.entry, n);
        EXPECT_EQ(table.state(n), 0u);
        table.state(n) = static_cast<std::uint32_t>(n * 2654435761u);
    }
    ASSERT_EQ(table.size(), keys.size());
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const PositionTable::Found found = table.insert(keys[n], ~std::uint64_t{0});
        ASSERT_FALSE(found.added) << n;
        ASSERT_EQ(found.entry, n);
        ASSERT_EQ(table.key(n), keys[n]) << n;
        ASSERT_EQ(table.state(n), static_cast<std::uint32_t>(n * 2654435761u)) << n;
    }
}

std::string formName(const ::testing::TestParamInfo<bool>& form)
{
    return form.param ? "narrow" : "wide";
}

INSTANTIATE_TEST_SUITE_P(Entries, PositionTableForms, ::testing::Values(true, false), formName);

TEST(PositionTable, AFullTableAddsNothingButFindsWhatItHolds)
{
    PositionTable table(true);
    EXPECT_TRUE(table.insert({1, 2, 3}, 2).added);
    EXPECT_TRUE(table.insert({1, 2, 4}, 2).added);
    const PositionTable::Found full = table.insert({1, 2, 5}, 2);
    EXPECT_FALSE(full.added);
    EXPECT_EQ(full.entry, PositionTable::none);
    EXPECT_EQ(table.insert({1, 2, 4}, 2).entry, 1u);
    EXPECT_EQ(table.size(), 2u);
}

}  // namespace
