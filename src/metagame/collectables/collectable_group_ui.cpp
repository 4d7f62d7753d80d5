/*
 * Fills a group's total and member views, and animates the members open and shut. Setup rebuilds
 * the members and sets the starting state, after which showing, hiding and taps all go through
 * GroupAnimate. That method chooses between opening and closing by _isGroupOpen, which changes
 * when a tween starts, not when it ends.
 */
#include "metagame/collectables/collectable_group_ui.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace Tumbletile
{

namespace
{

constexpr float TransitionSeconds = 0.2f;

}

void CollectableGroupUITemplate::Setup(Sprite groupIcon, int groupAmountCollected, bool visible,
                                       const std::vector<CollectableData>& collectableDatas, bool visibleGroup)
{
    // Stays inactive when there are no members, so an animation then shows nothing.
    _ui.groupParent->SetActive(false);
    _ui.total->Setup(std::move(groupIcon), groupAmountCollected, visible, true);
    if (collectableDatas.empty())
        return;

    // Setup may run again on the same view, and without this the old members would stay beside the
    // new ones.
    _ui.groupParent->DestroyChildren();
    for (const CollectableData& member : collectableDatas)
    {
        const auto view = Instantiate(_ui.collectableUITemplate, _ui.groupParent);
        view->Owner()->SetLocalScale(_ui.collectableSize);
        view->Setup(member.Icon(), member.AmountCollected(), true);
    }
    // A second registration would make one tap toggle twice.
    if (!_ui.button->OnClick.Contains(this, &CollectableGroupUITemplate::Toggle))
        _ui.button->OnClick.Add(this, &CollectableGroupUITemplate::Toggle);

    _isGroupOpen = visibleGroup;
    _ui.groupParent->SetLocalScale(visibleGroup ? 1.0f : 0.0f);
    _ui.groupParentCanvasGroup->SetAlpha(visibleGroup ? 1.0f : 0.0f);
    _ui.groupParent->SetActive(true);
}

void CollectableGroupUITemplate::OnBeforeHide()
{
    // The check is needed because GroupAnimate on a closed group would open it just as the page
    // goes.
    if (_isGroupOpen)
        GroupAnimate(0);
}

void CollectableGroupUITemplate::GroupAnimate(float stayOn)
{
    // Ends the running animation first, so that two sequences never drive the same scale and
    // alpha.
    _sequence.Kill();
    _sequence = Sequence::Create(this).SetUnscaled();
    if (!_isGroupOpen)
    {
        // The argument counts only for an open group. Toggle passes 0, which closes an open group
        // at once, while a closed one opens and stays for the set time: with 2 seconds, it grows
        // until 0.2 and is marked closed at 2.2.
        stayOn = _ui.stayOnAnimation;
        const Tween grow = Tweens::Scale(_ui.groupParent, 1, TransitionSeconds).SetEase(Ease::OutBack);
        _sequence.Append(grow.OnStart([this] { _isGroupOpen = true; }))
            .Join(Tweens::Fade(_ui.groupParentCanvasGroup, 1, TransitionSeconds));
    }

    const Tween fadeOut = Tweens::Fade(_ui.groupParentCanvasGroup, 0, TransitionSeconds);
    _sequence.AppendInterval(stayOn)
        .Append(fadeOut.OnStart([this] { _isGroupOpen = false; }))
        .Insert(stayOn, Tweens::Scale(_ui.groupParent, 0, TransitionSeconds))
        .OnComplete([this] {
            // Scale 0 is enough to hide the members, so the alpha can return to 1 for the next
            // opening.
            _ui.groupParent->SetLocalScale(0);
            _ui.groupParentCanvasGroup->SetAlpha(1);
        });
}

}
