/*
 * Settles how to draw in two stages: a forced value or the lack of a device node decides early,
 * and otherwise the answer stays empty until the OpenGL renderer's name can be tested.
 */
#include "engine/render/drawing_path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>

namespace Tumbletile
{

std::optional<DrawingPath> ForcedDrawingPath(const char* value)
{
    // Building a string_view from a null pointer is undefined, and an unset variable gives one.
    const std::string_view forced = value != nullptr ? value : "";
    if (forced == "opengl")
        return DrawingPath::OpenGL;
    if (forced == "software")
        return DrawingPath::Software;
    return std::nullopt;
}

std::optional<DrawingPath> DrawingBeforeRenderer(std::optional<DrawingPath> forced, bool hasGraphicsDevice)
{
    if (forced)
        return forced;
    if (!hasGraphicsDevice)
        return DrawingPath::Software;
    return std::nullopt;
}

bool IsSoftwareRasterizer(std::string_view glRenderer)
{
    std::string name(glRenderer);
    // The letter is unsigned because tolower is undefined for the negative values that a plain
    // char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    constexpr std::array<std::string_view, 4> software = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::ranges::any_of(software, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

bool HasGraphicsDevice()
{
    // With an error code, a missing directory gives an empty loop instead of an exception, and the
    // second node is still tried.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    {
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

}
