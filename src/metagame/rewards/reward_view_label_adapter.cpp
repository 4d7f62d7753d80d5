/*
 * Matches a label's scale to a rectangle, which the caller passes or the parent supplies.
 */
#include "metagame/rewards/reward_view_label_adapter.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/layout_extensions.h"

namespace Tumbletile
{

void RewardViewLabelAdapter::Adapt(const Ui::RectTransform& rect)
{
    const auto own = Owner()->Get<Ui::RectTransform>();
    if (!own)
        return;

    const float factor = GetScaleDifference(own, rect);
    // One factor serves all axes, so the text keeps its proportions.
    const Vector3 scale = {factor, factor, factor};
    // This runs in every frame, and any change of scale redraws the screen.
    if (scale != Owner()->LocalScale())
        Owner()->SetLocalScale(scale);
}

void RewardViewLabelAdapter::AdaptForCurrentParent()
{
    const auto own = Owner()->Get<Ui::RectTransform>();
    // Without a parent rectangle the label keeps the scale it has.
    if (own && own->ParentRect())
        Adapt(*own->ParentRect());
}

}
