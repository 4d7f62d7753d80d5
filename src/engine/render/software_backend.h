#pragma once

#include "engine/render/bitmap.h"

#include <map>

namespace Tumbletile
{

class Atlas;
class DrawList;

/// Paints frames in memory the way a graphics card does, with filtered pictures: for captures, and for a window without
/// OpenGL. SDL's own software renderer will not do: it drops much-stretched pictures and takes a quad that is turned by
/// a right angle for an upright one.
class SoftwareBackend
{
public:
    /// The atlas must be the list's and the same in every call, and nothing else may take its uploads.
    Bitmap Paint(const DrawList& list, Atlas& atlas, Vector2Int size);

private:
    void UpdatePages(Atlas& atlas);

    std::map<int, Bitmap> _pages;
};

}
