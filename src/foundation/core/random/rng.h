#pragma once

#include <cstdint>

/// One xorshift generator for the whole process, with roughly normal draws. It is not locked.
namespace Tumbletile::Tarvella::Core::RNG
{

/// The state, which may be set. A state of 0 only ever draws 0.
std::uint64_t& Seed();

/// With a mean of 0 and a variance near 1.
double Snd();
float Get(float mean, float stdev);

}
