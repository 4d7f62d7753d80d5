/*
 * Lets a camera decide by the layer of the renderer's owner.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile
{

bool Renderer::IsSeenBy(const Camera& camera) const
{
    return camera.Sees(Owner()->Layer());
}

}
