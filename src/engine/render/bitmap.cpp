#include "engine/render/bitmap.h"

#include "engine/render/owned.h"
#include "runtime/exception.h"
#include "runtime/shared_library.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>

namespace Tumbletile
{

namespace
{

/// The image library's functions. It is loaded by the first picture that is decoded or encoded rather than with the
/// program, since it brings the libraries of every format with it and the splash screen's pictures are all drawings.
struct Images : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    Function<decltype(IMG_Load_RW)> load{this, "IMG_Load_RW"};
    Function<decltype(IMG_SavePNG_RW)> savePng{this, "IMG_SavePNG_RW"};
};

/// Loads the library once. Throws `IOException` when it is missing.
const Images& TheImages()
{
    return FunctionsOf<Images>("libSDL2_image-2.0.so.0");
}

}

Bitmap Bitmap::Blank(Vector2Int size)
{
    Bitmap blank = {size.x, size.y, Pixels(static_cast<std::size_t>(size.x) * size.y)};
    // Its memory is taken now, by the thread that makes it, rather than wherever it is first written. Without the
    // barrier, clearing what is already clear would be left out.
    asm volatile("" : : "r"(blank.pixels.data()) : "memory");
    std::ranges::fill(blank.pixels, 0);
    return blank;
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return std::nullopt;
    const Images& images = TheImages();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const auto decoded = Own<SDL_FreeSurface>(images.load(stream, SDL_TRUE));
    if (!decoded)
        return std::nullopt;
    const auto surface = Own<SDL_FreeSurface>(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return std::nullopt;

    Bitmap bitmap = Blank({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

Color Bitmap::At(int x, int y) const
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw IndexOutOfRangeException("The pixel lies outside the bitmap");
    const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
    return Color::Hex(pixel, static_cast<float>(pixel >> 24) / 255);
}

std::vector<std::uint8_t> Bitmap::EncodePng() const
{
    const Images& images = TheImages();
    // Room for the headers, and for pixels that do not compress at all.
    std::vector<std::uint8_t> bytes(pixels.size() * 5 + 4096);
    const auto stream = Own<SDL_RWclose>(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    const auto surface = Own<SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!stream || !surface || images.savePng(surface.get(), stream.get(), SDL_FALSE) != 0)
        throw InvalidOperationException(std::string("Cannot encode the picture: ") + SDL_GetError());
    return {bytes.begin(), bytes.begin() + SDL_RWtell(stream.get())};
}

void Bitmap::SavePng(const std::string& path) const
{
    const std::vector<std::uint8_t> bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw IOException("Cannot write " + path);
}

}
