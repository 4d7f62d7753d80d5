#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "tile_match/gameplay/tile_game_events.h"

namespace Tumbletile
{

/// The tile game's event hub: one operation raises each event. Listen through `Events`:
///
///     Listen(root, MahjongEventsManager::Events().onRemoveTargetTile, view, &TargetView::OnRemoveTargetTile);
class MahjongEventsManager : public SingletonBehaviourWithGet<MahjongEventsManager>
{
public:
    struct GameEvents
    {
        /// The points of a cleared triple, and its place on the screen.
        FloatVector2Event onPlayerScored;
        /// The place on the screen of a cleared triple whose points are not known yet.
        Vector2Event onPlayerScoredFirstEvent;
        SimpleEvent onCollectCollectableKeepCombo;
        IntEvent onTilesRemove;
        /// These two carry a kind.
        IntEvent onRemoveTargetTile;
        IntEvent onUndoTargetTile;
        /// Carries a unique id.
        IntEvent onRemoveFromUndoSystem;
        SimpleEvent onSkipTutorial;
        SimpleEvent setupSlotPositions;
        TransformEvent onBottomHudPositionSet;
        ListIntEvent onRevertRemoveTilesWithUniqueIdsEvent;
        ListITileViewEvent onRemoveTilesEvent;
        SeedEvent onSeedSet;
    };

    /// The events are shared, so that they can be listened to while the scene is being built.
    static GameEvents& Events();

    void OnPlayerScored(Vector3 spawnPointsPos) const;
    void OnPlayerScored(float points, Vector2 spawnPointsPos) const;
    void OnCollectCollectableKeepCombo() const;
    void OnRemoveTiles(int tileViewId) const;
    void OnRemoveTiles(std::vector<Ref<ITileView>> tileViewsToRemove) const;
    void OnRevertRemoveTiles(std::vector<int> tileViewsToRemove) const;
    void OnRemoveTargetTile(int tileSharedId) const;
    void OnUndoTargetTile(int tileSharedId) const;
    void RemoveFromUndoSystem(int tileUniqueId) const;
    void SkipTutorial() const;
    void SetupSlotPositions() const;
    void OnBottomHudPositionSet(Ref<SceneObject> bottomHud) const;
    void OnSeedSet(const LevelSeedDistribution& distribution) const;
};

}
