/*
 * Turns each scene into SVG text, rasterises it with librsvg onto a cairo surface and saves those
 * same pixels as a JPEG through SDL_image. With a second folder argument, the text is also written
 * out beside the same relative path. Failures travel as exceptions to main, which prints the
 * message and returns 1; pictures finished before that stay on disk.
 */
#include "scenes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace Tumbletile::Pictures
{
namespace
{

// Shared by PaintScene, the surface and the viewport, so scene units map one to one onto pixels.
constexpr int Side = 1024;
constexpr int Quality = 90;

void Render(const std::string& svg, const std::filesystem::path& file)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle)
    {
        // The text is copied first because g_clear_error frees it.
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error(file.string() + ": the scene is not valid SVG: " + message);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Side, Side);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport = {0, 0, Side, Side};
    const bool painted = rsvg_handle_render_document(handle, canvas, &viewport, &error);
    // Drops only the context; the surface keeps its own reference and its pixels.
    cairo_destroy(canvas);
    g_object_unref(handle);
    if (!painted)
    {
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        cairo_surface_destroy(surface);
        throw std::runtime_error(file.string() + ": the scene cannot be painted: " + message);
    }
    // Cairo requires pending drawing to be flushed before its pixel memory is read directly.
    cairo_surface_flush(surface);

    // Borrows cairo's memory without copying. Both formats hold 32-bit native-endian pixels with
    // an unused top byte, so no conversion is needed, and the stride comes from cairo because it
    // chooses the row length.
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface), Side, Side, 32,
                                           cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGB888);
    std::filesystem::create_directories(file.parent_path());
    // A missing surface becomes -1, so one check after the clean-up covers both failures.
    const int saved = pixels ? IMG_SaveJPG(pixels, file.c_str(), Quality) : -1;
    // Freed before the cairo surface, whose pixels it points into; a null pointer is accepted.
    SDL_FreeSurface(pixels);
    cairo_surface_destroy(surface);
    if (saved != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

}
}

/// Paints every picture of scenes.cpp into OUTPUT_FOLDER, at the paths that the game reads them by.
int main(int argc, char** argv)
{
    using namespace Tumbletile::Pictures;
    try
    {
        // argc includes the program name, so 2 means one folder and 3 means two.
        if (argc < 2 || argc > 3)
            throw std::runtime_error("usage: render_pictures OUTPUT_FOLDER [SVG_FOLDER]");
        for (const PictureSpec& picture : AllPictures())
        {
            const std::string svg = PaintScene(picture, Side);
            Render(svg, std::filesystem::path(argv[1]) / picture.file);
            if (argc == 3)
            {
                // To look at a scene's source.
                std::filesystem::path copy = std::filesystem::path(argv[2]) / picture.file;
                // Only the last extension changes: a/b.jpg becomes a/b.svg.
                copy.replace_extension(".svg");
                std::filesystem::create_directories(copy.parent_path());
                FILE* file = std::fopen(copy.c_str(), "w");
                if (file)
                {
                    std::fputs(svg.c_str(), file);
                    std::fclose(file);
                }
            }
        }
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
