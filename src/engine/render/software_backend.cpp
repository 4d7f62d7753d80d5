#include "engine/render/software_backend.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/painting_bands.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>
#include <optional>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace Tumbletile
{
namespace
{

using Vertex = DrawList::Vertex;
using Pixel = std::uint32_t;

constexpr Pixel Opaque = 0xFF000000;

/// A shared page takes memory only where pictures have come: the rows in use are taken at once, so that a page made
/// while the workers paint is ready for their pictures, and beyond them its memory goes back to the system, which hands
/// it out again, cleared, as each part is first written. Pictures fill a page from the top, so the newest page is
/// mostly untouched for long.
Bitmap BlankPage(Vector2Int size, int rowsInUse)
{
    Bitmap page = {size.x, size.y, Bitmap::Pixels(static_cast<std::size_t>(size.x) * size.y)};
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(page.pixels.data());
    const std::size_t used = static_cast<std::size_t>(std::clamp(rowsInUse, 0, size.y)) * size.x;
    std::fill_n(page.pixels.begin(), used, 0);
    const std::uintptr_t first = (start + used * sizeof(Pixel) + pageBytes - 1) / pageBytes * pageBytes;
    const std::uintptr_t end = (start + page.pixels.size() * sizeof(Pixel)) / pageBytes * pageBytes;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    return page;
}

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

/// Where the edge from `low` up to `high` is at that height.
Vertex Crossing(const Vertex& low, const Vertex& high, float y)
{
    const float t = (y - low.position.y) / (high.position.y - low.position.y);
    return {low.position + (high.position - low.position) * t, low.uv + (high.uv - low.uv) * t,
            LerpUnclamped(low.color, high.color, t)};
}

/// Whole pixels, y up: columns `left` to `right` and rows `bottom` to `top`, the ends excluded.
struct Pixels
{
    int left;
    int bottom;
    int right;
    int top;
};

/// The first pixel whose middle is not before the edge, within `first` and `end`. Triangles that share an edge thus
/// share no pixel.
int FirstPixel(float edge, int first, int end)
{
    return static_cast<int>(
        std::fmin(std::fmax(std::ceil(edge - 0.5f), static_cast<float>(first)), static_cast<float>(end)));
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

/// The pixels of a row that a later triangle paints opaque, each with the number in painting order of the last one
/// that does: nothing that comes before it shows there. None when nothing is known to hide anything.
class Hidden
{
public:
    Hidden() = default;
    Hidden(const int* row, int left) : _row(row), _left(left) {}

    bool Hides(int x, int triangle) const { return _row != nullptr && _row[x - _left] > triangle; }

    /// The number of the last triangle that hides the pixel, -1 when none does. Only where something is known.
    int At(int x) const { return _row[x - _left]; }

private:
    const int* _row = nullptr;
    int _left = 0;
};

/// The texels of a picture on its page from which a sample mixes only transparent ones, in squares of `Side`.
class ClearSquares
{
public:
    static constexpr int Side = 8;

    ClearSquares() = default;
    ClearSquares(Vector2Int corner, Vector2Int size, const std::uint8_t* squares, int wide)
        : _corner(corner), _size(size), _squares(squares), _wide(wide)
    {
    }

    /// Whether the sample at that place, in 1/256 of a texel from the middle of the page's first, is transparent
    /// because its square is: a sample that also mixes texels off the picture is not known.
    [[gnu::always_inline]] bool Clear(int x, int y) const
    {
        const int column = (x >> 8) - _corner.x;
        const int row = (y >> 8) - _corner.y;
        if (static_cast<unsigned>(column) >= static_cast<unsigned>(_size.x - 1) ||
            static_cast<unsigned>(row) >= static_cast<unsigned>(_size.y - 1))
            return false;
        return _squares[row / Side * _wide + column / Side] != 0;
    }

    bool Known() const { return _squares != nullptr; }

private:
    Vector2Int _corner = {};
    Vector2Int _size = {};
    const std::uint8_t* _squares = nullptr;
    int _wide = 0;
};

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

/// Where a triangle crosses the middle of a row of pixels.
struct RowCrossing
{
    Vertex left;
    Vertex right;
};

/// A triangle's corners from the lowest up, and the rows whose middles it covers within the area.
class RowsOf
{
public:
    RowsOf(std::array<Vertex, 3> corners, const Pixels& area)
    {
        std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
        _corners = corners;
        first = FirstPixel(corners[0].position.y, area.bottom, area.top);
        end = FirstPixel(corners[2].position.y, area.bottom, area.top);
    }

    RowCrossing At(int y) const
    {
        const auto& [low, middle, high] = _corners;
        const float height = y + 0.5f;
        Vertex left = Crossing(low, high, height);
        Vertex right = height < middle.position.y ? Crossing(low, middle, height) : Crossing(middle, high, height);
        if (right.position.x < left.position.x)
            std::swap(left, right);
        return {left, right};
    }

    int first;
    int end;

private:
    std::array<Vertex, 3> _corners;
};

/// How far a row of a triangle may stray across the rows of its picture's texels and still be one of them.
constexpr float Upright = 0.01f;

/// The pixels of a row from `begin` to `end`, the end excluded, whose samples lie on texel columns of the page from
/// `from` to `to`, unrounded: none when the picture's row is no row of texels, as when it is turned.
std::optional<std::pair<float, float>> PixelsOnColumns(const RowCrossing& row, int begin, int end, Vector2 pageSize,
                                                       float from, float to)
{
    const auto& [left, right] = row;
    if (begin >= end || std::abs(right.uv.y - left.uv.y) * pageSize.y > Upright)
        return std::nullopt;
    const float spanWidth = right.position.x - left.position.x;
    const auto texelAt = [&](float x) {
        const float t = (x + 0.5f - left.position.x) / spanWidth;
        return (left.uv.x + (right.uv.x - left.uv.x) * t) * pageSize.x - 0.5f;
    };
    const float atBegin = texelAt(static_cast<float>(begin));
    const float perPixel = texelAt(static_cast<float>(begin + 1)) - atBegin;
    if (std::abs(perPixel) < 1e-6f)
    {
        if (atBegin < from || atBegin > to)
            return std::pair{1.0f, 0.0f};
        return std::pair{static_cast<float>(begin), static_cast<float>(end - 1)};
    }
    const float one = begin + (from - atBegin) / perPixel;
    const float other = begin + (to - atBegin) / perPixel;
    return std::pair{std::min(one, other), std::max(one, other)};
}

/// The texel row of the page that a row of a triangle samples first.
int TexelRowOf(const RowCrossing& row, Vector2 pageSize)
{
    return static_cast<int>(std::floor(row.left.uv.y * pageSize.y - 0.5f));
}

/// The map of a triangle's picture, in texels of its page, onto the screen.
class TexelsOnScreen
{
public:
    static std::optional<TexelsOnScreen> Of(std::span<const Vertex, 3> corners, Vector2 pageSize)
    {
        const Vector2 texel[3] = {corners[0].uv * pageSize, corners[1].uv * pageSize, corners[2].uv * pageSize};
        const Vector2 one = texel[1] - texel[0];
        const Vector2 other = texel[2] - texel[0];
        const float determinant = one.x * other.y - one.y * other.x;
        if (std::abs(determinant) < 1e-6f)
            return std::nullopt;
        const Vector2 screenOne = corners[1].position - corners[0].position;
        const Vector2 screenOther = corners[2].position - corners[0].position;
        TexelsOnScreen map;
        map._origin = texel[0];
        map._place = corners[0].position;
        map._perU = (screenOne * other.y - screenOther * one.y) / determinant;
        map._perV = (screenOther * one.x - screenOne * other.x) / determinant;
        return map;
    }

    Vector2 operator()(Vector2 texel) const
    {
        const Vector2 offset = texel - _origin;
        return _place + _perU * offset.x + _perV * offset.y;
    }

    /// How far the circle of that radius about `centre` reaches on the screen, from its middle.
    Vector2 Reach(float radius) const
    {
        return {radius * std::sqrt(_perU.x * _perU.x + _perV.x * _perV.x),
                radius * std::sqrt(_perU.y * _perU.y + _perV.y * _perV.y)};
    }

    /// Where the circle's picture on the screen crosses the height `y`: none when it does not.
    std::optional<std::pair<float, float>> CircleAt(Vector2 centre, float radius, float y) const
    {
        // With d the offset from the middle on the screen, the texels' offset is M^-1 d; d^T Q d <= r^2, Q = M^-T M^-1.
        const float determinant = _perU.x * _perV.y - _perV.x * _perU.y;
        if (std::abs(determinant) < 1e-9f)
            return std::nullopt;
        // M^-1 = [[perV.y, -perV.x], [-perU.y, perU.x]] / determinant.
        const float a = _perV.y / determinant;
        const float b = -_perV.x / determinant;
        const float c = -_perU.y / determinant;
        const float d = _perU.x / determinant;
        const float q11 = a * a + c * c;
        const float q12 = a * b + c * d;
        const float q22 = b * b + d * d;
        const Vector2 middle = (*this)(centre);
        const float dy = y - middle.y;
        const float discriminant = q12 * q12 * dy * dy - q11 * (q22 * dy * dy - radius * radius);
        if (discriminant < 0 || q11 <= 0)
            return std::nullopt;
        const float root = std::sqrt(discriminant);
        return std::pair{middle.x + (-q12 * dy - root) / q11, middle.x + (-q12 * dy + root) / q11};
    }

private:
    Vector2 _origin;
    Vector2 _place;
    Vector2 _perU;
    Vector2 _perV;
};

/// Of a row of pixels, y up, those whose middles lie near enough to the circle about `centre`, of that radius in texels
/// of the page, to show some of it: at most from `left` to `right`, none when none does.
std::optional<std::pair<int, int>> PixelsNearCircle(const TexelsOnScreen& toScreen, Vector2 centre, float radius, int y,
                                                    int left, int right)
{
    // A sample mixes texels up to one away, and rounding on the way is made up for by a pixel on each side.
    const auto crossing = toScreen.CircleAt(centre, radius + 1.5f, y + 0.5f);
    if (!crossing)
        return std::nullopt;
    return std::pair{std::max(left, FirstPixel(crossing->first, left, right) - 1),
                     std::min(right, FirstPixel(crossing->second, left, right) + 1)};
}

/// Of a picture on a page, the texels of each row from `top`, in the page's columns, that are not transparent.
struct ShownRows
{
    int top = 0;
    const std::vector<std::pair<int, int>>* rows = nullptr;

    /// Where the four rows round `row` show something, [first, end): none when they lie off the picture.
    std::optional<std::pair<int, int>> Round(int row) const
    {
        if (rows == nullptr || row - 1 < top || row + 2 >= top + static_cast<int>(rows->size()))
            return std::nullopt;
        std::pair<int, int> shown = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        for (int at = row - 1; at <= row + 2; ++at)
        {
            const auto [first, end] = (*rows)[at - top];
            if (first < end)
                shown = {std::min(shown.first, first), std::max(shown.second, end)};
        }
        return shown;
    }
};

/// What is known of a triangle's picture: what shows of its rows, where it is clear, and the circle round what shows.
struct KnownPicture
{
    ShownRows rows;
    ClearSquares clear;
    std::optional<TexelsOnScreen> toScreen;
    Vector2 centre = {};
    float radius = 0;
};

/// For each pixel of an area, the number in painting order of the last triangle that paints it opaque, so that what
/// comes before it need not be painted there. Empty when nothing is known.
struct Hiding
{
    Pixels box = {};
    /// The area's pixels, row after row, in the memory that the plan keeps for them: null when nothing is known.
    int* hidden = nullptr;

    Hidden In(int y) const
    {
        if (hidden == nullptr)
            return {};
        return {hidden + (y - box.bottom) * (box.right - box.left), box.left};
    }
};

/// The part of an area's map that holds its rows from `low` to `high`, y up: empty where it holds none of them.
std::span<int> MapRows(const Hiding& hiding, int low, int high)
{
    const int bottom = std::max(hiding.box.bottom, low);
    const int top = std::min(hiding.box.top, high);
    if (hiding.hidden == nullptr || bottom >= top)
        return {};
    const int width = hiding.box.right - hiding.box.left;
    return {hiding.hidden + (bottom - hiding.box.bottom) * width, static_cast<std::size_t>((top - bottom) * width)};
}

/// How an area starts: on the background, from the underlay, or with the lowest triangles, which the underlay then
/// keeps.
enum class Start
{
    Background,
    Underlay,
    Keeping,
};

/// What the painting of a frame's areas shares: where each triangle lies, what shows of its picture, and what hides
/// what in each area.
struct Plan
{
    std::vector<Rect> bounds;
    /// Of each triangle, what shows of its picture, where known.
    std::vector<KnownPicture> shown;
    std::vector<Hiding> hiding;
    /// Of each area that keeps its lowest triangles in the underlay, what hides what among them.
    std::vector<Hiding> hidingUnder;
    /// The pixels of `hiding` and of `hidingUnder`, area after area (`FitPixelMap`): a block for each area, as large
    /// as the area, came and went with the areas and left holes in the heap that kept its pages from the system. Each
    /// band of rows sets its own rows.
    UnsetPixelMap hiddenPixels;
    UnsetPixelMap hiddenUnderPixels;
    /// How each area starts.
    std::vector<Start> starts;

    /// What `hiding` and `hidingUnder` were found for: while it stays the same from frame to frame, so do they.
    struct HidingKey
    {
        /// A triangle that may hide what lies under it, by its number in painting order.
        struct Hider
        {
            std::size_t triangle;
            std::array<Vertex, 3> corners;
            int page;
            BlendMode blend;

            bool operator==(const Hider& other) const
            {
                return triangle == other.triangle && page == other.page && blend == other.blend &&
                       std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
            }
        };

        std::uint64_t knowledge = 0;
        Vector2Int size = {};
        std::vector<Rect> areas;
        std::vector<Start> starts;
        std::size_t under = 0;
        std::vector<Hider> hiders;

        bool operator==(const HidingKey&) const = default;
    };

    HidingKey hidingKey;
    /// The frame's own, which then takes the place of `hidingKey` where they differ: the memory of both serves frame
    /// after frame, since its triangles, a block as large as a frame's, were made and freed in each.
    HidingKey nextKey;
    /// Of each row of pixels from the bottom of the areas' bounds, the areas that cross it, from `rowAreas`:
    /// `rowStarts[row]` up to `rowStarts[row + 1]`. A row of a triangle that hides is looked for only in those.
    std::vector<std::size_t> rowStarts;
    std::vector<std::uint32_t> rowAreas;
    /// Of each row of the frame's areas from the lowest, how many of their pixels lie below it: where the bands part.
    std::vector<std::int64_t> pixelsBelow;
    /// For frames whose areas are too small to look for what hides what.
    std::vector<Hiding> nothingHidden;
    /// Whether samples are taken in groups side by side, or one by one as a check of that.
    bool sideBySide = true;
};

void PaintTriangle(Bitmap& target, const Pixels& area, const std::array<Vertex, 3>& corners, const Bitmap& page,
                   BlendMode mode, const Plan& plan, const Hiding& hiding, int triangle)
{
    // How far past what shows a sample may still reach it, in texels and pixels, against the rounding of the walk.
    constexpr float Margin = 1;

    static const KnownPicture unknown;
    const RowsOf rows(corners, area);
    const KnownPicture& known = plan.shown.empty() ? unknown : plan.shown[triangle];
    const ShownRows& shown = known.rows;
    const Vector2 pageSize = {static_cast<float>(page.width), static_cast<float>(page.height)};
    for (int y = rows.first; y < rows.end; ++y)
    {
        int from = area.left;
        int to = area.right;
        // Nothing shows outside the circle round what shows of the picture, however it is turned.
        if (known.toScreen)
        {
            const auto near = PixelsNearCircle(*known.toScreen, known.centre, known.radius, y, area.left, area.right);
            if (!near || near->first >= near->second)
                continue;
            std::tie(from, to) = *near;
        }
        const RowCrossing row = rows.At(y);
        const auto& [left, right] = row;
        // A round picture need not be painted where it is transparent, round its corners.
        // A turned picture's row crosses rows of its picture.
        if (shown.rows != nullptr && std::abs(right.uv.y - left.uv.y) * pageSize.y <= Upright)
        {
            if (const auto columns = shown.Round(TexelRowOf(row, pageSize)))
            {
                if (columns->first >= columns->second)
                    continue;
                const int begin = FirstPixel(left.position.x, area.left, area.right);
                const int end = FirstPixel(right.position.x, area.left, area.right);
                if (const auto pixels = PixelsOnColumns(row, begin, end, pageSize, columns->first - 1 - Margin,
                                                        columns->second + Margin))
                {
                    if (pixels->first > pixels->second)
                        continue;
                    from = std::max(from, static_cast<int>(std::max(std::floor(pixels->first) - Margin, -1e6f)));
                    to = std::min(to, static_cast<int>(std::min(std::ceil(pixels->second) + Margin, 1e6f)) + 1);
                }
            }
        }
        PaintSpan(target.pixels.data() + (target.height - 1 - y) * target.width, area, left, right, page, mode,
                  hiding.In(y), triangle, from, to, known.clear, plan.sideBySide);
    }
}

Rect BoundsOf(std::span<const Vertex, 3> corners, Vector2 Vertex::* field)
{
    const Vector2 min = Min(Min(corners[0].*field, corners[1].*field), corners[2].*field);
    const Vector2 max = Max(Max(corners[0].*field, corners[1].*field), corners[2].*field);
    return Rect::FromMinMax(min, max);
}

/// The texels of new pictures from which they are placed on the workers too: a screen's worth, not a still screen's
/// few letters.
constexpr float PlacedApart = 32 * 1024;

/// A new picture on its page. `page` is empty where the picture is the page.
struct PlacedPicture
{
    int number;
    Vector2Int corner;
    const Bitmap* picture;
    Bitmap* page;
};

/// Whether the pictures are many enough to be copied and surveyed on the workers too, and lie apart on their pages, so
/// that the order of the copies makes no difference.
bool SharesPlacing(std::span<const PlacedPicture> placed)
{
    std::size_t texels = 0;
    for (const PlacedPicture& one : placed)
        texels += one.picture->pixels.size();
    if (placed.size() < 2 || static_cast<float>(texels) < PlacedApart)
        return false;
    const auto box = [](const PlacedPicture& one) {
        return Rect{static_cast<float>(one.corner.x), static_cast<float>(one.corner.y),
                    static_cast<float>(one.picture->width), static_cast<float>(one.picture->height)};
    };
    for (std::size_t at = 0; at < placed.size(); ++at)
    {
        for (std::size_t other = at + 1; other < placed.size(); ++other)
        {
            // A background is its page, which a copy onto it would change while it is looked at.
            const bool isBackground = !placed[at].page || !placed[other].page;
            if (placed[at].number == placed[other].number &&
                (isBackground || box(placed[at]).Overlaps(box(placed[other]))))
                return false;
        }
    }
    return true;
}

Pixels PixelsOf(Rect area, const Bitmap& target)
{
    return {std::max(0, static_cast<int>(area.x)), std::max(0, static_cast<int>(area.y)),
            std::min(target.width, static_cast<int>(area.XMax())),
            std::min(target.height, static_cast<int>(area.YMax()))};
}

}

std::vector<RepaintedArea> SoftwareBackend::UpdatePages(Atlas& atlas)
{
    std::vector<PagePainter::Patch> patches;
    for (const Atlas::Upload& upload : atlas.TakeUploads())
        patches.push_back({upload.page, atlas.PageSize(upload.page), upload.corner, upload.Pixels()});
    return UpdatePages(atlas, std::move(patches));
}

std::vector<RepaintedArea> SoftwareBackend::UpdatePages(const Atlas& atlas, std::vector<PagePainter::Patch> patches)
{
    std::vector<RepaintedArea> repainted;
    const std::size_t repaintedBefore = _repaintedSince.size();
    std::erase_if(_pages, [&](const auto& item) {
        if (atlas.HasPage(item.first))
            return false;
        ChangesWhole(item.first);
        return true;
    });
    std::erase_if(_covers, [&](const auto& item) { return !atlas.HasPage(item.first); });
    // The pictures are copied to their pages and surveyed once all pages are made, and their covers noted in order. A
    // page made anew, or filled by a background, leaves out the pictures before it there, as copying them would have.
    std::vector<PlacedPicture> placed;
    for (auto& [number, pageSize, corner, picture] : patches)
    {
        const Vector2 size = pageSize.ToFloat();
        repainted.push_back(
            {number, {corner.x / size.x, corner.y / size.y, picture.width / size.x, picture.height / size.y}});
        // A draft is painted small, and its page with it, until the picture in full takes its place.
        Bitmap& page = _pages[number];
        const bool isNew = page.width != pageSize.x || page.height != pageSize.y;
        if (isNew)
        {
            _covers.erase(number);
            ChangesWhole(number);
        }
        // A background fills its page: its pixels become the page, which spares clearing and copying a few megabytes.
        const bool fills = corner == Vector2Int::Zero() && picture.width == pageSize.x && picture.height == pageSize.y;
        if (isNew || fills)
            std::erase_if(placed, [&](const PlacedPicture& before) { return before.number == number; });
        if (fills)
            page = std::move(picture);
        else if (isNew)
            page = BlankPage(pageSize, corner.y + picture.height);
        placed.push_back({number, corner, fills ? &page : &picture, fills ? nullptr : &page});
    }
    const auto place = [&](int at) {
        const auto& [number, corner, picture, page] = placed[at];
        for (int y = 0; page && y < picture->height; ++y)
        {
            std::copy_n(picture->pixels.begin() + y * picture->width, picture->width,
                        page->pixels.begin() + (corner.y + y) * page->width + corner.x);
        }
        return Survey(corner, *picture);
    };
    std::vector<Cover> surveyed(placed.size());
    if (SharesPlacing(placed))
        PaintingBands::Run(static_cast<int>(placed.size()), [&](int at) { surveyed[at] = place(at); });
    else
    {
        for (int at = 0; at < static_cast<int>(placed.size()); ++at)
            surveyed[at] = place(at);
    }
    std::vector<int> changedPages;
    for (std::size_t at = 0; at < placed.size(); ++at)
    {
        NoteCover(placed[at].number, std::move(surveyed[at]));
        if (std::ranges::find(changedPages, placed[at].number) == changedPages.end())
            changedPages.push_back(placed[at].number);
    }
    for (const int number : changedPages)
        _covers[number].Index();
    _repaintedSince.insert(_repaintedSince.end(), repainted.begin(), repainted.end());
    if (_repaintedSince.size() > repaintedBefore)
        Learn();
    return repainted;
}

void SoftwareBackend::MakePages(const Atlas& atlas, std::span<const Atlas::Upload> uploads)
{
    std::map<int, int> rowsInUse;
    for (const Atlas::Upload& upload : uploads)
    {
        if (atlas.HasPage(upload.page) && atlas.IsShared(upload.page))
        {
            int& rows = rowsInUse[upload.page];
            rows = std::max(rows, upload.corner.y + upload.size.y + 2 * Atlas::Padding);
        }
    }
    for (const auto& [number, rows] : rowsInUse)
    {
        const Vector2Int pageSize = atlas.PageSize(number);
        Bitmap& page = _pages[number];
        if (page.width == pageSize.x && page.height == pageSize.y)
            continue;
        _covers.erase(number);
        ChangesWhole(number);
        page = BlankPage(pageSize, rows);
    }
}

void SoftwareBackend::ChangesWhole(int page)
{
    _repaintedSince.push_back({page, {0, 0, 1, 1}});
    Learn();
}

void SoftwareBackend::Learn()
{
    static std::atomic<std::uint64_t> learnt = 0;
    _knowledge = ++learnt;
}

Bitmap SoftwareBackend::Paint(const DrawList& list, Atlas& atlas, Vector2Int size)
{
    UpdatePages(atlas);
    Bitmap target = Bitmap::Blank(size);
    PaintArea(list, target, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    return target;
}

void SoftwareBackend::NoteCover(int page, Cover cover)
{
    std::vector<Cover>& covers = _covers[page].covers;
    const auto placeOf = [](const Cover& one) {
        return Rect{static_cast<float>(one.corner.x), static_cast<float>(one.corner.y), static_cast<float>(one.size.x),
                    static_cast<float>(one.size.y)};
    };
    std::erase_if(covers, [&](const Cover& other) { return placeOf(cover).Overlaps(placeOf(other)); });
    covers.push_back(std::move(cover));
}

SoftwareBackend::Cover SoftwareBackend::Survey(Vector2Int corner, const Bitmap& picture)
{
    // Only a picture of some size hides enough to be worth knowing.
    constexpr int LongRun = 8;

    Cover found{.corner = corner, .size = {picture.width, picture.height}};
    found.centre = {corner.x + picture.width / 2.0f, corner.y + picture.height / 2.0f};
    Vector2Int min = {picture.width, picture.height};
    Vector2Int max = {0, 0};
    float reach = 0;
    int longest = 0;
    // A sample starts at a texel and mixes those up to one to the right and below: a square of starts is clear where
    // no texel of it, nor of the column and row after it, shows.
    constexpr int Side = ClearSquares::Side;
    const int squaresWide = picture.width > 1 ? (picture.width - 2) / Side + 1 : 0;
    const int squaresTall = picture.height > 1 ? (picture.height - 2) / Side + 1 : 0;
    std::vector<std::uint8_t> shownIn(static_cast<std::size_t>(squaresWide) * squaresTall, 0);
    // Texels from `first` to `last` of row y show: so do the squares that they, or the column and row before, fall in.
    const auto noteShown = [&](int first, int last, int y) {
        const int fromColumn = std::max(0, first / Side - (first % Side == 0 ? 1 : 0));
        const int toColumn = std::min(squaresWide - 1, last / Side);
        for (int row = std::max(0, y / Side - (y % Side == 0 ? 1 : 0)); row <= std::min(squaresTall - 1, y / Side);
             ++row)
        {
            if (fromColumn <= toColumn)
                std::fill(shownIn.begin() + row * squaresWide + fromColumn,
                          shownIn.begin() + row * squaresWide + toColumn + 1, 1);
        }
    };
    for (int y = 0; y < picture.height; ++y)
    {
        const Pixel* row = picture.pixels.data() + y * picture.width;
        for (int x = 0; x < picture.width && !shownIn.empty(); ++x)
        {
            if (row[x] >> 24 == 0)
                continue;
            const int first = x;
            while (x + 1 < picture.width && row[x + 1] >> 24 != 0)
                ++x;
            noteShown(first, x, y);
        }
        std::pair<int, int> best = {0, 0};
        int firstShown = -1;
        int lastShown = -1;
        for (int x = 0; x < picture.width; ++x)
        {
            if (row[x] >> 24 == 0)
                continue;
            if (firstShown < 0)
                firstShown = x;
            lastShown = x;
            if (row[x] >> 24 != 255)
                continue;
            const int start = x;
            while (x + 1 < picture.width && row[x + 1] >> 24 == 255)
                ++x;
            lastShown = x;
            if (x + 1 - start > best.second - best.first)
                best = {start, x + 1};
        }
        longest = std::max(longest, best.second - best.first);
        found.opaqueRows.emplace_back(corner.x + best.first, corner.x + best.second);
        found.shownRows.emplace_back(corner.x + std::max(firstShown, 0), corner.x + lastShown + 1);
        if (firstShown < 0)
            continue;
        min = {std::min(min.x, firstShown), std::min(min.y, y)};
        max = {std::max(max.x, lastShown + 1), std::max(max.y, y + 1)};
        // The farthest corners of the texels that show, from the middle.
        const float dy = std::max(std::abs(y - picture.height / 2.0f), std::abs(y + 1 - picture.height / 2.0f));
        for (const int x : {firstShown, lastShown})
        {
            const float dx = std::max(std::abs(x - picture.width / 2.0f), std::abs(x + 1 - picture.width / 2.0f));
            reach = std::max(reach, dx * dx + dy * dy);
        }
    }
    if (longest < LongRun)
        found.opaqueRows.clear();
    if (std::ranges::find(shownIn, 0) != shownIn.end())
    {
        found.clearSquares.resize(shownIn.size());
        std::ranges::transform(shownIn, found.clearSquares.begin(), [](std::uint8_t shown) { return shown == 0; });
        found.squaresWide = squaresWide;
    }
    if (min.x < max.x)
        found.content = {static_cast<float>(corner.x + min.x), static_cast<float>(corner.y + min.y),
                         static_cast<float>(max.x - min.x), static_cast<float>(max.y - min.y)};
    found.radius = std::sqrt(reach);
    return found;
}

void SoftwareBackend::PageCovers::Index()
{
    cells.clear();
    for (int index = 0; index < static_cast<int>(covers.size()); ++index)
    {
        const Cover& cover = covers[index];
        for (int y = cover.corner.y / Cell; y <= (cover.corner.y + cover.size.y - 1) / Cell; ++y)
        {
            for (int x = cover.corner.x / Cell; x <= (cover.corner.x + cover.size.x - 1) / Cell; ++x)
                cells[CellAt(x * Cell, y * Cell)].push_back(index);
        }
    }
}

const SoftwareBackend::Cover* SoftwareBackend::CoverOf(int page, Rect uv, Vector2 pageSize) const
{
    const auto found = _covers.find(page);
    if (found == _covers.end())
        return nullptr;
    const Rect texels = {uv.x * pageSize.x, uv.y * pageSize.y, uv.width * pageSize.x, uv.height * pageSize.y};
    if (texels.x < 0 || texels.y < 0)
        return nullptr;
    const auto cell =
        found->second.cells.find(PageCovers::CellAt(static_cast<int>(texels.x), static_cast<int>(texels.y)));
    if (cell == found->second.cells.end())
        return nullptr;
    for (const int index : cell->second)
    {
        const Cover& cover = found->second.covers[index];
        if (cover.corner.x <= texels.x && cover.corner.y <= texels.y &&
            texels.XMax() <= cover.corner.x + cover.size.x && texels.YMax() <= cover.corner.y + cover.size.y)
            return &cover;
    }
    return nullptr;
}

const SoftwareBackend::Cover* SoftwareBackend::HidingCover(std::span<const Vertex, 3> corners,
                                                           const DrawList::Batch& batch, Vector2& pageSize) const
{
    // A triangle smaller than this hides too little to be worth looking at.
    constexpr float SmallestHiding = 8;

    if (batch.blend != BlendMode::Normal ||
        std::ranges::any_of(corners, [](const Vertex& one) { return one.color.a < 1; }))
        return nullptr;
    const Rect bounds = BoundsOf(corners, &Vertex::position);
    if (bounds.width < SmallestHiding || bounds.height < SmallestHiding)
        return nullptr;
    const auto page = _pages.find(batch.page);
    if (page == _pages.end())
        return nullptr;
    pageSize = {static_cast<float>(page->second.width), static_cast<float>(page->second.height)};
    const Cover* cover = CoverOf(batch.page, BoundsOf(corners, &Vertex::uv), pageSize);
    if (cover == nullptr || cover->opaqueRows.empty())
        return nullptr;
    // A turned picture's rows cross rows of its picture in all but the shortest of its rows, which hide next to
    // nothing.
    const Vector2 one = corners[1].position - corners[0].position;
    const Vector2 other = corners[2].position - corners[0].position;
    const float determinant = one.x * other.y - other.x * one.y;
    const float rowsPerPixel =
        ((corners[1].uv.y - corners[0].uv.y) * other.y - (corners[2].uv.y - corners[0].uv.y) * one.y) / determinant *
        pageSize.y;
    if (std::abs(determinant) < 1e-6f || std::abs(rowsPerPixel) * (2 * HidingMargin + 2) > Upright)
        return nullptr;
    return cover;
}

void SoftwareBackend::ForEachHidingRun(std::span<const Vertex, 3> corners, const DrawList::Batch& batch, Rect area,
                                       const std::function<void(int, int, int)>& hides) const
{
    constexpr float Margin = HidingMargin;

    Vector2 pageSize;
    const Cover* cover = HidingCover(corners, batch, pageSize);
    if (cover == nullptr || !area.Overlaps(BoundsOf(corners, &Vertex::position)))
        return;
    const Pixels pixels = {static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                           static_cast<int>(std::ceil(area.XMax())), static_cast<int>(std::ceil(area.YMax()))};
    const RowsOf rows({corners[0], corners[1], corners[2]}, pixels);
    for (int y = rows.first; y < rows.end; ++y)
    {
        const RowCrossing row = rows.At(y);
        const int begin = FirstPixel(row.left.position.x, pixels.left, pixels.right);
        const int end = FirstPixel(row.right.position.x, pixels.left, pixels.right);
        const int texelRow = TexelRowOf(row, pageSize);
        int first = std::numeric_limits<int>::min();
        int last = std::numeric_limits<int>::max();
        for (int at = texelRow - 1; at <= texelRow + 2; ++at)
        {
            if (at < cover->corner.y || at >= cover->corner.y + cover->size.y)
            {
                first = last;
                break;
            }
            const auto [runFirst, runEnd] = cover->opaqueRows[at - cover->corner.y];
            first = std::max(first, runFirst);
            last = std::min(last, runEnd - 1);
        }
        // The texels that a pixel's sample mixes lie within the run, from its first to its last.
        const float from = static_cast<float>(first) + Margin;
        const float to = static_cast<float>(last) - 1 - Margin;
        if (from > to)
            continue;
        // A turned picture's row crosses rows of its picture, and hides nothing known.
        const auto within = PixelsOnColumns(row, begin, end, pageSize, from, to);
        if (!within)
            continue;
        const float low = std::max(static_cast<float>(begin), std::ceil(within->first) + Margin);
        const float high = std::min(static_cast<float>(end - 1), std::floor(within->second) - Margin);
        if (low <= high)
            hides(y, static_cast<int>(low), static_cast<int>(high) + 1);
    }
}

Rect SoftwareBackend::PaintedBounds(std::span<const Vertex, 3> corners, int page) const
{
    const Rect bounds = BoundsOf(corners, &Vertex::position);
    const auto found = _pages.find(page);
    if (found == _pages.end())
        return bounds;
    const Vector2 pageSize = {static_cast<float>(found->second.width), static_cast<float>(found->second.height)};
    const Cover* cover = CoverOf(page, BoundsOf(corners, &Vertex::uv), pageSize);
    if (cover == nullptr)
        return bounds;
    if (cover->content.IsEmpty())
        return {};
    const std::optional<TexelsOnScreen> toScreen = TexelsOnScreen::Of(corners, pageSize);
    if (!toScreen)
        return bounds;
    // A sample mixes texels up to one away, so the content reaches one texel further.
    const Rect content = cover->content.Expanded(1);
    Vector2 min = (*toScreen)(content.Min());
    Vector2 max = min;
    for (const Vector2 point : {Vector2{content.XMax(), content.y}, Vector2{content.x, content.YMax()}, content.Max()})
    {
        min = Min(min, (*toScreen)(point));
        max = Max(max, (*toScreen)(point));
    }
    Rect painted = Rect::FromMinMax(min, max);
    // And within the circle round the content, which a turned picture keeps.
    const Vector2 centre = (*toScreen)(cover->centre);
    const Vector2 reach = toScreen->Reach(cover->radius + 1.5f);
    painted = painted.Intersection(Rect::FromMinMax(centre - reach, centre + reach));
    // Rounding on the way is made up for by a pixel all round.
    painted = painted.Expanded(1).Intersection(bounds);
    return painted.IsEmpty() ? Rect{} : painted;
}

void SoftwareBackend::ForEachPaintedRun(std::span<const Vertex, 3> corners, int page, Rect area,
                                        const std::function<void(int, int, int)>& paints) const
{
    const Rect bounds = page < 0 ? BoundsOf(corners, &Vertex::position) : PaintedBounds(corners, page);
    const Rect inside = bounds.Intersection(area);
    if (inside.IsEmpty())
        return;
    const Pixels pixels = {static_cast<int>(std::floor(inside.x)), static_cast<int>(std::floor(inside.y)),
                           static_cast<int>(std::ceil(inside.XMax())), static_cast<int>(std::ceil(inside.YMax()))};
    const Cover* cover = nullptr;
    std::optional<TexelsOnScreen> toScreen;
    if (const auto found = _pages.find(page); found != _pages.end())
    {
        const Vector2 pageSize = {static_cast<float>(found->second.width), static_cast<float>(found->second.height)};
        cover = CoverOf(page, BoundsOf(corners, &Vertex::uv), pageSize);
        toScreen = TexelsOnScreen::Of(corners, pageSize);
    }
    const RowsOf rows({corners[0], corners[1], corners[2]}, pixels);
    for (int y = rows.first; y < rows.end; ++y)
    {
        const auto [left, right] = rows.At(y);
        int begin = FirstPixel(left.position.x, pixels.left, pixels.right);
        int end = FirstPixel(right.position.x, pixels.left, pixels.right);
        if (cover != nullptr && toScreen)
        {
            // Only pixels whose middle lies within the circle round the content may show some of it.
            const auto near = PixelsNearCircle(*toScreen, cover->centre, cover->radius, y, pixels.left, pixels.right);
            if (!near)
                continue;
            begin = std::max(begin, near->first);
            end = std::min(end, near->second);
        }
        if (begin < end)
            paints(y, begin, end);
    }
}

namespace
{

/// Which triangles, in painting order, an area is painted with, and whether on the background or over what it holds.
struct PaintedLayers
{
    std::size_t first = 0;
    std::size_t end = std::numeric_limits<std::size_t>::max();
    bool onBackground = true;
};

void PaintRows(const std::map<int, Bitmap>& pages, const DrawList& list, const Plan& plan, const Hiding& hiding,
               Bitmap& target, Rect area, PaintedLayers layers)
{
    const Pixels pixels = PixelsOf(area, target);
    const Pixel background = Opaque | list.Background().ToRgba() >> 8;
    for (int y = pixels.bottom; y < pixels.top && layers.onBackground; ++y)
    {
        Pixel* row = target.pixels.data() + (target.height - 1 - y) * target.width;
        std::fill(row + pixels.left, row + pixels.right, background);
    }
    const auto corner = [&](int index) { return list.Vertices()[list.Indices()[index]]; };
    const Rect inside = {static_cast<float>(pixels.left), static_cast<float>(pixels.bottom),
                         static_cast<float>(pixels.right - pixels.left),
                         static_cast<float>(pixels.top - pixels.bottom)};
    // What comes before the lowest of the triangles that hide each pixel shows nowhere in the area.
    int lowestHidden = -1;
    if (hiding.hidden != nullptr && pixels.left < pixels.right)
    {
        lowestHidden = std::numeric_limits<int>::max();
        for (int y = pixels.bottom; y < pixels.top && lowestHidden >= 0; ++y)
        {
            const Hidden row = hiding.In(y);
            for (int x = pixels.left; x < pixels.right; ++x)
                lowestHidden = std::min(lowestHidden, row.At(x));
        }
    }
    int triangle = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        const Bitmap& page = pages.at(batch.page);
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
        {
            const auto number = static_cast<std::size_t>(triangle);
            if (number >= layers.first && number < layers.end && triangle >= lowestHidden &&
                inside.Overlaps(plan.bounds[triangle]))
                PaintTriangle(target, pixels, {corner(i), corner(i + 1), corner(i + 2)}, page, batch.blend, plan,
                              hiding, triangle);
        }
    }
}

}

void SoftwareBackend::PaintArea(const DrawList& list, Bitmap& target, Rect area)
{
    PaintAreas(list, target, std::span(&area, 1));
}

void SoftwareBackend::PaintAreas(const DrawList& list, Bitmap& target, std::span<const Rect> areas)
{
    // What small areas would save is not worth looking for.
    constexpr float HidingArea = 64 * 64;
    _lastBands = 1;
    if (areas.empty())
        return;
    // The triangles from the first that paint as in the frame before, whose pixels the underlay may hold.
    const std::size_t under =
        _skipsUnseen ? _underlay.Prepare(list, {target.width, target.height}, _repaintedSince) : 0;
    _repaintedSince.clear();
    // The plan's memory serves frame after frame, as a new one would ask the system for pages each time.
    static thread_local Plan kept;
    // A reference, so that the bands of rows below see this thread's plan.
    Plan& plan = kept;
    plan.sideBySide = _skipsUnseen;
    plan.bounds.clear();
    plan.shown.clear();
    // An area starts from the underlay where it knows every pixel; where it does not, its lowest triangles are painted
    // first and kept there.
    plan.starts.assign(areas.size(), Start::Background);
    for (std::size_t index = 0; under > 0 && index < areas.size(); ++index)
    {
        const Pixels box = PixelsOf(areas[index], target);
        plan.starts[index] =
            _underlay.Knows(box.left, box.bottom, box.right, box.top) ? Start::Underlay : Start::Keeping;
    }
    _copiedAreas = static_cast<std::size_t>(std::ranges::count(plan.starts, Start::Underlay));
    const auto corner = [&](int index) { return list.Vertices()[list.Indices()[index]]; };
    for (const DrawList::Batch& batch : list.Batches())
    {
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3)
        {
            const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
            plan.bounds.push_back(BoundsOf(corners, &Vertex::position));
        }
    }
    // Those that every area takes from the underlay are not painted.
    const std::size_t painted =
        std::ranges::all_of(plan.starts, [](Start start) { return start == Start::Underlay; }) ? under : 0;
    // What shows of the larger pictures, whose transparent corners are then left alone.
    constexpr float RoundPicture = 16;
    plan.shown.resize(plan.bounds.size());
    if (_skipsUnseen)
    {
        std::size_t triangle = 0;
        for (const DrawList::Batch& batch : list.Batches())
        {
            const auto page = _pages.find(batch.page);
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
            {
                const Rect bounds = plan.bounds[triangle];
                if (triangle < painted || bounds.width < RoundPicture || bounds.height < RoundPicture ||
                    page == _pages.end() ||
                    !std::ranges::any_of(areas, [&](Rect area) { return area.Overlaps(bounds); }))
                    continue;
                const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
                const Vector2 pageSize = {static_cast<float>(page->second.width),
                                          static_cast<float>(page->second.height)};
                if (const Cover* cover = CoverOf(batch.page, BoundsOf(corners, &Vertex::uv), pageSize))
                {
                    KnownPicture& known = plan.shown[triangle];
                    known.rows = {cover->corner.y, &cover->shownRows};
                    if (!cover->clearSquares.empty())
                        known.clear = {cover->corner, cover->size, cover->clearSquares.data(), cover->squaresWide};
                    known.toScreen = TexelsOnScreen::Of(corners, pageSize);
                    known.centre = cover->centre;
                    known.radius = cover->radius;
                }
            }
        }
    }
    Rect all = areas.front();
    float total = 0;
    for (const Rect area : areas)
    {
        all = Rect::FromMinMax(Min(all.Min(), area.Min()), Max(all.Max(), area.Max()));
        total += area.width * area.height;
    }
    // What hides what in each area: the same as in the frame before while the areas and the triangles that may hide
    // something are.
    Plan::HidingKey& key = plan.nextKey;
    const Pixels box = PixelsOf(all, target);
    const Rect inside = {static_cast<float>(box.left), static_cast<float>(box.bottom),
                         static_cast<float>(box.right - box.left), static_cast<float>(box.top - box.bottom)};
    const bool findsHiding = _skipsUnseen && total >= HidingArea;
    if (findsHiding)
    {
        key.knowledge = _knowledge;
        key.size = {target.width, target.height};
        key.areas.assign(areas.begin(), areas.end());
        key.starts = plan.starts;
        key.under = under;
        key.hiders.clear();
        std::size_t triangle = 0;
        for (const DrawList::Batch& batch : list.Batches())
        {
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
            {
                if (triangle < painted || inside.IsEmpty() || !inside.Overlaps(plan.bounds[triangle]))
                    continue;
                const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
                if (Vector2 pageSize; HidingCover(corners, batch, pageSize) != nullptr)
                    key.hiders.push_back({triangle, corners, batch.page, batch.blend});
            }
        }
    }
    // Frames that find none keep what the last that did found, for the next.
    plan.nothingHidden.resize(areas.size());
    const bool findsHidingAnew = findsHiding && key != plan.hidingKey;
    if (findsHidingAnew)
    {
        plan.hiding.assign(areas.size(), {});
        plan.hidingUnder.assign(areas.size(), {});
        std::vector<std::size_t> starts(areas.size() + 1, 0);
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            const Pixels area = PixelsOf(areas[index], target);
            plan.hiding[index].box = area;
            starts[index + 1] = starts[index] + static_cast<std::size_t>(std::max(0, area.right - area.left)) *
                                                    static_cast<std::size_t>(std::max(0, area.top - area.bottom));
        }
        FitPixelMap(plan.hiddenPixels, starts.back());
        if (std::ranges::find(plan.starts, Start::Keeping) != plan.starts.end())
            FitPixelMap(plan.hiddenUnderPixels, starts.back());
        else
            plan.hiddenUnderPixels = {};
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            if (starts[index + 1] > starts[index])
                plan.hiding[index].hidden = plan.hiddenPixels.data() + starts[index];
        }
        // Most of the areas of a frame are a few rows high, scattered down the screen.
        const int rows = std::max(0, box.top - box.bottom);
        plan.rowStarts.assign(static_cast<std::size_t>(rows) + 1, 0);
        for (const Hiding& hiding : plan.hiding)
        {
            for (int y = std::max(hiding.box.bottom, box.bottom); y < std::min(hiding.box.top, box.top); ++y)
                ++plan.rowStarts[static_cast<std::size_t>(y - box.bottom) + 1];
        }
        for (std::size_t row = 1; row < plan.rowStarts.size(); ++row)
            plan.rowStarts[row] += plan.rowStarts[row - 1];
        plan.rowAreas.resize(plan.rowStarts.back());
        {
            std::vector<std::size_t> filled(plan.rowStarts.begin(), plan.rowStarts.end() - 1);
            for (std::size_t index = 0; index < areas.size(); ++index)
            {
                const Pixels& area = plan.hiding[index].box;
                for (int y = std::max(area.bottom, box.bottom); y < std::min(area.top, box.top); ++y)
                    plan.rowAreas[filled[static_cast<std::size_t>(y - box.bottom)]++] =
                        static_cast<std::uint32_t>(index);
            }
        }
        // The maps of an area whose lowest triangles are kept, which are painted first, hidden only by one another.
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            if (plan.starts[index] == Start::Keeping && plan.hiding[index].hidden != nullptr)
                plan.hidingUnder[index] = {plan.hiding[index].box, plan.hiddenUnderPixels.data() + starts[index]};
        }
        std::swap(plan.hidingKey, key);
    }
    // What hides what in the rows from `low` to `high`, found with the painting of those rows: each row's pixels are
    // hidden by the triangles that hide them, in the same order, whichever rows are found together.
    const auto findHiding = [&](int low, int high) {
        const Rect rows = {inside.x, static_cast<float>(low), inside.width, static_cast<float>(high - low)};
        // What hides an area's lowest triangles, once they have all been looked at.
        const auto keepHidingUnder = [&] {
            for (std::size_t index = 0; index < areas.size(); ++index)
            {
                if (plan.hidingUnder[index].hidden != nullptr)
                    std::ranges::copy(MapRows(plan.hiding[index], low, high),
                                      MapRows(plan.hidingUnder[index], low, high).begin());
            }
        };
        for (const Hiding& hiding : plan.hiding)
            std::ranges::fill(MapRows(hiding, low, high), -1);
        const std::vector<Plan::HidingKey::Hider>& hiders = plan.hidingKey.hiders;
        std::size_t next = 0;
        for (std::size_t triangle = 0; triangle < plan.bounds.size(); ++triangle)
        {
            if (under > 0 && triangle == under)
                keepHidingUnder();
            if (next == hiders.size() || hiders[next].triangle != triangle)
                continue;
            const Plan::HidingKey::Hider& one = hiders[next++];
            const bool lowest = triangle < under;
            const DrawList::Batch batch = {one.page, one.blend, 0, 3};
            ForEachHidingRun(one.corners, batch, rows, [&](int y, int first, int end) {
                if (y < low || y >= high)
                    return;
                const auto line = static_cast<std::size_t>(y - box.bottom);
                for (std::size_t at = plan.rowStarts[line]; at < plan.rowStarts[line + 1]; ++at)
                {
                    const std::size_t index = plan.rowAreas[at];
                    Hiding& hiding = plan.hiding[index];
                    const Pixels& area = hiding.box;
                    const int from = std::max(first, area.left);
                    const int to = std::min(end, area.right);
                    if (y < area.bottom || y >= area.top || from >= to ||
                        (lowest && plan.starts[index] == Start::Underlay))
                        continue;
                    int* const row = hiding.hidden + (y - area.bottom) * (area.right - area.left);
                    std::fill(row + (from - area.left), row + (to - area.left), static_cast<int>(triangle));
                }
            });
        }
        if (under > 0 && plan.bounds.size() == under)
            keepHidingUnder();
    };
    const std::vector<Hiding>& hidingIn = findsHiding ? plan.hiding : plan.nothingHidden;
    const std::vector<Hiding>& hidingUnderIn = findsHiding ? plan.hidingUnder : plan.nothingHidden;
    // Every area's rows, painted together in bands of rows side by side once the frame is large enough: each pixel is
    // still painted by one thread, with the same triangles in the same order, areas that overlap included.
    const auto paintRows = [&](int low, int high) {
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            const Pixels area = PixelsOf(areas[index], target);
            const int bottom = std::max(area.bottom, low);
            const int top = std::min(area.top, high);
            if (bottom >= top || area.left >= area.right)
                continue;
            const Rect rows = {static_cast<float>(area.left), static_cast<float>(bottom),
                               static_cast<float>(area.right - area.left), static_cast<float>(top - bottom)};
            const auto paint = [&](const Hiding& hiding, PaintedLayers layers) {
                PaintRows(_pages, list, plan, hiding, target, rows, layers);
            };
            switch (plan.starts[index])
            {
            case Start::Background:
                paint(hidingIn[index], {});
                break;
            case Start::Underlay:
                _underlay.CopyTo(target, area.left, bottom, area.right, top);
                paint(hidingIn[index], {.first = under, .onBackground = false});
                break;
            case Start::Keeping:
                paint(hidingUnderIn[index], {.end = under});
                _underlay.Keep(target, area.left, bottom, area.right, top);
                paint(hidingIn[index], {.first = under, .onBackground = false});
                break;
            }
        }
    };
    // Asked once: the library reads the count of processors from a file of the system each time.
    static const bool hasCores = std::thread::hardware_concurrency() > 1;
    const bool isLarge = total >= BandedShare * static_cast<float>(target.width) * static_cast<float>(target.height) &&
                         total >= 2 * BandPixels;
    const int bands =
        _paintsInBands && hasCores && isLarge ? std::clamp(static_cast<int>(total / BandPixels), 1, MostBands) : 1;
    _lastBands = bands;
    const auto paintBand = [&](int low, int high) {
        if (findsHidingAnew)
            findHiding(low, high);
        paintRows(low, high);
    };
    if (bands == 1)
    {
        paintBand(box.bottom, box.top);
        return;
    }
    // The bands hold alike shares of the areas' pixels, from row to row.
    std::vector<std::int64_t>& below = plan.pixelsBelow;
    below.assign(static_cast<std::size_t>(box.top - box.bottom) + 1, 0);
    for (const Rect area : areas)
    {
        const Pixels pixels = PixelsOf(area, target);
        for (int y = pixels.bottom; y < pixels.top; ++y)
            below[static_cast<std::size_t>(y - box.bottom) + 1] += std::max(0, pixels.right - pixels.left);
    }
    for (std::size_t row = 1; row < below.size(); ++row)
        below[row] += below[row - 1];
    const auto edge = [&](int band) {
        const std::int64_t share = below.back() * band / bands;
        return box.bottom + static_cast<int>(std::ranges::lower_bound(below, share) - below.begin());
    };
    PaintingBands::Run(bands, [&](int band) {
        paintBand(band == 0 ? box.bottom : edge(band), band + 1 == bands ? box.top : edge(band + 1));
    });
}

std::size_t SoftwareBackend::Underlay::Prepare(const DrawList& list, Vector2Int size,
                                               std::span<const RepaintedArea> repainted)
{
    const std::size_t alike = AlikeFromTheFirst(_before, list, repainted);
    _before.Assign(list);
    if (_pixels.width != size.x || _pixels.height != size.y)
    {
        _pixels = {};
        _known.clear();
        _triangles = 0;
    }
    if (_triangles > alike)
        _triangles = 0;
    if (_triangles > 0 && alike > _triangles)
    {
        _lowestHigher = _higherFor == 0 ? alike : std::min(_lowestHigher, alike);
        if (++_higherFor >= Settling)
            Restart(_lowestHigher);
    }
    else
        _higherFor = 0;
    if (_triangles == 0 && alike > 0 && alike == _lastAlike)
    {
        if (_pixels.width != size.x || _pixels.height != size.y)
        {
            _pixels = Bitmap::Blank(size);
            _known.assign(static_cast<std::size_t>(size.x) * size.y, 0);
        }
        Restart(alike);
    }
    _lastAlike = alike;
    return _triangles;
}

void SoftwareBackend::Underlay::Restart(std::size_t triangles)
{
    _triangles = triangles;
    _higherFor = 0;
    std::ranges::fill(_known, 0);
}

bool SoftwareBackend::Underlay::Knows(int left, int bottom, int right, int top) const
{
    for (int y = bottom; y < top; ++y)
    {
        const std::uint8_t* row = _known.data() + static_cast<std::size_t>(_pixels.height - 1 - y) * _pixels.width;
        if (right > left && std::memchr(row + left, 0, static_cast<std::size_t>(right - left)) != nullptr)
            return false;
    }
    return true;
}

void SoftwareBackend::Underlay::CopyTo(Bitmap& target, int left, int bottom, int right, int top) const
{
    if (left >= right)
        return;
    for (int y = bottom; y < top; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(_pixels.height - 1 - y) * _pixels.width;
        std::copy(_pixels.pixels.begin() + row + left, _pixels.pixels.begin() + row + right,
                  target.pixels.begin() + row + left);
    }
}

void SoftwareBackend::Underlay::Keep(const Bitmap& target, int left, int bottom, int right, int top)
{
    if (left >= right)
        return;
    for (int y = bottom; y < top; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(_pixels.height - 1 - y) * _pixels.width;
        std::copy(target.pixels.begin() + row + left, target.pixels.begin() + row + right,
                  _pixels.pixels.begin() + row + left);
        std::fill(_known.begin() + row + left, _known.begin() + row + right, 1);
    }
}

}
