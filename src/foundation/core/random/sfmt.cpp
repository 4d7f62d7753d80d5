/*
 * Draws 32-bit numbers from a state that is renewed as a whole once it is used up. The constructor
 * picks the period's parameters, fills the state from the seed and corrects it where needed; the
 * index then stands at the end, so the first draw generates before it reads. Next and NextBytes
 * draw through NextUInt, so they all move one sequence on.
 */
#include "foundation/core/random/sfmt.h"

#include "runtime/date_time.h"
#include "runtime/exception.h"

#include <bit>

namespace Tumbletile::Tarvella::Core
{

// pos1 counts 128-bit blocks, sl1 and sr1 shift by bits within a 32-bit lane, and sl2 and sr2
// shift by bytes across the whole block.
struct SFMT::Parameters
{
    int mexp;
    int pos1;
    int sl1;
    int sl2;
    int sr1;
    int sr2;
    std::uint32_t masks[4];
    std::uint32_t parity[4];
};

namespace
{

using Word128 = unsigned __int128;
using Quad = std::array<std::uint32_t, 4>;

// The published parameters of the algorithm's ten periods.
// clang-format off
constexpr SFMT::Parameters Periods[] = {
    {607, 2, 15, 3, 13, 3, {0xfdff37ff, 0xef7f3f7d, 0xff777b7d, 0x7ff7fb2f}, {0x00000001, 0, 0, 0x5986f054}},
    {1279, 7, 14, 3, 5, 1, {0xf7fefffd, 0x7fefcfff, 0xaff3ef3f, 0xb5ffff7f}, {0x00000001, 0, 0, 0x20000000}},
    {2281, 12, 19, 1, 5, 1, {0xbff7ffbf, 0xfdfffffe, 0xf7ffef7f, 0xf2f7cbbf}, {0x00000001, 0, 0, 0x41dfa600}},
    {4253, 17, 20, 1, 7, 1, {0x9f7bffff, 0x9fffff5f, 0x3efffffb, 0xfffff7bb}, {0xa8000001, 0xaf5390a3, 0xb740b3f8, 0x6c11486d}},
    {11213, 68, 14, 3, 7, 3, {0xeffff7fb, 0xffffffef, 0xdfdfbfff, 0x7fffdbfd}, {0x00000001, 0, 0xe8148000, 0xd0c7afa3}},
    {19937, 122, 18, 1, 11, 1, {0xdfffffef, 0xddfecb7f, 0xbffaffff, 0xbffffff6}, {0x00000001, 0, 0, 0x13c9e684}},
    {44497, 330, 5, 3, 9, 3, {0xeffffffb, 0xdfbebfff, 0xbfbf7bef, 0x9ffd7bff}, {0x00000001, 0, 0xa3ac4000, 0xecc1327a}},
    {86243, 366, 6, 7, 19, 1, {0xfdbffbff, 0xbff7ff3f, 0xfd77efff, 0xbf9ff3ff}, {0x00000001, 0, 0, 0xe9528d85}},
    {132049, 110, 19, 1, 21, 1, {0xffffbb5f, 0xfb6ebf95, 0xfffefffa, 0xcff77fff}, {0x00000001, 0, 0xcb520000, 0xc7e91c7d}},
    {216091, 627, 11, 3, 10, 1, {0xbff7bff7, 0xbfffffff, 0xbffffa7f, 0xffddfbfb}, {0xf8000001, 0x89e80709, 0x3bd2b64b, 0x0c64b1e4}},
};
// clang-format on

const SFMT::Parameters& ParametersOf(SFMT::PeriodType period)
{
    const auto found = std::ranges::find(Periods, static_cast<int>(period), &SFMT::Parameters::mexp);
    if (found == std::end(Periods))
        throw ArgumentException("There is no such period");
    return *found;
}

}

SFMT::SFMT() : SFMT(static_cast<int>(DateTime::UtcNow().ToUnixSeconds())) {}

// MT19937 gives 19937 / 128 + 1 = 156 blocks, or 624 words. The members must stay declared in this
// order, as each is initialised from the one before.
SFMT::SFMT(int seed, PeriodType period)
    : _parameters(&ParametersOf(period)), _state(_parameters->mexp / 128 + 1), _index(_state.size() * 4)
{
    auto word = static_cast<std::uint32_t>(seed);
    for (std::uint32_t index = 0; index < _index; ++index)
    {
        _state[index / 4][index % 4] = word;
        // Adding the index keeps a seed of 0 from filling the state with zeros: its first words
        // are 0, 1 and 1812433255.
        word = 1812433253 * (word ^ word >> 30) + index + 1;
    }
    PeriodCertification();
}

std::uint32_t SFMT::NextUInt()
{
    if (_index >= _state.size() * 4)
        GenerateRandomState();
    const std::size_t index = _index++;
    return _state[index / 4][index % 4];
}

int SFMT::Next(int maxValue)
{
    if (maxValue < 0)
        throw ArgumentOutOfRangeException("The bound is negative");
    return maxValue == 0 ? 0 : static_cast<int>(NextUInt() % maxValue);
}

void SFMT::NextBytes(std::span<std::uint8_t> buffer)
{
    std::uint32_t word = 0;
    for (std::size_t index = 0; index < buffer.size(); ++index)
    {
        // Bytes leave a word lowest first; a buffer of 5 draws two words and drops three bytes of
        // the second.
        word = index % 4 == 0 ? NextUInt() : word >> 8;
        buffer[index] = static_cast<std::uint8_t>(word);
    }
}

void SFMT::PeriodCertification()
{
    const auto& parity = _parameters->parity;
    std::uint32_t inner = 0;
    for (int lane = 0; lane < 4; ++lane)
        inner ^= _state[0][lane] & parity[lane];
    if (std::popcount(inner) % 2 == 1)
        return;
    const auto lane = std::ranges::find_if(parity, [](std::uint32_t bits) { return bits != 0; }) - parity;
    // Flipping one bit that the parity covers turns the even count odd. For MT19937 that is bit 0
    // of the first word.
    _state[0][lane] ^= 1u << std::countr_zero(parity[lane]);
}

void SFMT::GenerateRandomState()
{
    static_assert(std::endian::native == std::endian::little, "The lanes are read as one number");
    const auto& p = *_parameters;
    const std::size_t size = _state.size();
    for (std::size_t index = 0; index < size; ++index)
    {
        // Copied before the lanes are written, since this shift carries bits across lanes of the
        // very block that changes.
        const Quad x = std::bit_cast<Quad>(std::bit_cast<Word128>(_state[index]) << p.sl2 * 8);
        const Quad y = std::bit_cast<Quad>(std::bit_cast<Word128>(_state[(index + size - 2) % size]) >> p.sr2 * 8);
        const Quad& picked = _state[(index + p.pos1) % size];
        // Blocks renewed in this pass feed later ones: at index 2, this is the new block 1 and y
        // comes from the new block 0, so the order matters.
        const Quad& last = _state[(index + size - 1) % size];
        for (int lane = 0; lane < 4; ++lane)
            _state[index][lane] ^= x[lane] ^ (picked[lane] >> p.sr1 & p.masks[lane]) ^ y[lane] ^ last[lane] << p.sl1;
    }
    _index = 0;
}

}
