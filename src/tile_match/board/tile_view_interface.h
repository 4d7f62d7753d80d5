#pragma once

#include "engine/math/quaternion.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/component.h"
#include "tile_match/board/layer_masks.h"
#include "tile_match/board/tile_enums.h"
#include "tile_match/level_data/tile_type.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tumbletile
{

class BottomBarTileView;
class CollectableData;

/// A tile as the bar, the level manager, the undo and the power-ups see it, whichever board it lies on. It holds what
/// the boards share: the identity, the flags and the flight.
class ITileView : public Component
{
public:
    using Callback = std::function<void()>;

    /// The kind of tile: equal kinds match.
    int SharedId() const { return _sharedId; }
    void SetSharedId(int id) { _sharedId = id; }
    int UniqueId() const { return _uniqueId; }
    void SetUniqueId(int id) { _uniqueId = id; }
    TileType Type() const { return _tileType; }
    void SetType(TileType type) { _tileType = type; }
    int LayerParent() const { return _layerParent; }
    void SetLayerParent(int layerId) { _layerParent = layerId; }
    bool IsTarget() const { return _isTarget; }
    void SetIsTarget(bool isTarget) { _isTarget = isTarget; }
    TileViewManipulator CurrentManipulatedBy() const { return _currentManipulatedBy; }
    void SetCurrentManipulatedBy(TileViewManipulator manipulator) { _currentManipulatedBy = manipulator; }

    bool IsInBottomBar() const { return _isInBottomBar; }
    /// A tile in the bar cannot move, and one that leaves it is free and unclaimed again.
    virtual void SetInBottomBar(bool isInBottomBar);
    bool GetCanMove() const { return _canMove; }
    void SetCanMoveOnly(bool canMove) { _canMove = canMove; }
    bool Clickable() const { return _isClickable; }
    void SetClickable(bool clickable) { _isClickable = clickable; }
    /// Whether a tap may select it now.
    bool IsTileEligibleForMovement() const;

    /// It belongs to a triple that is going to leave.
    bool GetToBeRemoved() const { return _eligibleToRemove; }
    void SetEligibleToRemove(bool eligibleToRemove);
    bool IsRemoving() const { return _isRemoving; }
    /// The removal animates the tile from here on, so a running flight ends at once.
    void StartRemoving();

    /// Sets where the next flight ends. With a slot, the tile becomes its child and remembers it.
    void SetTarget(Vector3 destinationTarget, const Ref<BottomBarTileView>& slot = {});
    const Ref<BottomBarTileView>& GetLastTarget() const { return _lastBottomBarTileViewTarget; }
    /// Flies to the target. During a flight it only replaces the callback, if one is given. An inactive tile stays.
    virtual void AnimateTile(Callback onComplete, bool isUndo) = 0;
    bool IsAnimating() const { return _isAnimating; }

    void ChangeLayer(SceneObjectLayer layer);
    virtual void SetMaskInteraction(MaskInteraction interaction) = 0;
    virtual void SetSortingLayer(SortingLayer layer) = 0;
    virtual void SetSortingOrder(int) {}
    virtual void SetHighlighted(bool isHighlighted);
    bool GetIsHighlighted() const { return _isHighlighted; }
    virtual void UpdateSpriteBasedOnState([[maybe_unused]] bool checkForCollectables) {}
    /// Shows the picture of a question tile.
    virtual void Reveal([[maybe_unused]] bool instant) {}

    /// Null when it carries none.
    virtual std::shared_ptr<const CollectableData> GetCollectableOnTile() const { return nullptr; }
    virtual void OnGetCollectable() {}

    bool IsInTutorial() const { return _isInTutorial; }
    void SetInTutorial(bool value) { _isInTutorial = value; }
    /// Runs once, after the next tap on the tile.
    void SetTutorialCallback(Callback callback) { _tutorialCallback = std::move(callback); }
    void InvokeAndClearTutorialCallback();

protected:
    /// Each frame closes a growing share of the remaining way, which is all of it after this many seconds.
    static constexpr float AnimDuration = 0.8f;

    /// Without an end rotation the tile is not turned.
    void Fly(Callback onComplete, std::optional<Quaternion> endRotation);
    /// Ends the flight where the tile is, and runs its callback.
    void EndFlight();
    /// Back to a free, plain tile with nothing pending.
    void ResetState();

    Vector3 _defaultScale = Vector3::One();

private:
    Task<> AnimateTileRoutine();
    void Land();
    void StepTowardsDestination(float share);

    int _sharedId = 0;
    int _uniqueId = 0;
    int _layerParent = 0;
    TileType _tileType = TileType::Normal;
    TileViewManipulator _currentManipulatedBy = TileViewManipulator::NONE;
    bool _isTarget = false;
    bool _isInBottomBar = false;
    bool _canMove = true;
    bool _isClickable = true;
    bool _eligibleToRemove = false;
    bool _isRemoving = false;
    bool _isAnimating = false;
    bool _isHighlighted = false;
    bool _isInTutorial = false;

    Vector3 _destinationTarget;
    std::optional<Quaternion> _endRotation;
    Ref<BottomBarTileView> _lastBottomBarTileViewTarget;
    /// Counts the flights that have ended, which tells a flight's routine that it is over.
    int _flightsEnded = 0;
    Callback _onCompleteAnimationCallback;
    Callback _tutorialCallback;
};

using TileViews = std::vector<Ref<ITileView>>;

}
