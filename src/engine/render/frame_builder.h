#pragma once

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/painting_order.h"

namespace Tumbletile
{

/// Collects and sorts the world's renderers into a draw list: each camera's in turn, then the overlays. It only
/// reserves places in its atlas; a back end paints them.
class FrameBuilder
{
public:
    /// The list is valid until the next call.
    const DrawList& Build();

    Atlas& GetAtlas() { return _atlas; }

private:
    Atlas _atlas;
    DrawList _list{_atlas};
    std::vector<const Camera*> _cameras;
    PaintingOrder _order;
};

}
