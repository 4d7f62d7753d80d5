#pragma once

#include <optional>
#include <string_view>

namespace Tumbletile
{

/// How the window draws: with OpenGL, or in memory on a surface that it shows in part (`SurfaceBackend`).
enum class DrawingPath
{
    OpenGL,
    Software,
};

/// Forces a way of drawing, for tests and for machines whose graphics driver misbehaves: "opengl" or "software".
inline constexpr const char* DrawingVariable = "TUMBLETILE_RENDERER";

/// What `DrawingVariable` forces; nothing when it is unset or says something else, for the machine to decide.
std::optional<DrawingPath> ForcedDrawingPath(const char* value);

/// The way to draw before any renderer is made: the forced one, else in software on a machine without a graphics
/// device, where OpenGL can only be a software rasteriser. Nothing when the OpenGL renderer's name is to decide.
std::optional<DrawingPath> DrawingBeforeRenderer(std::optional<DrawingPath> forced, bool hasGraphicsDevice);

/// Whether an OpenGL renderer of that name (`GL_RENDERER`) paints in software, as Mesa's llvmpipe, softpipe and swrast
/// do: then drawing in memory and showing only what changed costs less.
bool IsSoftwareRasterizer(std::string_view glRenderer);

/// Whether the machine has a device node that a graphics driver draws through.
bool HasGraphicsDevice();

}
