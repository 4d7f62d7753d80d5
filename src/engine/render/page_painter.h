#pragma once

#include "engine/render/atlas.h"

#include <future>
#include <list>

namespace Tumbletile
{

/// Paints the pictures that an atlas has found places for. A background would hold up several frames, so it is first
/// painted small, and in full on another thread.
class PagePainter
{
public:
    /// Pixels for a page's texture. A draft changes the size of the texture, and so does the picture that follows it.
    struct Patch
    {
        int page;
        Vector2Int textureSize;
        Vector2Int corner;
        Bitmap pixels;
    };

    /// Takes the atlas's uploads, and adds the full pictures that have become ready.
    std::vector<Patch> Paint(Atlas& atlas);

    /// Whether a draft is still showing.
    bool IsBusy() const { return !_underway.empty(); }

private:
    std::list<std::future<Patch>> _underway;
};

}
