#include "engine/render/software_spans.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tumbletile::SoftwarePainting
{
namespace
{

/// `share` is in 0..256. Two channels are mixed at a time.
Pixel Mix(Pixel from, Pixel to, Pixel share)
{
    constexpr Pixel Even = 0x00FF00FF;
    const Pixel low = ((from & Even) * (256 - share) + (to & Even) * share) >> 8;
    const Pixel high = (from >> 8 & Even) * (256 - share) + (to >> 8 & Even) * share;
    return (low & Even) | (high & ~Even);
}

/// The page's colour between texels: `x` and `y` count 1/256 of a texel from the middle of the first. Where the four
/// texels round it are transparent, only its alpha counts: it is 0.
[[gnu::always_inline]] inline Pixel SampleAt(const Bitmap& page, int x, int y)
{
    const Pixel* upper = page.pixels.data() + (y >> 8) * page.width + (x >> 8);
    const Pixel* lower = (y & 255) != 0 ? upper + page.width : upper;
    const int right = (x & 255) != 0 ? 1 : 0;
    if (((upper[0] | upper[right] | lower[0] | lower[right]) & Opaque) == 0)
        return 0;
    return Mix(Mix(upper[0], upper[right], x & 255), Mix(lower[0], lower[right], x & 255), y & 255);
}

/// The samples at those places, as `SampleAt` takes each, four side by side: each channel's mix in 16 bits is exact,
/// as are the two channels at a time of `Mix`. `count` is a multiple of four.
void SampleAll(const Bitmap& page, const int* xs, const int* ys, Pixel* samples, int count)
{
#if !defined(__SSE2__)
    for (int at = 0; at < count; ++at)
        samples[at] = SampleAt(page, xs[at], ys[at]);
#else
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(Opaque));
    // (from * (256 - share) + to * share) / 256 of each channel: at most 255 * 256, which 16 bits hold.
    const auto mix = [&](__m128i from, __m128i to, __m128i share) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(from, _mm_sub_epi16(whole, share)), _mm_mullo_epi16(to, share)), 8);
    };
    // The shares of two samples, each over its four channels.
    const auto shares = [](int first, int second) {
        return _mm_set_epi16(static_cast<short>(second), static_cast<short>(second), static_cast<short>(second),
                             static_cast<short>(second), static_cast<short>(first), static_cast<short>(first),
                             static_cast<short>(first), static_cast<short>(first));
    };
    for (int at = 0; at < count; at += 4)
    {
        alignas(16) Pixel corners[4][4];
        for (int i = 0; i < 4; ++i)
        {
            const int x = xs[at + i];
            const int y = ys[at + i];
            const Pixel* upper = page.pixels.data() + (y >> 8) * page.width + (x >> 8);
            const Pixel* lower = (y & 255) != 0 ? upper + page.width : upper;
            const int right = (x & 255) != 0 ? 1 : 0;
            corners[0][i] = upper[0];
            corners[1][i] = upper[right];
            corners[2][i] = lower[0];
            corners[3][i] = lower[right];
        }
        const __m128i upperLeft = _mm_load_si128(reinterpret_cast<const __m128i*>(corners[0]));
        const __m128i upperRight = _mm_load_si128(reinterpret_cast<const __m128i*>(corners[1]));
        const __m128i lowerLeft = _mm_load_si128(reinterpret_cast<const __m128i*>(corners[2]));
        const __m128i lowerRight = _mm_load_si128(reinterpret_cast<const __m128i*>(corners[3]));
        const int* x = xs + at;
        const int* y = ys + at;
        const __m128i acrossLow = shares(x[0] & 255, x[1] & 255);
        const __m128i acrossHigh = shares(x[2] & 255, x[3] & 255);
        const __m128i downLow = shares(y[0] & 255, y[1] & 255);
        const __m128i downHigh = shares(y[2] & 255, y[3] & 255);
        const __m128i low =
            mix(mix(_mm_unpacklo_epi8(upperLeft, zero), _mm_unpacklo_epi8(upperRight, zero), acrossLow),
                mix(_mm_unpacklo_epi8(lowerLeft, zero), _mm_unpacklo_epi8(lowerRight, zero), acrossLow), downLow);
        const __m128i high =
            mix(mix(_mm_unpackhi_epi8(upperLeft, zero), _mm_unpackhi_epi8(upperRight, zero), acrossHigh),
                mix(_mm_unpackhi_epi8(lowerLeft, zero), _mm_unpackhi_epi8(lowerRight, zero), acrossHigh), downHigh);
        // Where the four texels round a sample are transparent, it is 0.
        const __m128i shows = _mm_or_si128(_mm_or_si128(upperLeft, upperRight), _mm_or_si128(lowerLeft, lowerRight));
        const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(shows, opaque), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + at),
                         _mm_andnot_si128(clear, _mm_packus_epi16(low, high)));
    }
#endif
}

/// Walks a span's place on a page from pixel to pixel, in 1/65536 of a texel, as a filtering graphics card samples.
class TexelWalk
{
public:
    TexelWalk(const Bitmap& page, Vector2 uv, Vector2 uvPerPixel)
        : _x(ToFixed(uv.x * page.width - 0.5f)),
          _y(ToFixed(uv.y * page.height - 0.5f)),
          _stepX(ToFixed(uvPerPixel.x * page.width)),
          _stepY(ToFixed(uvPerPixel.y * page.height)),
          _lastX(std::int64_t{page.width - 1} << 16),
          _lastY(std::int64_t{page.height - 1} << 16)
    {
    }

    [[gnu::always_inline]] Pixel Next(const Bitmap& page)
    {
        const Pixel texel = SampleAt(page, X(), Y());
        Skip();
        return texel;
    }

    /// Where the next sample lies, in 1/256 of a texel from the middle of the first.
    [[gnu::always_inline]] int X() const { return Steps(_x, _lastX); }
    [[gnu::always_inline]] int Y() const { return Steps(_y, _lastY); }

    /// Goes on to the next pixel without sampling this one, as `Next` would have.
    void Skip(int pixels = 1)
    {
        _x += _stepX * pixels;
        _y += _stepY * pixels;
    }

private:
    static std::int64_t ToFixed(float texels) { return std::llround(static_cast<double>(texels) * 65536); }

    [[gnu::always_inline]] static int Steps(std::int64_t fixed, std::int64_t last)
    {
        return static_cast<int>((std::clamp<std::int64_t>(fixed, 0, last) + 128) >> 8);
    }

    std::int64_t _x;
    std::int64_t _y;
    std::int64_t _stepX;
    std::int64_t _stepY;
    std::int64_t _lastX;
    std::int64_t _lastY;
};

/// Of each alpha, its share of the colour.
constexpr std::array<float, 256> Shares = [] {
    std::array<float, 256> shares{};
    for (int alpha = 0; alpha < 256; ++alpha)
        shares[alpha] = static_cast<float>(alpha) / 255;
    return shares;
}();

/// A texel painted over what lies under it with a tint, which a span of one tint works out once.
class Tinted
{
public:
    Tinted(Color tint, BlendMode mode)
        : _alpha(std::clamp(tint.a, 0.0f, 1.0f)),
          _additive(mode == BlendMode::Additive),
          _factors{std::clamp(tint.b, 0.0f, 1.0f), std::clamp(tint.g, 0.0f, 1.0f), std::clamp(tint.r, 0.0f, 1.0f), 0}
    {
    }

    /// Each channel keeps a share of what lies under it and adds its own under the tint, rounded: the three side by
    /// side, each worked out in floats exactly as alone.
    Pixel Over(Pixel under, Pixel texel) const
    {
        const float alpha = Shares[texel >> 24] * _alpha;
        const float kept = _additive ? 1 : 1 - alpha;
        const Floats added = ChannelsOf(texel) * _factors * alpha;
        const Floats mixed = ChannelsOf(under) * kept + added + 0.5f;
        return Opaque | PixelOf(mixed < 255.0f ? mixed : 255.0f);
    }

private:
    /// A pixel's channels from blue up, as its bytes lie in memory, and its alpha.
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    using Floats = float __attribute__((vector_size(16)));

    [[gnu::always_inline]] static Floats ChannelsOf(Pixel pixel)
    {
        Bytes bytes;
        std::memcpy(&bytes, &pixel, sizeof(pixel));
        return __builtin_convertvector(bytes, Floats);
    }

    /// Whole channels of 0 to 255, each cut down to its whole part, as a float turned to an integer is.
    [[gnu::always_inline]] static Pixel PixelOf(Floats channels)
    {
        const Bytes bytes = __builtin_convertvector(channels, Bytes);
        Pixel pixel;
        std::memcpy(&pixel, &bytes, sizeof(pixel));
        return pixel & ~Opaque;
    }

    float _alpha;
    bool _additive;
    Floats _factors;
};

Pixel Blend(Pixel under, Pixel texel, Color tint, BlendMode mode)
{
    return Tinted(tint, mode).Over(under, texel);
}

/// Over a plain white tint the texel's own colour is painted, with integers: what `Blend` gives for it.
Pixel BlendUntinted(Pixel under, Pixel texel)
{
    const Pixel alpha = texel >> 24;
    if (alpha == 255)
        return texel;
    const auto channel = [&](int shift) {
        const Pixel mixed = (under >> shift & 255) * (255 - alpha) + (texel >> shift & 255) * alpha;
        return (mixed * 2 + 255) / 510 << shift;
    };
    return Opaque | channel(16) | channel(8) | channel(0);
}

/// What `Blend` does with a white texel under that tint, in fixed point: each channel keeps a share of what lies under
/// it and adds its own.
class PlainColour
{
public:
    PlainColour(Color tint, BlendMode mode)
    {
        const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
        _kept = Fixed(mode == BlendMode::Additive ? 1 : 1 - alpha);
        const float channels[] = {tint.r, tint.g, tint.b};
        for (int channel = 0; channel < 3; ++channel)
            _added[channel] = Fixed(255 * std::clamp(channels[channel], 0.0f, 1.0f) * alpha + 0.5f);
    }

    Pixel Over(Pixel under) const
    {
        const auto channel = [&](int shift, int index) {
            return std::min<Pixel>(((under >> shift & 255) * _kept + _added[index]) >> 16, 255) << shift;
        };
        return Opaque | channel(16, 0) | channel(8, 1) | channel(0, 2);
    }

private:
    static Pixel Fixed(float value) { return static_cast<Pixel>(std::lround(value * 65536)); }

    Pixel _kept;
    Pixel _added[3];
};

}

/// Paints the pixels of the span from `from` on and before `to`: the others are known to be transparent, as are the
/// samples in `clear` squares.
void PaintSpan(Pixel* row, const Pixels& area, const Vertex& left, const Vertex& right, const Bitmap& page,
               BlendMode mode, Hidden hidden, int triangle, int from, int to, const ClearSquares& clear,
               bool sideBySide)
{
    // Each pixel is sampled from where the whole span starts, wherever the area lies, so that what is painted in
    // one area is what another would paint there.
    constexpr int Far = 1 << 24;
    const int whole = FirstPixel(left.position.x, -Far, Far);
    const int end = std::min(FirstPixel(right.position.x, area.left, area.right), to);
    const int begin = std::max({whole, from, area.left});
    if (begin >= end)
        return;
    const float width = right.position.x - left.position.x;
    const float first = (whole + 0.5f - left.position.x) / width;
    // The walk starts where the whole span would, so that every pixel is sampled as it would be.
    TexelWalk texels(page, left.uv + (right.uv - left.uv) * first, (right.uv - left.uv) / width);
    texels.Skip(begin - whole);
    // Most pictures are painted as they are: their tint is plain white.
    const bool untinted = mode == BlendMode::Normal && left.color == right.color && left.color.r >= 1 &&
                          left.color.g >= 1 && left.color.b >= 1 && left.color.a >= 1;
    // Whether the sample is known to be transparent, without looking at the texels, which lie far apart in memory
    // when the picture is turned.
    const auto passes = [&](int x) {
        if (hidden.Hides(x, triangle) || (clear.Known() && clear.Clear(texels.X(), texels.Y())))
        {
            texels.Skip();
            return true;
        }
        return false;
    };
    // Samples are taken side by side in groups, where the painter does not check itself: each as alone.
    const auto walk = [&](const auto& paint) {
        if (!sideBySide)
        {
            for (int x = begin; x < end; ++x)
            {
                if (!passes(x))
                    paint(x, texels.Next(page));
            }
            return;
        }
        constexpr int Group = 64;
        int columns[Group];
        alignas(16) int across[Group];
        alignas(16) int down[Group];
        alignas(16) Pixel samples[Group];
        for (int x = begin; x < end;)
        {
            int count = 0;
            for (; x < end && count < Group; ++x)
            {
                if (passes(x))
                    continue;
                columns[count] = x;
                across[count] = texels.X();
                down[count] = texels.Y();
                ++count;
                texels.Skip();
            }
            // The last four are made whole with the last sample again.
            const int whole = (count + 3) & ~3;
            for (int at = count; at < whole; ++at)
            {
                across[at] = across[count - 1];
                down[at] = down[count - 1];
            }
            SampleAll(page, across, down, samples, whole);
            for (int at = 0; at < count; ++at)
                paint(columns[at], samples[at]);
        }
    };
    if (untinted)
    {
        walk([&](int x, Pixel texel) {
            if ((texel & Opaque) != 0)
                row[x] = BlendUntinted(row[x], texel);
        });
        return;
    }
    // A plain colour, such as a dim, is a white picture under one tint: the same blend in each pixel, with integers.
    const bool plainTint = left.color == right.color;
    const PlainColour plain(left.color, mode);
    const Tinted tinted(left.color, mode);
    walk([&](int x, Pixel texel) {
        if ((texel & Opaque) == 0)
            return;
        if (plainTint && texel == 0xFFFFFFFF)
            row[x] = plain.Over(row[x]);
        else if (plainTint)
            row[x] = tinted.Over(row[x], texel);
        else
        {
            const float t = (x + 0.5f - left.position.x) / width;
            row[x] = Blend(row[x], texel, LerpUnclamped(left.color, right.color, t), mode);
        }
    });
}

}
