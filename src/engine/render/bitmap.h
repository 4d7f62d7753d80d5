#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tumbletile
{

/// Pixels in memory, the top row first, each 0xAARRGGBB with straight alpha.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels = {};

    /// Transparent all over.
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
