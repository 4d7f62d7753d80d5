/*
 * Walks the objects of one canvas depth first, parents before children, and hands each to the
 * visitor with the state it inherits. `FromAbove` first gathers the groups over the canvas,
 * starting at the top, and `Descend` then adds each object's own group, canvas and clip on the way
 * down. The state is passed by value, so siblings do not affect each other.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Tumbletile::Ui
{
namespace
{

Inherited WithGroupOf(const SceneObject& object, Inherited inherited)
{
    if (const auto* group = FindEnabled<CanvasGroup>(object))
    {
        // Starting over drops the alpha, grey and tap state of the groups above, but the clip is
        // no group setting and has to survive.
        if (group->IgnoreParentGroups())
            inherited = {.clip = inherited.clip};
        inherited.alpha *= group->Alpha();
        inherited.grey = inherited.grey || group->IsGrey();
        inherited.takesTaps = inherited.takesTaps && group->BlocksRaycasts();
    }
    return inherited;
}

Inherited FromAbove(const SceneObject& object)
{
    const auto parent = object.Parent();
    return parent ? WithGroupOf(*parent, FromAbove(*parent)) : Inherited{};
}

struct Walk
{
    const Canvas& canvas;
    const CanvasVisitor& visit;
    Matrix worldToScreen;
    std::span<const SceneObject* const> asIfActive;

    void Descend(SceneObject& object, Inherited inherited) const
    {
        inherited = WithGroupOf(object, inherited);
        if (const auto own = object.Get<Canvas>())
        {
            // A nested canvas that sorts itself or is disabled ends the descent, with everything
            // below it. The canvas being walked is exempt, or its own walk would stop at once.
            if (own.Get() != &canvas && (own->OverrideSorting() || !own->Enabled()))
                return;
            inherited.takesTaps = inherited.takesTaps && own->TakesTaps();
        }
        // The visit comes before the object's own clip is applied, so a clip cuts what is below it
        // and not its own object.
        visit(object, inherited);

        if (const auto* clip = FindEnabled<Clip>(object))
        {
            const Rect area = clip->Padding().Shrink(clip->Transform().LocalRect());
            inherited.clip =
                inherited.clip.Intersection(TransformedBounds(worldToScreen * object.LocalToWorld(), area));
            if (area.IsEmpty() || inherited.clip.IsEmpty())
                return;
        }
        for (const auto& child : object.ChildList())
        {
            if (child->ActiveSelf() || std::ranges::find(asIfActive, child.get()) != asIfActive.end())
                Descend(*child, inherited);
        }
    }
};

}

void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit, std::span<const SceneObject* const> asIfActive)
{
    Inherited inherited = FromAbove(*canvas.Owner());
    // `FromAbove` gathers no clips, so the clip begins as the whole canvas area.
    inherited.clip = canvas.PixelRect();
    Walk{canvas, visit, canvas.WorldToScreen(), asIfActive}.Descend(*canvas.Owner(), inherited);
}

}
