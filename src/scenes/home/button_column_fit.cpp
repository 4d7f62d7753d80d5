/*
 * Keeps a column of buttons small enough to end above the play button. Each late update asks
 * Unsettled whether anything has changed, and only then measures the column in FitScale. A new
 * scale is followed by a refresh of the side views, since the room for each button has changed
 * with it.
 */
#include "scenes/home/button_column_fit.h"

#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_show_button.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "scenes/play_button/a_play_button.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile
{

namespace
{

/// A challenge button wants to be shown when its challenge says so; anything else in the column always is.
bool WantsToShow(const SceneObject& child)
{
    // The button's own wish counts, not its active state: one that is hidden for lack of room must
    // still add to the height, or the column would never shrink to let it in.
    if (const auto button = child.Get<ChallengeShowButton>())
        return button->IShouldBeActiveNow();
    return child.ActiveSelf();
}

}

float ButtonColumnFit::FitScale() const
{
    const auto& playButton = _wiring.manager->PlayButton();
    Ui::RectTransform& column = *_wiring.column;
    const float scale = column.Owner()->LocalScale().x;
    if (!playButton || column.Width() <= 0 || scale <= 0)
        return 1;

    float needed = 0;
    int count = 0;
    for (const auto& child : column.Owner()->Children())
    {
        if (!WantsToShow(*child))
            continue;
        needed += Ui::RectTransform::Of(*child).Height();
        ++count;
    }
    if (count == 0)
        return 1;
    // Three buttons have two gaps, so a spacing of 20 adds 40.
    if (const auto layout = column.Owner()->Get<Ui::LineLayout>())
        needed += layout->Spacing() * static_cast<float>(count - 1);

    // The highest top edge among the boundaries is the limit. With no boundaries it stays at minus
    // infinity, and the result is clamped to 1.
    float floor = -INFINITY;
    for (const auto& boundary : playButton->Boundaries())
        floor = std::max(floor, boundary->ScreenRect().YMax());
    const Rect onScreen = column.ScreenRect();
    // Dividing by the column's present scale leaves only the scale of its surroundings, so the
    // answer does not depend on the previous fit.
    const float pixelsPerUnit = onScreen.width / (column.Width() * scale);
    // A pixel to spare, as rectangles that meet exactly do not overlap and rounding may tip them.
    const float room = onScreen.YMax() - floor - 1;
    // With 680 pixels of room, 400 units needed and 2 pixels per unit, this is 680 / 800 = 0.85.
    // Negative room ends at the minimum.
    return std::clamp(room / (needed * pixelsPerUnit), MinimumScale, 1.0f);
}

// Records what it sees, so a second call without a change returns false. It never returns early,
// as every record has to be brought up to date.
bool ButtonColumnFit::Unsettled()
{
    const std::uint64_t revision = World::Revision();
    bool unsettled = revision != _fittedAt;
    _fittedAt = revision;
    const auto& children = _wiring.column->Owner()->ChildList();
    if (!std::ranges::equal(children, _watched, {}, {}, &Watched::child))
    {
        _watched.clear();
        for (const auto& child : children)
            _watched.push_back({child, child->Get<ChallengeShowButton>()});
        unsettled = true;
    }
    for (Watched& watched : _watched)
    {
        if (!watched.button || watched.button->IShouldBeActiveNow() == watched.wanted)
            continue;
        watched.wanted = !watched.wanted;
        unsettled = true;
    }
    return unsettled;
}

void ButtonColumnFit::OnLateUpdate()
{
    // Readiness is tested first, so that changes are not used up before the manager can act on
    // them.
    if (!_wiring.manager->IsReady() || !Unsettled())
        return;
    const float scale = FitScale();
    if (std::abs(scale - _wiring.column->Owner()->LocalScale().x) < 0.001f)
        return;
    _wiring.column->Owner()->SetLocalScale(scale);
    _wiring.manager->RefreshSideViews();
}

}
