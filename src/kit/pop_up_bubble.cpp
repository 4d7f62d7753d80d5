/*
 * Scales a bubble in and out, and while it is up watches for presses outside it, leaving the
 * answer to the derived view.
 */
#include "kit/pop_up_bubble.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Tumbletile::Kit
{

void PopUpBubble::PopUp()
{
    _isOn = true;
    // A shrink still under way would otherwise go on to deactivate the bubble that is now opening.
    Tweens::Kill(Owner());
    Owner()->SetActive(true);
    Owner()->SetLocalScale(0);
    Sequence::Create(this).Append(Tweens::Scale(Owner(), 1.1f, 0.2f)).Append(Tweens::Scale(Owner(), 1, 0.1f));
}

void PopUpBubble::PopDown()
{
    _isOn = false;
    Tweens::Kill(Owner());
    // Deactivated only once it has shrunk, or the motion would not be seen.
    Tweens::Scale(Owner(), 0, 0.1f).OnComplete([this] { Owner()->SetActive(false); });
}

void PopUpBubble::OnUpdate()
{
    if (!_isOn)
        return;
    const Ui::RectTransform& rect = Ui::RectTransform::Of(*Owner());
    // The finger that has just opened it is lifting, and counts for nothing.
    const auto touches = Input::Touches();
    // The pointer is consulted only when there are no touches.
    const bool outside = touches.empty()
                             ? Input::PointerDown() && !rect.ContainsScreenPoint(Input::PointerPosition())
                             : std::ranges::any_of(touches, [&](const Touch& touch) {
                                   return touch.phase == TouchPhase::Began && !rect.ContainsScreenPoint(touch.position);
                               });
    if (outside)
        OnPressOutside();
}

}
