/*
 * Builds the pile of a level: picks and scales the amounts of tiles, places them in the play area,
 * orders them by depth and returns one record per tile. CreateTiles drives the rest and first sets
 * the play area, the distribution and the top depth, since the placing and stacking steps read
 * them. Each tile passes through AddTile, which takes it from the pool and appends it to _tiles,
 * the list that the later steps walk. A smaller z lies higher, so _mostTopZ falls as tiles are put
 * on top.
 */
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "runtime/random.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/level_data.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tile_match/pile_2d/tile_template.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

using TripleMatch2D::Pile;

namespace
{

// Scales the push of the spawn animation: a push of (0.5, 0) from PushAwayFrom moves a tile by
// 0.1.
constexpr float SpawnPush = 0.2f;

std::shared_ptr<TileData> RecordOf(const TripleMatch2D::TileView& tile)
{
    return std::make_shared<TileData>(TileData{
        .uniqueId = tile.UniqueId(),
        .sharedId = tile.SharedId(),
        .startPositionOnBoard = tile.GetPosition(),
        .isInBoard = true,
        .isTarget = tile.IsTarget(),
    });
}

}

Distribution2D TripleMatchGameManager::GetDistributionToUse(const LevelData& data)
{
    // Easing depends on the attempt number as well as on the level, so a retry of the same level
    // can get the other distribution.
    const auto hub = KrlDataManager::Get();
    const bool isEased = data.IsEasedOn(hub->GetLevelAttemptData().AttemptNumber(), hub->MaximumTier());
    return isEased ? data.easyDistribution : data.normalDistribution;
}

// Sets nothing: it adds up the two lists, so 9 goal tiles and 30 normal ones give 39. Collectables
// are not part of a distribution and are not counted.
int TripleMatchGameManager::SetTotalStartingTileItemsCount(const Distribution2D& distribution)
{
    return TotalAmount(distribution.goalTargets) + TotalAmount(distribution.normalTargets);
}

Distribution2D TripleMatchGameManager::ScaledDistribution(const LevelData& data) const
{
    const auto hub = KrlDataManager::Get();
    const auto gameplay = GameplayManager::Get();
    // Works on a copy, so the level data keeps its own amounts. Only the normal targets are
    // scaled; the goal amounts stay as the level gives them.
    Distribution2D distribution = GetDistributionToUse(data);
    distribution.normalTargets = distribution.AdjustNormalTargetsCountBasedOnSkill(
        gameplay->SkillCalculated(), gameplay->GetNonTargetItemMultiplierForSkill(),
        gameplay->GetSafeGuardMultiplier(data.Tier(hub->MaximumTier()), hub->GetLevelAttemptData().AttemptNumber()),
        gameplay->GetDifficultyMultiplier());
    return distribution;
}

TileDataList TripleMatchGameManager::CreateTiles(const LevelData& data, std::vector<CollectableData> collectables)
{
    _playArea = CalculateRectTransformRectInWorldSpace(*_wiring.gameplayArea);
    _distributionToUse = ScaledDistribution(data);
    // StackTiles lowers this from 0. Level 1 skips stacking, so there SpecificLevelsSetup starts
    // from the 0 itself.
    _mostTopZ = 0;

    if (data.levelNumber == 1)
        DistributeTilesForLevel1(_distributionToUse->goalTargets);
    else
    {
        // Goal tiles go in first. Level 2 is not shuffled, so the tiles at the front of its list,
        // which SpecificLevelsSetup raises, come from the goal list.
        RandomlyPositionAndRotateTilesInPlayArea(_distributionToUse->goalTargets);
        RandomlyPositionAndRotateTilesInPlayArea(_distributionToUse->normalTargets);
        GenerateCollectableTiles(std::move(collectables));
        StackTiles(data.levelNumber != 2);
    }
    // Must follow StackTiles, which writes the z of every tile and would undo the raising done
    // here.
    SpecificLevelsSetup(data.levelNumber == 2);

    // Taken before the spawn animation is created, so a record holds the position where the tile
    // was placed, with its final depth, and not the pushed one.
    TileDataList records;
    for (const Tile& tile : _tiles)
        records.push_back(RecordOf(*tile));
    DezAudioManager::Get()->LevelStart();
    SpawnTilesAnimation();
    return records;
}

TripleMatchGameManager::Tile TripleMatchGameManager::AddTile(int sharedId, bool isTarget,
                                                             PileRules::Placement placement, Sprite sprite,
                                                             std::vector<Vector2> outline)
{
    const Tile tile = _tilesPool->GetObject(true, _wiring.tilesRoot);
    // The unique id is the size of the list before the tile joins it: with two tiles present, the
    // next gets 2. A later shuffle changes the places in the list but not the ids.
    tile->Initialise({
        .uniqueId = static_cast<int>(_tiles.size()),
        .sharedId = sharedId,
        .isTarget = isTarget,
        .position = placement.position,
        .rotation = placement.rotation,
        .scale = SpriteScale,
        .sprite = std::move(sprite),
        .outline = std::move(outline),
    });
    _tiles.push_back(tile);
    return tile;
}

void TripleMatchGameManager::AddTileOfKind(int kind, bool isTarget, PileRules::Placement placement)
{
    AddTile(kind, isTarget, placement, _wiring.tilesDatabase->AllTiles().at(kind)->GetSprite(),
            TripleMatch2D::TileOutline());
}

// Gives each goal kind its own row: amounts of 3 and 3 fill columns 0 to 2 of rows 0 and 1. All
// these tiles are marked as targets without asking LevelManager.
void TripleMatchGameManager::DistributeTilesForLevel1(const std::vector<TargetInfo>& targets)
{
    for (int row = 0; row < std::ssize(targets); ++row)
    {
        for (int column = 0; column < targets[row].targetAmount; ++column)
            AddTileOfKind(targets[row].targetId, true, PileRules::FirstLevelPlacement(_playArea, row, column));
    }
}

void TripleMatchGameManager::RandomlyPositionAndRotateTilesInPlayArea(const std::vector<TargetInfo>& targets)
{
    for (const TargetInfo& target : targets)
    {
        // Decided by id and not by the list that the tile comes from, so a kind among the normal
        // targets is still marked if the level manager names it as a target.
        const bool isTarget = LevelManager::Get()->GetTargetTiles().contains(target.targetId);
        for (int placed = 0; placed < target.targetAmount; ++placed)
            AddTileOfKind(target.targetId, isTarget, PileRules::RandomPlacement(_playArea));
    }
}

void TripleMatchGameManager::ValidateCollectables(std::vector<CollectableData>& collectables)
{
    std::erase_if(collectables, [](const CollectableData& collectable) {
        // One icon of the two is enough, as the tile falls back from the gameplay icon to the
        // plain one. An entry with neither is logged and dropped.
        if (collectable.Icon() || collectable.GameplayIcon())
            return false;
        Debug::LogHandledException(
            HandledException(Exception("CollectableData has no icon set for " + collectable.Name())));
        return true;
    });
}

void TripleMatchGameManager::GenerateCollectableTiles(std::vector<CollectableData> collectables)
{
    // Runs before ids are given out, so a dropped entry uses none: if the second of three is
    // dropped, the others get FirstCollectableSharedId and the number after it.
    ValidateCollectables(collectables);
    int sharedId = Constants::FirstCollectableSharedId;
    for (const CollectableData& entry : collectables)
    {
        // One copy is shared by all tiles of the entry and outlives the local list.
        const auto collectable = std::make_shared<const CollectableData>(entry);
        const Sprite sprite = TripleMatch2D::TokenSprite(entry.GameplayIcon() ? entry.GameplayIcon() : entry.Icon());
        for (int placed = 0; placed < entry.startingAmount; ++placed)
        {
            const Tile tile =
                AddTile(sharedId, false, PileRules::RandomPlacement(_playArea), sprite, TripleMatch2D::TokenOutline());
            tile->SetCollectableOnTile(collectable);
            tile->SetCollectableStatus(true);
            WillDoTutorialForCollectable(collectable, tile);
        }
        ++sharedId;
    }
}

void TripleMatchGameManager::WillDoTutorialForCollectable(const std::shared_ptr<const CollectableData>& collectable,
                                                          const Tile& tile)
{
    const auto step = collectable->GetCollectableDefinition()->TryGetTutorialStepForCollectable();
    if (!step || step->isTutorialComplete)
        return;
    // One tile per step is kept, the first one placed; later tiles with the same step are passed
    // over.
    if (std::ranges::find(_collectableTutorials, step, &CollectableTutorial::step) == _collectableTutorials.end())
        _collectableTutorials.push_back({step, collectable, tile});
}

void TripleMatchGameManager::StackTiles(bool shuffled)
{
    if (shuffled)
        Random().ShuffleItems(_tiles);
    // Depths are matched to tiles by index, so the shuffle has to come before this call.
    const std::vector<float> depths = CalculateTilesZPosition(_tiles);
    for (std::size_t index = 0; index < _tiles.size(); ++index)
    {
        _tiles[index]->SetPositionZ(depths[index]);
        // With an assist the last tile need not be the top one.
        _mostTopZ = std::min(_mostTopZ, depths[index]);
    }
}

std::vector<float> TripleMatchGameManager::CalculateTilesZPosition(const Pile& tileViews) const
{
    std::vector<bool> isTarget;
    for (const Tile& tile : tileViews)
        isTarget.push_back(tile->IsTarget());
    return PileRules::Depths(isTarget, _distributionToUse ? _distributionToUse->assist : 0);
}

void TripleMatchGameManager::SpecificLevelsSetup(bool isLevelTwo)
{
    // What a tutorial points at must lie on top. The pile's top follows, so that a tile a revive puts back lies above
    // these too.
    float z = _mostTopZ - PileRules::DepthStep;
    const auto putOnTop = [this](const Tile& tile, float depth) {
        tile->SetPositionZ(depth);
        _mostTopZ = std::min(_mostTopZ, depth);
    };
    if (isLevelTwo)
    {
        for (int index = 0; index < std::ssize(_tiles); ++index)
        {
            // Until the tutorial step is complete, this makes every tile of the pile unclickable,
            // the raised ones included.
            _tiles[index]->SetClickable(_wiring.level2TutorialStep->isTutorialComplete);
            if (index >= Constants::TilesPerMatch)
                continue;
            // With the old top at T and a step of d, the first tiles get T - d, T - 2d and so on,
            // each above the one before.
            putOnTop(_tiles[index], z);
            z -= PileRules::DepthStep;
        }
    }
    // By now z is one step above the last raised tile. It does not move on in this loop, so all
    // these tiles share one depth.
    for (const CollectableTutorial& tutorial : _collectableTutorials)
        putOnTop(tutorial.tile, z);
}

void TripleMatchGameManager::SpawnTilesAnimation()
{
    const Sequence spawn = Sequence::Create(this);
    std::vector<Vector2> neighbours;
    for (const Tile& tile : _tiles)
    {
        neighbours.clear();
        for (const Tile& neighbour : FindOverlapTiles(*tile, FindTilesQueryType::All))
            neighbours.push_back(neighbour->GetPosition().XY());
        // A tile that overlaps no other stays where it was placed.
        if (neighbours.empty())
            continue;
        const Vector2 push = PileRules::PushAwayFrom(tile->GetPosition().XY(), neighbours) * SpawnPush;
        const Vector3 target = ConstrainPositionToPlayArea(tile->GetPosition() + Vector3(push));
        // Every tile is inserted at time 0, so they move together and not in turn.
        spawn.Insert(
            0, tile->AnimateSequence(target, tile->GetRotation(), Random::Range(0.2f, 1.0f), _wiring.shuffleCurve));
    }
}

}
