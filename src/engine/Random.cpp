/*
 * Draws integers from a 64-bit Mersenne Twister that repeats its sequence after the same seed.
 */
#include "engine/Random.h"

namespace engine {

Random::Random(std::uint64_t seed)
    : generator(seed)
{
}

void Random::seed(std::uint64_t seed)
{
    generator.seed(seed);
}

int Random::range(int minInclusive, int maxExclusive)
{
    // An empty range returns without advancing the generator, so later draws stay the same.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends: range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator);
}

} // namespace engine
