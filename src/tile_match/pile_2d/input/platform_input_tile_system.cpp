/*
 * Runs a small state machine, one step per Tick, that turns pointer input into tile taps. While no
 * touch is on, it waits for a press; during a touch it either finishes on a release or follows the
 * drag. The begin callback finds the tile at a screen point and the end callback receives the
 * tapped one. The subclasses only answer whether the pointer went down, was released or is
 * dragging, so the flow is the same for touch and mouse.
 */
#include "tile_match/pile_2d/input/platform_input_tile_system.h"

#include "engine/input/input.h"
#include "engine/ui/raycast.h"
#include "level_hud/effects/krl_audio.h"
#include "tile_match/pile_2d/tile_view.h"

namespace Tumbletile
{

namespace
{

/// The touch, if there is exactly one and it is in one of the two phases.
std::optional<Vector2> SingleTouchIn(TouchPhase phase, TouchPhase otherPhase)
{
    // With a second finger down no phase is reported, so a running touch neither moves nor ends
    // until one finger is left.
    if (Input::TouchCount() != 1)
        return std::nullopt;
    const Touch& touch = Input::Touches().front();
    return touch.phase == phase || touch.phase == otherPhase ? std::optional(touch.position) : std::nullopt;
}

std::optional<Vector2> PointerIf(bool condition)
{
    return condition ? std::optional(Input::PointerPosition()) : std::nullopt;
}

}

APlatformInputTileSystem::APlatformInputTileSystem(BeginTouchAction beginTouchAction, EndTouchAction endTouchAction)
    : _beginTouchAction(std::move(beginTouchAction)), _endTouchAction(std::move(endTouchAction))
{
}

void APlatformInputTileSystem::Tick()
{
    // The release is missed when the level ends under a finger, and that touch must not go on in the next level.
    if (_touching && Input::TouchCount() == 0 && !Released())
        _touching = false;

    if (!_touching)
    {
        // Also takes the outline off a tile whose touch was just dropped above.
        ResetCurrentTileView();
        if (const auto point = CheckTouchDown())
        {
            // The touch counts even if it starts on no tile, so a finger can land beside the pile
            // and slide onto a tile.
            _touching = true;
            Grab(_beginTouchAction(*point));
        }
    }
    else if (Released())
        ReleaseFlow();
    else if (const auto point = Dragging())
        DragFlow(*point);
}

void APlatformInputTileSystem::ReleaseFlow()
{
    _touching = false;
    // Eligibility is asked again because the tile may have changed since it was grabbed.
    if (_currentTileView && _currentTileView->IsTileEligibleForMovement())
        InvokeTileClickedActions(_currentTileView);
    ResetCurrentTileView();
}

void APlatformInputTileSystem::DragFlow(Vector2 point)
{
    // Over the interface the finger counts as being on no tile. The outline goes, and a release
    // there taps nothing.
    const Tile tile = IsPointerOverUIElement() ? Tile() : _beginTouchAction(point);
    // Without this, a finger resting on a tile would play the grab sound again at every tick.
    if (tile == _currentTileView)
        return;
    ResetCurrentTileView();
    Grab(tile);
}

void APlatformInputTileSystem::Grab(const Tile& tile)
{
    if (!tile || !tile->IsTileEligibleForMovement())
        return;
    KrlAudio::Get()->GrabItem();
    tile->SetOutline(true);
    _currentTileView = tile;
}

void APlatformInputTileSystem::ResetCurrentTileView()
{
    // The field is emptied first, so calling this with nothing grabbed, or twice in a row, does
    // nothing.
    if (const Tile tile = std::exchange(_currentTileView, nullptr))
        tile->SetOutline(false);
}

void APlatformInputTileSystem::InvokeTileClickedActions(Tile tile)
{
    _endTouchAction(tile);
    tile->SetOutline(false);
    tile->InvokeAndClearTutorialCallback();
}

bool APlatformInputTileSystem::IsPointerOverUIElement()
{
    return std::ranges::any_of(Ui::RaycastAll(Input::PointerPosition()),
                               [](const Ui::RaycastHit& hit) { return hit.layer == Layers::UI; });
}

std::optional<Vector2> MobileInputTileSystem::CheckTouchDown() const
{
    // There is only one phase to look for, so it is passed twice. The interface is checked here so
    // that a press on a button never begins a touch on the tiles behind it.
    const auto point = SingleTouchIn(TouchPhase::Began, TouchPhase::Began);
    return point && !IsPointerOverUIElement() ? point : std::nullopt;
}

bool MobileInputTileSystem::Released() const
{
    return SingleTouchIn(TouchPhase::Ended, TouchPhase::Canceled).has_value();
}

std::optional<Vector2> MobileInputTileSystem::Dragging() const
{
    return SingleTouchIn(TouchPhase::Moved, TouchPhase::Stationary);
}

std::optional<Vector2> EditorInputTileSystem::CheckTouchDown() const
{
    return PointerIf(Input::PointerDown() && !IsPointerOverUIElement());
}

bool EditorInputTileSystem::Released() const
{
    return Input::PointerUp();
}

std::optional<Vector2> EditorInputTileSystem::Dragging() const
{
    return PointerIf(Input::PointerHeld());
}

}
