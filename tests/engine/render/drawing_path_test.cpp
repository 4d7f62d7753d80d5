/*
 * Checks how a variable's text and the presence of a graphics device settle the drawing path, and
 * which renderer names count as software.
 */
#include "engine/render/drawing_path.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

TEST(DrawingPathTest, TheVariableForcesAWayAndTheMachineChoosesOtherwise)
{
    using enum DrawingPath;
    struct Case
    {
        const char* variable;
        bool graphicsDevice;
        std::optional<DrawingPath> path;
    };
    // "opengl" and "software" win with or without a device. Unset, empty or unknown text forces
    // nothing: without a device the path is Software, and with one it stays open as nullopt. The
    // case of the letters counts, so "OpenGL" is unknown text.
    const std::vector<Case> cases = {
        {nullptr, false, Software},     {nullptr, true, std::nullopt}, {"", false, Software},
        {"", true, std::nullopt},       {"opengl", false, OpenGL},     {"opengl", true, OpenGL},
        {"software", true, Software},   {"software", false, Software}, {"OpenGL", false, Software},
        {"vulkan", true, std::nullopt},
    };
    for (const Case& test : cases)
    {
        // A std::string cannot be made from a null pointer, so the unset variable gets a text of
        // its own.
        SCOPED_TRACE(std::string(test.variable != nullptr ? test.variable : "(unset)") +
                     (test.graphicsDevice ? " with a device" : " without one"));
        EXPECT_EQ(DrawingBeforeRenderer(ForcedDrawingPath(test.variable), test.graphicsDevice), test.path);
    }
}

TEST(DrawingPathTest, KnowsMesasSoftwareRasterizersFromHardware)
{
    for (const char* name :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa DRI swrast", "LLVMPIPE"})
        EXPECT_TRUE(IsSoftwareRasterizer(name)) << name;
    // The first card's name holds "LLVM" too, so that word alone must not mark a software
    // rasterizer. An empty name is not taken for one either.
    for (const char* name : {"", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)",
                             "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2",
                             "virgl (Intel(R) Iris(R) Xe Graphics)"})
        EXPECT_FALSE(IsSoftwareRasterizer(name)) << name;
}

}
}
