/*
 * Decides which challenge buttons are active beside the play button by switching them on one at a
 * time and measuring their column on the screen after each. `Initialize` has to come before any
 * fill, as it supplies the play button to measure against and the positions for the slide. A
 * column is filled again on request, before the results animation and when the room above the play
 * button changes.
 */
#include "challenges/core/button_screen_manager.h"

#include "challenges/core/challenge_show_button.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "runtime/exception.h"
#include "scenes/play_button/a_play_button.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

constexpr float SlideSeconds = 0.3f;

/// Rectangles that only touch do not overlap.
bool DoRectsOverlap(const Rect& a, const Rect& b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

}

ButtonScreenManager::ButtonScreenManager(Wiring wiring)
    : _weeklyParent(std::move(wiring.weeklyParent)),
      _left{std::move(wiring.leftSide)},
      _right{std::move(wiring.rightSide)}
{
}

// Call it while the columns stand at their resting places, since those are read here as the
// slide's goal. The waiting place is one column width outwards: a left column 200 wide at x = 40
// waits at -160.
void ButtonScreenManager::Initialize(Ref<APlayButton> aPlayButton)
{
    _playButton = std::move(aPlayButton);
    for (const auto& [side, outwards] : {std::pair(&_left, -1.0f), std::pair(&_right, 1.0f)})
    {
        side->screenPosition = side->column->AnchoredPosition();
        side->offScreenPosition = side->screenPosition + Vector2(outwards * side->column->Width(), 0);
    }
}

void ButtonScreenManager::TryToEnableDisabled(const Ref<ChallengeShowButton>& homeButton)
{
    for (const Side* side : {&_left, &_right})
    {
        if (std::ranges::find(side->buttons, homeButton) != side->buttons.end())
            return EnableSortedButtons(*side);
    }
    throw InvalidOperationException("The button: " + homeButton->Owner()->Name() + " does not belong on home screen");
}

void ButtonScreenManager::RefreshSideViews()
{
    EnableSortedButtons(_left);
    EnableSortedButtons(_right);
}

void ButtonScreenManager::OnLateUpdate()
{
    // Until the first fill `_filledRoom` is -1 and nothing happens. The half pixel absorbs
    // rounding: after a fill at 600, a room of 600.4 is left alone and 601 fills again.
    if (_playButton && _filledRoom >= 0 && std::abs(Room() - _filledRoom) > 0.5f)
        RefreshSideViews();
}

float ButtonScreenManager::Room() const
{
    return _left.column->ScreenRect().YMax() - Ui::RectTransform::Of(*_playButton->Owner()).ScreenRect().Center().y;
}

void ButtonScreenManager::EnableSortedButtons(const Side& side)
{
    _filledRoom = Room();
    // Against the play button at its full size, which it lacks while it grows in on the results screen.
    const Ref<SceneObject> playButton = _playButton->Owner();
    const Vector3 playButtonScale = playButton->LocalScale();
    playButton->SetLocalScale(1);
    // Sorting a copy keeps the side's own list in order of arrival, which settles ties: priorities
    // 2, 1, 1 give the two 1s as they arrived, then the 2.
    Buttons candidates = side.buttons;
    std::erase_if(candidates, [](const auto& button) { return !button || !button->IShouldBeActiveNow(); });
    std::ranges::stable_sort(candidates, {}, [](const auto& button) { return button->GetViewPriority(); });

    int index = 0;
    // All candidates go off before the first is tried, so that the column's measured size comes
    // from the accepted ones and not from an earlier fill.
    for (const auto& button : candidates)
    {
        button->Owner()->SetActive(false);
        button->Owner()->SetSiblingIndex(index++);
    }
    for (const auto& button : candidates)
    {
        button->Owner()->SetActive(true);
        // The overlap test reads the column's rectangle at once, so the layout can't wait for its
        // usual pass.
        Ui::Layout::RebuildNow(*side.column);
        if (CheckIfSideOverlapsButton(side))
        {
            button->Owner()->SetActive(false);
            // The first button that does not fit ends the fill, even if a smaller one after it
            // would, so a lower rank never takes the place of a higher one.
            break;
        }
    }
    Ui::Layout::RebuildNow(*side.column);
    playButton->SetLocalScale(playButtonScale);
}

bool ButtonScreenManager::CheckIfSideOverlapsButton(const Side& side) const
{
    const Rect column = side.column->ScreenRect();
    return std::ranges::any_of(_playButton->Boundaries(),
                               [&](const auto& boundary) { return DoRectsOverlap(column, boundary->ScreenRect()); });
}

void ButtonScreenManager::SetupBeforeResultsAppear()
{
    for (const Side* side : {&_left, &_right})
        side->column->SetAnchoredPosition(side->offScreenPosition);
}

Task<> ButtonScreenManager::ResultsAppearAnimation()
{
    // The columns are filled where they will stand, as only there can they meet the play button.
    for (const Side* side : {&_left, &_right})
        side->column->SetAnchoredPosition(side->screenPosition);
    RefreshSideViews();
    SetupBeforeResultsAppear();

    co_await Sequence::Create(this)
        .Append(Tweens::AnchoredMove(_left.column, _left.screenPosition, SlideSeconds))
        .Join(Tweens::AnchoredMove(_right.column, _right.screenPosition, SlideSeconds));
}

}
