#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Tumbletile::Tarvella::Core
{

/// The SIMD-oriented Fast Mersenne Twister of Saito and Matsumoto.
class SFMT
{
public:
    enum class PeriodType
    {
        MT607 = 607,
        MT1279 = 1279,
        MT2281 = 2281,
        MT4253 = 4253,
        MT11213 = 11213,
        MT19937 = 19937,
        MT44497 = 44497,
        MT86243 = 86243,
        MT132049 = 132049,
        MT216091 = 216091,
    };

    struct Parameters;

    /// Seeded with the Unix time.
    SFMT();
    explicit SFMT(int seed, PeriodType period = PeriodType::MT19937);

    std::uint32_t NextUInt();

    /// Below `maxValue`. A bound of 0 gives 0 and draws nothing.
    int Next(int maxValue = 0x7FFFFFFF);
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    void PeriodCertification();
    void GenerateRandomState();

    const Parameters* _parameters;
    std::vector<std::array<std::uint32_t, 4>> _state;
    std::size_t _index;
};

}
