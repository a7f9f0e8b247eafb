#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The random source of the screens: a seedable generator of integers in a half-open range,
// so tests can replay a draw exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device {}());

    void seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);

private:
    std::mt19937_64 generator;
};

} // namespace engine
