/*
 * Works out which tiles of the pile can be recognised and tapped, by probing points on each
 * picture. Enough points must hit the tile's own collider through physics; then one of them must
 * also reach the tile through the game's touch logic, with no UI in the way. The bar is read
 * straight from its manager.
 */
#include "drive/pile_sight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/raycast.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

namespace Tumbletile::PileSight
{

namespace
{

/// Over a tile's picture, in the units of its sprite, the middle first.
constexpr Vector2 PicturePoints[] = {
    {0, 0},       {0.45f, 0},    {-0.45f, 0},   {0, 0.45f},     {0, -0.45f},
    {0.4f, 0.4f}, {-0.4f, 0.4f}, {0.4f, -0.4f}, {-0.4f, -0.4f},
};
// Of the nine points, three pass and give an exposure of 0.33; two do not.
constexpr std::size_t PointsToRecognise = 3;

std::vector<Vector3> UncoveredPoints(const TripleMatch2D::TileView& tile)
{
    const int layerMask = LayerMasks::GetLayerMask(SceneObjectLayer::InGameTile);
    std::vector<Vector3> points;
    for (const Vector2 local : PicturePoints)
    {
        const Vector3 point = tile.Owner()->TransformPoint(local);
        // Pick names one collider at the point, so a tile lying over this one takes the point from
        // it.
        if (Physics::Pick(point.XY(), layerMask) == tile.GetPolygonCollider())
            points.push_back(point);
    }
    return points;
}

std::optional<SeenTile> Look(const Ref<TripleMatch2D::TileView>& tile)
{
    const std::vector<Vector3> points = UncoveredPoints(*tile);
    if (points.size() < PointsToRecognise)
        return std::nullopt;
    // The points keep the order of PicturePoints, so the middle is tried first if it is uncovered.
    for (const Vector3 point : points)
    {
        const Vector2 onScreen = Camera::Main()->WorldToScreenPoint(point).XY();
        if (TripleMatchRaycastLogic::Instance()->GetTileFromTouch(onScreen) != tile || Ui::Raycast(onScreen))
            continue;
        return SeenTile{
            .kind = tile->SharedId(),
            .isGoal = tile->IsTarget(),
            .isCollectable = tile->IsCollectable(),
            .exposure = static_cast<float>(points.size()) / std::size(PicturePoints),
            .tapPoint = onScreen,
        };
    }
    return std::nullopt;
}

}

std::vector<SeenTile> UncoveredTiles()
{
    std::vector<SeenTile> seen;
    for (const auto& tile : TripleMatchGameManager::Instance()->Tiles())
    {
        if (!tile->IsTileEligibleForMovement())
            continue;
        if (const auto look = Look(tile))
            seen.push_back(*look);
    }
    return seen;
}

std::vector<int> KindsInBar()
{
    std::vector<int> kinds;
    for (const auto& tile : BottomBarManager::Get()->GetCurrentTilesViews())
    {
        // The manager's list can still hold tiles marked for removal; counting them would make the
        // bar look too full.
        if (!tile->GetToBeRemoved())
            kinds.push_back(tile->SharedId());
    }
    return kinds;
}

}
