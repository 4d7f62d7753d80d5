#pragma once

#include "engine/render/bitmap.h"

namespace Tumbletile
{

class Atlas;
class DrawList;

/// Paints a frame in memory the way a graphics card does, with filtered pictures. The atlas must be the list's, with
/// all its uploads still to be taken. SDL's own software renderer will not do: it drops much-stretched pictures and
/// takes a quad that is turned by a right angle for an upright one.
Bitmap PaintInSoftware(const DrawList& list, Atlas& atlas, Vector2Int size);

}
