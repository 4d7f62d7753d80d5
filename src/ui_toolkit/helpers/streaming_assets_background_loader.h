#pragma once

#include <string_view>

namespace Tumbletile
{

class Sprite;

/// Reads the large pictures that ship as files beside the game, such as the jigsaw's and the puzzle sale's, which the
/// build paints from authoring/pictures.
class StreamingAssetsBackgroundLoader
{
public:
    /// `path` lies inside the assets ("jigsawImages/4.jpg"). On failure `texture` is empty, and the path is logged and
    /// reported to the crash reporter.
    static bool GetTextureFromPath(std::string_view path, Sprite& texture);
};

}
