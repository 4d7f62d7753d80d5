#pragma once

#include "engine/render/instance_list.h"
#include "engine/render/sorted_component.h"

namespace Tumbletile
{

class Camera;
class DrawList;

/// Base of all that is painted: sprites, lines, particles, texts and canvases. It is found without any hook, and is
/// painted while it is active and enabled. Renderers that tie in the order are painted oldest first.
class Renderer : public SortedComponent
{
public:
    /// Adds its shapes. The list's transform starts as the owner's. Only called when a picture is wanted, so nothing
    /// that the game depends on may happen here.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is painted after all cameras, by sorting order alone, with screen pixels as its world units.
    virtual bool IsOverlay() const { return false; }

    /// Whether that camera paints it: by default, when the culling mask has the owner's layer. Not asked of overlays.
    virtual bool IsSeenBy(const Camera& camera) const;

private:
    InstanceList<Renderer> _instance{this};
};

}
