/*
 * Keeps a tile's flags in step as it moves between board and bar, and runs its flight. SetTarget
 * gives the end point, Fly starts the routine, and the routine moves the tile once a frame until
 * Land or EndFlight finishes the flight. _flightsEnded ties them together: when it rises, a
 * routine still waiting for its next frame stops. Callbacks are taken out of their member before
 * they run, so each runs once and may set a new one.
 */
#include "tile_match/board/tile_view_interface.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "tile_match/board/bottom_bar_tile_view.h"

namespace Tumbletile
{

namespace
{
constexpr float ArrivalDistance = 0.01f;
}

void ITileView::SetInBottomBar(bool isInBottomBar)
{
    _isInBottomBar = isInBottomBar;
    _canMove = !isInBottomBar;
    if (!isInBottomBar)
        _currentManipulatedBy = TileViewManipulator::NONE;
}

bool ITileView::IsTileEligibleForMovement() const
{
    return !_isInBottomBar && _canMove && _isClickable && Input::TouchCount() <= 1;
}

void ITileView::SetEligibleToRemove(bool eligibleToRemove)
{
    _eligibleToRemove = eligibleToRemove;
    // An undo has broken up its triple, and the magnet must count it again.
    if (!eligibleToRemove && _currentManipulatedBy == TileViewManipulator::LEVEL_MANAGER)
        _currentManipulatedBy = TileViewManipulator::NONE;
}

void ITileView::StartRemoving()
{
    // Set before landing, because Land runs the flight's callback, and a Fly called from there
    // must not start a new flight.
    _isRemoving = true;
    if (_isAnimating)
        Land();
}

void ITileView::SetTarget(Vector3 destinationTarget, const Ref<BottomBarTileView>& slot)
{
    _destinationTarget = destinationTarget;
    if (!slot)
        return;
    _lastBottomBarTileViewTarget = slot;
    Owner()->SetParent(slot->Owner());
}

void ITileView::ChangeLayer(SceneObjectLayer layer)
{
    Owner()->SetLayerOfSubtree(LayerMasks::GetLayerIndex(layer));
}

void ITileView::SetHighlighted(bool isHighlighted)
{
    // The layer to return to depends on _isInBottomBar, so that flag must be up to date before the
    // highlight is taken off.
    _isHighlighted = isHighlighted;
    if (isHighlighted)
        SetSortingLayer(SortingLayer::Highlight);
    else
        SetSortingLayer(_isInBottomBar ? SortingLayer::BottomBar : SortingLayer::Default);
}

void ITileView::InvokeAndClearTutorialCallback()
{
    if (const Callback callback = std::exchange(_tutorialCallback, {}))
        callback();
}

void ITileView::Fly(Callback onComplete, std::optional<Quaternion> endRotation)
{
    if (!Owner()->ActiveInHierarchy() || _isRemoving)
        return;
    if (onComplete)
        _onCompleteAnimationCallback = std::move(onComplete);
    // Unlike the callback, the end rotation is replaced by every call that gets this far, even by
    // an empty one.
    _endRotation = endRotation;
    if (!_isAnimating)
        StartRoutine(AnimateTileRoutine());
}

Task<> ITileView::AnimateTileRoutine()
{
    _isAnimating = true;
    // _isAnimating alone would not do: if this flight ends and another starts before the routine
    // resumes, the flag is true again, but the count has changed.
    const int flight = _flightsEnded;
    float travelled = 0;
    while (flight == _flightsEnded)
    {
        if (Distance(Owner()->Position(), _destinationTarget) <= ArrivalDistance)
        {
            Land();
            co_return;
        }
        travelled += Time::Delta();
        // The share grows with the time flown: 0.25 of the remaining way at 0.2 seconds, half at
        // 0.4, all of it from 0.8 on.
        StepTowardsDestination(Math::Clamp01(travelled / AnimDuration));
        co_await NextFrame();
    }
}

void ITileView::StepTowardsDestination(float share)
{
    SceneObject& object = *Owner();
    object.SetPosition(Lerp(object.Position(), _destinationTarget, share));
    object.SetLocalScale(Lerp(object.LocalScale(), _defaultScale, share));
    if (_endRotation)
        object.SetLocalRotation(Slerp(object.Rotation(), *_endRotation, share));
}

void ITileView::Land()
{
    StepTowardsDestination(1);
    Owner()->SetPosition(_destinationTarget);
    EndFlight();
}

void ITileView::EndFlight()
{
    // Cleared before the callback runs, so that the callback can start the next flight.
    _isAnimating = false;
    ++_flightsEnded;
    if (const Callback callback = std::exchange(_onCompleteAnimationCallback, {}))
        callback();
}

void ITileView::ResetState()
{
    // Dropped before EndFlight, which would otherwise run the pending callback in the middle of
    // the reset.
    _onCompleteAnimationCallback = {};
    _tutorialCallback = {};
    EndFlight();
    _lastBottomBarTileViewTarget = nullptr;
    _destinationTarget = {};
    _tileType = TileType::Normal;
    _currentManipulatedBy = TileViewManipulator::NONE;
    _isTarget = false;
    _isInBottomBar = false;
    _canMove = true;
    _isClickable = true;
    _eligibleToRemove = false;
    _isRemoving = false;
    _isHighlighted = false;
    _isInTutorial = false;
    ChangeLayer(SceneObjectLayer::Default);
    SetMaskInteraction(MaskInteraction::None);
    SetSortingLayer(SortingLayer::Default);
    SetSortingOrder(0);
}

}
