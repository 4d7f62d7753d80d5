/*
 * Raises the tile game's events. Each operation hands its arguments to one event in a set that the
 * whole program shares, and that event passes them to whoever listens. Listeners reach the set
 * through the static accessor and need no manager object, while senders go through the singleton.
 * The operations can be const because the manager itself holds no state.
 */
#include "tile_match/gameplay/mahjong_events_manager.h"

namespace Tumbletile
{

MahjongEventsManager::GameEvents& MahjongEventsManager::Events()
{
    // Built on the first call, so the events exist however early a listener registers.
    static GameEvents events;
    return events;
}

void MahjongEventsManager::OnPlayerScored(Vector3 spawnPointsPos) const
{
    // Drops the depth and sends no points. `ScoreManager` hears this event and answers through the
    // overload that carries both points and place.
    Events().onPlayerScoredFirstEvent.Invoke(spawnPointsPos.XY());
}

void MahjongEventsManager::OnPlayerScored(float points, Vector2 spawnPointsPos) const
{
    Events().onPlayerScored.Invoke(points, spawnPointsPos);
}

void MahjongEventsManager::OnCollectCollectableKeepCombo() const
{
    Events().onCollectCollectableKeepCombo.Invoke();
}

void MahjongEventsManager::OnRemoveTiles(int tileViewId) const
{
    Events().onTilesRemove.Invoke(tileViewId);
}

void MahjongEventsManager::OnRemoveTiles(std::vector<Ref<ITileView>> tileViewsToRemove) const
{
    Events().onRemoveTilesEvent.Invoke(std::move(tileViewsToRemove));
}

void MahjongEventsManager::OnRevertRemoveTiles(std::vector<int> tileViewsToRemove) const
{
    Events().onRevertRemoveTilesWithUniqueIdsEvent.Invoke(std::move(tileViewsToRemove));
}

void MahjongEventsManager::OnRemoveTargetTile(int tileSharedId) const
{
    Events().onRemoveTargetTile.Invoke(tileSharedId);
}

void MahjongEventsManager::OnUndoTargetTile(int tileSharedId) const
{
    Events().onUndoTargetTile.Invoke(tileSharedId);
}

void MahjongEventsManager::RemoveFromUndoSystem(int tileUniqueId) const
{
    Events().onRemoveFromUndoSystem.Invoke(tileUniqueId);
}

void MahjongEventsManager::SkipTutorial() const
{
    Events().onSkipTutorial.Invoke();
}

void MahjongEventsManager::SetupSlotPositions() const
{
    Events().setupSlotPositions.Invoke();
}

void MahjongEventsManager::OnBottomHudPositionSet(Ref<SceneObject> bottomHud) const
{
    Events().onBottomHudPositionSet.Invoke(std::move(bottomHud));
}

void MahjongEventsManager::OnSeedSet(const LevelSeedDistribution& distribution) const
{
    Events().onSeedSet.Invoke(distribution);
}

}
