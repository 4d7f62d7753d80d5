/*
 * Gives a destination two rows for reward icons and remembers where they belong, so a flight can
 * move them and put them back.
 */
#include "level_hud/flights/rewards_target_animation.h"

namespace Tumbletile
{

void RewardsTargetAnimation::OnCreate()
{
    // Taken at creation, before a flight moves the rows; ResetPosition relies on these values.
    _originalPositionBelow = _parts.startPositionBelow->AnchoredPosition();
    _originalPositionAbove = _parts.startPositionAbove->AnchoredPosition();
}

void RewardsTargetAnimation::SetLayoutEnabled(bool enabled) const
{
    _parts.layoutGroupBelow->SetEnabled(enabled);
    _parts.layoutGroupAbove->SetEnabled(enabled);
}

void RewardsTargetAnimation::ResetPosition() const
{
    // Anchored positions are relative to the parent, so the rows return to their place beside it
    // even if it has moved since.
    _parts.startPositionBelow->SetAnchoredPosition(_originalPositionBelow);
    _parts.startPositionAbove->SetAnchoredPosition(_originalPositionAbove);
}

Ref<RewardsTargetAnimation> BuildRewardsTargetAnimation(Ui::Node parent)
{
    constexpr Vector2 RowSize = {800, 190};
    const auto root = parent.Child("RewardRows").IgnoreLayout().Size(RowSize).At(Ui::Anchor::Center).NoTaps();
    const auto row = [&](float y) { return root.Row({.spacing = 44}).Size(RowSize).At(Ui::Anchor::Center, {0, y}); };
    const auto below = row(0);
    // The upper row sits one row height, 190 units, above the lower one, edge to edge.
    const auto above = row(RowSize.y);
    return root.Add<RewardsTargetAnimation>({
        .startPositionBelow = below,
        .startPositionAbove = above,
        .layoutGroupBelow = below,
        .layoutGroupAbove = above,
    });
}

}
