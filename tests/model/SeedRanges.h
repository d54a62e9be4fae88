// The dealt games the model tests go through: seeds 1-2000 in eight ranges,
// one test each, so that ctest runs them side by side.
#pragma once

#include <gtest/gtest.h>

#include <tuple>

inline auto seedRanges()
{
    return testing::Values(std::tuple{1u, 250u}, std::tuple{251u, 500u}, std::tuple{501u, 750u},
                           std::tuple{751u, 1000u}, std::tuple{1001u, 1250u},
                           std::tuple{1251u, 1500u}, std::tuple{1501u, 1750u},
                           std::tuple{1751u, 2000u});
}
