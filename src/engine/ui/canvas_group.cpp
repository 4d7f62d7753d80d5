/*
 * Keeps the settings that fade, grey or lock the objects below a group. Alpha, grey and the parent
 * switch go through `ChangeVisible`, while a change of lock also makes the controls below refresh
 * their state. Whether a control is usable is looked up afresh through the parents each time.
 */
#include "engine/ui/canvas_group.h"

#include "engine/render/visible_change.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/selectable.h"

namespace Tumbletile::Ui
{

void CanvasGroup::SetAlpha(float alpha)
{
    ChangeVisible(_alpha, Math::Clamp01(alpha));
}

void CanvasGroup::SetGrey(bool grey)
{
    ChangeVisible(_grey, grey);
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        NotifyBelow();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore)
{
    if (ChangeVisible(_ignoreParentGroups, ignore))
        NotifyBelow();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    // The nearest group that is locked or ignores its parents decides. An unlocked one that
    // ignores them answers true even below a locked group, while a plain unlocked group passes the
    // question upwards.
    const auto* group = FindEnabled<CanvasGroup>(object);
    if (group && (!group->_interactable || group->_ignoreParentGroups))
        return group->_interactable;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::OnEnable()
{
    World::MarkChanged();
    if (!_interactable || _ignoreParentGroups)
        NotifyBelow();
}

void CanvasGroup::OnDisable()
{
    World::MarkChanged();
    // `AllowsInteraction` goes by the component's own switch, not by whether its object is active,
    // so the answer below changes only when the group itself is off.
    if (!Enabled())
        NotifyBelow();
}

void CanvasGroup::CopyLookTo(SceneObject& target) const
{
    const auto copy = target.Add<CanvasGroup>();
    copy->SetAlpha(_alpha);
    copy->SetGrey(_grey);
    copy->SetEnabled(Enabled());
}

void CanvasGroup::NotifyBelow() const
{
    for (const auto& control : Owner()->GetAllInChildren<Selectable>())
    {
        if (control)
            control->RefreshState();
    }
}

}
