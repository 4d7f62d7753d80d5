/*
 * Gathers the rectangles of an object's direct children in child order, skipping children that are
 * switched off or have no rectangle.
 */
#include "engine/ui/hierarchy.h"

#include "engine/ui/rect_transform.h"

namespace Tumbletile::Ui
{

std::vector<RectTransform*> ActiveChildRects(const SceneObject& object)
{
    std::vector<RectTransform*> rects;
    for (const auto& child : object.ChildList())
    {
        if (RectTransform* rect = child->ActiveSelf() ? child->Get<RectTransform>().Get() : nullptr)
            rects.push_back(rect);
    }
    return rects;
}

}
