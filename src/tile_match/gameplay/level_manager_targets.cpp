/*
 * Decides which tiles a level is dealt and keeps count of its targets. ListWithIdsToCreate turns
 * the tile settings into a shuffled list of kinds, with tutorial tiles and jokers put in place
 * last. The targets are kept as two sets of amounts by kind: the full ones serve as the total, the
 * remaining ones fall as target tiles are removed and rise on undo.
 */
#include "tile_match/gameplay/level_manager.h"

#include "foundation/utilities/list_extensions.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "runtime/on_leave.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/layered/level.h"
#include "tile_match/level_data/layered/tile_dealing.h"
#include "tile_match/level_data/special_tiles_configuration.h"
#include "tile_match/level_data/tile_scriptable.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

namespace Tumbletile
{

namespace
{

constexpr int IndexOfSecondLevel = 1;

int Sum(const BaseLevelManager::Targets& targets)
{
    int total = 0;
    for (const auto& [kind, amount] : targets)
        total += amount;
    return total;
}

BaseLevelManager::Targets AmountsByKind(const std::vector<TargetTile>& tiles)
{
    BaseLevelManager::Targets amounts;
    for (const TargetTile& tile : tiles)
        amounts.Add(tile.tileAssetId, tile.count);
    return amounts;
}

}

// TryAdd does not overwrite, so an amount that is already set for a kind stays. The remaining
// amounts then start out equal to the full ones.
void LevelManager::CreateRemainingTargets(const LevelData& levelData)
{
    const Distribution2D distribution = TripleMatchGameManager::GetDistributionToUse(levelData);
    for (const auto& [kind, amount] : distribution.goalTargets)
        _targetTilesWithAmount.TryAdd(kind, amount);
    _remainingTargetTilesWithAmount = _targetTilesWithAmount;
}

// Kinds that are not among the remaining targets are ignored without an event. When the last tile
// of a kind goes, 1 becomes 0 and the entry is erased, but the event is still sent for that tile.
void LevelManager::OnRemoveTargetTile(int tileDataSharedId)
{
    int* missing = _remainingTargetTilesWithAmount.Find(tileDataSharedId);
    if (!missing)
        return;
    if (--*missing == 0)
        _remainingTargetTilesWithAmount.erase(tileDataSharedId);
    MahjongEventsManager::Get()->OnRemoveTargetTile(tileDataSharedId);
}

void LevelManager::OnUndoTargetTile(int tileDataSharedId)
{
    int* missing = _remainingTargetTilesWithAmount.Find(tileDataSharedId);
    if (!missing)
        return;
    ++*missing;
    MahjongEventsManager::Get()->OnUndoTargetTile(tileDataSharedId);
}

// Gives the share that is still missing, not the share collected: 9 left of 12 is 75. Multiplying
// before the whole-number division keeps it from ending in 0, and a level without targets gives 0
// instead of dividing by zero.
int LevelManager::GetCurrentTargetItemsPercent() const
{
    const int total = Sum(_targetTilesWithAmount);
    return total < 1 ? 0 : Sum(_remainingTargetTilesWithAmount) * 100 / total;
}

void LevelManager::SetTilesToBeRemoved(const TileViews& listOfTilesToRemove)
{
    for (const auto& tile : listOfTilesToRemove)
    {
        tile->SetEligibleToRemove(true);
        tile->SetCurrentManipulatedBy(TileViewManipulator::LEVEL_MANAGER);
    }
}

std::pair<OrderedMap<int, int>, TileViews> LevelManager::GetReservedJokerTiles(int) const
{
    // A joker takes no tile of the board with it.
    return {};
}

std::vector<int> LevelManager::ListWithIdsToCreate(const TileKinds& tiles, Level& level, int uniqueTilesCount,
                                                   const OrderedMap<int, TileType>& predefinedSpecialTiles)
{
    std::vector<int> chosenKinds;
    for (const auto& tile : tiles)
        chosenKinds.push_back(tile->id);
    const TileSettings& settings = level.tileSettings;
    auto deal = TileDealing::CreateTileIds(AmountsByKind(settings.targetTiles), AmountsByKind(settings.nonTargetTiles),
                                           uniqueTilesCount, level.TotalSelectedTiles(), chosenKinds);

    const auto hub = KrlDataManager::Get();
    const SeedInformation seed =
        hub->GetSeedSystem().DetermineLevelSeedAndUniqueTiles(level, hub->GetLevelAttemptData().AttemptNumber());
    // The member points to the caller's level only while OnSeedSet runs. OnLeave clears it at the
    // end of the block, even if a listener throws, so no stale pointer remains.
    _levelBeingDealt = &level;
    {
        const OnLeave dealt([this] { _levelBeingDealt = nullptr; });
        MahjongEventsManager::Get()->OnSeedSet(level.seedDistribution);
    }
    // Has to come before the tutorial triple and the jokers are placed, as it would scatter them
    // again.
    ShuffleWithSeed(deal, seed.seedId);

    const auto& tutorial = _wiring.secondLevelTutorial;
    // Level indexes count from 0, so index 1 is the second level. Its triple is made of the first
    // target kind, so that level needs at least one target.
    if (level.globalLevelIndex == IndexOfSecondLevel && tutorial && !tutorial->isTutorialComplete)
    {
        tutorial->isTutorialStepRunning = true;
        TileDealing::PlaceTutorialTriple(deal, settings.targetTiles.at(0).tileAssetId);
    }
    if (!hub->GetTutorialData().IsTutorialCompleted())
        TileDealing::PlaceJokers(deal, predefinedSpecialTiles);
    return deal;
}

// The scaled targets go into a field of their own, and tileSettings keeps the unscaled amounts.
void LevelManager::CalculateLevelTargets(Level& level, float targetMultiplier)
{
    level.tileSettingsAdjustedByCategorization = level.tileSettings.WithScaledTargets(targetMultiplier);
}

Ref<SpecialTilesConfiguration> LevelManager::GetSpecialTilesConfiguration()
{
    return SpecialTilesConfiguration::Get();
}

bool LevelManager::ShouldAddSpecialTile(int globalLevelIndex, TileType tileType)
{
    return GetSpecialTilesConfiguration()->FrequencyOf(tileType).IsDueAt(globalLevelIndex);
}

int LevelManager::GetFirstLevelOfSpecialTile(TileType tileType)
{
    return GetSpecialTilesConfiguration()->FrequencyOf(tileType).FirstLevel();
}

std::shared_ptr<LayerData> LevelManager::GetRandomLayerData(const LayerDataMap& layerDatas)
{
    // This list is separate from the map, so dropping empty layers only keeps them from being
    // picked and leaves the board's data as it is.
    LayerDataList layers = layerDatas.Values();
    std::erase_if(layers, [](const auto& layer) { return layer->Size() == 0; });
    return Random::Pick(layers);
}

}
