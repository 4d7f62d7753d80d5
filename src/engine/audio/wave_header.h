/*
 * Lays out the 44 bytes before a WAV file's samples as a plain struct, whose defaults hold the
 * fixed fields.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace Tumbletile
{

/// The start of a WAV file with one channel of 16-bit samples, byte for byte. The samples follow it.
struct WaveHeader
{
    using Tag = std::array<char, 4>;

    static WaveHeader For(std::uint32_t frequency, std::uint32_t dataBytes)
    {
        // The RIFF size leaves out its own tag and itself, 8 bytes: 44 - 8 = 36, plus the samples.
        // 1000 bytes of samples give 1036.
        return {.riffBytes = dataBytes + 36,
                .frequency = frequency,
                .bytesPerSecond = frequency * 2,
                .dataBytes = dataBytes};
    }

    bool operator==(const WaveHeader&) const = default;

    Tag riff = {'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes = 0;
    Tag wave = {'W', 'A', 'V', 'E'};
    Tag format = {'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t frequency = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerSample = 2;
    std::uint16_t bitsPerSample = 16;
    Tag data = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};

// Padding or big-endian numbers would break the match with the file's bytes.
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

}
