/*
 * Advances the shared state once per term and adds three terms into a roughly normal draw.
 */
#include "foundation/core/random/rng.h"

#include "runtime/random.h"

namespace Tumbletile::Tarvella::Core::RNG
{

std::uint64_t& Seed()
{
    static std::uint64_t seed = Random().Next();
    return seed;
}

double Snd()
{
    double sum = 0;
    for (int term = 0; term < 3; ++term)
    {
        std::uint64_t next = Seed() ^ Seed() << 13;
        next ^= next >> 17;
        next ^= next << 5;
        // Scaled by 2^-63, a term lies between -1 and 1 with a variance near 1/3, so three give
        // about 1.
        sum += static_cast<double>(static_cast<std::int64_t>(std::exchange(Seed(), next) + next)) * 0x1p-63;
    }
    return sum;
}

float Get(float mean, float stdev)
{
    return static_cast<float>(Snd()) * stdev + mean;
}

}
