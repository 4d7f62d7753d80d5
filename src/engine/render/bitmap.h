#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Tumbletile
{

/// Hands out memory already cleared, as `calloc` does: a large block comes straight from the system, whose pages are
/// cleared as they are first touched, so that a large blank picture, such as a new page of the atlas, costs only the
/// rows that are written. An element made without a value is left as the memory holds it: zero in a new block. Kept
/// for buffers that are made at their size and never shrink, in which no element is made twice in the same memory.
template <class T>
struct ClearedAllocator
{
    static_assert(std::is_trivially_default_constructible_v<T>);

    using value_type = T;

    ClearedAllocator() = default;

    template <class U>
    ClearedAllocator(const ClearedAllocator<U>& /*other*/) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        void* memory = std::calloc(count, sizeof(T));
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t /*count*/) noexcept { std::free(memory); }

    template <class U>
    void construct(U* /*place*/) noexcept
    {
    }

    template <class U, class... Args>
    void construct(U* place, Args&&... args)
    {
        std::construct_at(place, std::forward<Args>(args)...);
    }

    friend bool operator==(ClearedAllocator, ClearedAllocator) = default;
};

/// Pixels in memory, the top row first, each 0xAARRGGBB with straight alpha.
struct Bitmap
{
    using Pixels = std::vector<std::uint32_t, ClearedAllocator<std::uint32_t>>;

    int width = 0;
    int height = 0;
    Pixels pixels = {};

    /// Transparent all over, its memory taken at once. `Pixels(count)` is transparent too, and takes memory only where
    /// it is written.
    static Bitmap Blank(Vector2Int size);

    /// Reads PNG, JPEG and the like. Empty when the bytes are not a picture.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);

    /// The pixel `x` from the left and `y` from the top.
    Color At(int x, int y) const;

    std::vector<std::uint8_t> EncodePng() const;

    /// Throws `IOException` when the file cannot be written.
    void SavePng(const std::string& path) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

}
