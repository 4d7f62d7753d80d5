/*
 * Finds the tile a touch means by casting a pattern of rays round it instead of a single one,
 * which lets a near miss still count. ChangeRaycastConfigTo prepares the ray offsets ahead of
 * time. Each pick then gathers one entry per tile hit, marks the entries whose kind waits in the
 * bottom bar, sorts them by the chosen method and returns the front one. The entry list is a
 * member that every pick clears and refills, so its contents belong to the latest touch.
 */
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "runtime/json_record.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/pile_2d/tile_view.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{
constexpr int TimesHitWeight = 1;
constexpr float IsOnBottomBarWeight = 150;
}

void RaycastLogicConfig::Fields(JsonFields& field)
{
    field("numPointsArray", numPointsArray);
    field("radiusArray", radiusArray);
    // ChangeRaycastConfigTo pairs the two lists by index, so unequal lengths are refused on
    // loading.
    if (field.IsReading() && numPointsArray.size() != radiusArray.size())
        throw JsonException("expected one radius for each ring", "radiusArray");
}

// With the weights used here, a tile of a waiting kind hit 5 times gets 150 + 5 = 155. It beats
// another tile hit 140 times, but loses to one hit 160 times.
float RayCollisionInfo::CalculateWeight(int timesHitWeight, float existsInBottomBarWeight) const
{
    return (existsInBottomBar ? existsInBottomBarWeight : 0) + static_cast<float>(timesHitWeight * numberOfTimesHit);
}

void TripleMatchRaycastLogic::Wiring::Fields(JsonFields& field)
{
    field("DefaultRaycastConfig", defaultRaycastConfig);
    field("FewRaysConfig", fewRaysConfig);
    field("VeryFewRaysConfig", veryFewRaysConfig);
}

TripleMatchRaycastLogic::TripleMatchRaycastLogic(Wiring wiring) : _configs(std::move(wiring))
{
    SetDefaultRaycastConfig();
}

void TripleMatchRaycastLogic::ChangeRaycastConfigTo(const RaycastLogicConfig& config)
{
    _rays.clear();
    for (std::size_t ring = 0; ring < config.numPointsArray.size(); ++ring)
    {
        const int points = config.numPointsArray[ring];
        for (int point = 0; point < points; ++point)
        {
            // Spreads a ring's rays evenly: 20 points lie 18 degrees apart. A ring of 0 points
            // skips the loop, so nothing is divided by 0.
            const float degrees = 360.0f * static_cast<float>(point) / static_cast<float>(points);
            _rays.push_back({Vector2::FromAngle(degrees) * config.radiusArray.at(ring), ring == 0});
        }
    }
    // A pick adds at most one entry per ray, so this room is enough. The default rings make 1 + 10
    // + 20 + 30 + 40 + 50 + 60 = 211 rays.
    _rayCollisionInfoList.reserve(_rays.size());
}

Ref<TripleMatch2D::TileView> TripleMatchRaycastLogic::GetTileFromTouch(Vector2 touchPosition)
{
    // The radius is read at each pick, so a change to it takes effect without rebuilding the rays.
    RaycastCircleAll(Camera::Main()->ScreenToWorldPoint(touchPosition).XY(), InputCircleOverlapRadius);
    if (_rayCollisionInfoList.empty())
        return {};
    AddExistsInBottomBarInfoOnRayHitInfo();
    if (_raycastCollisionMethod == RaycastCollisionMethod::NewMethod)
        SortRayCollisionListBasedOnZ();
    else
        SortRayCollisionListBasedOnWeight();
    return _rayCollisionInfoList.front().tileViewHit;
}

void TripleMatchRaycastLogic::RaycastCircleAll(Vector2 origin, float radius)
{
    const int layerMask = LayerMasks::GetLayerMask(SceneObjectLayer::InGameTile);
    _rayCollisionInfoList.clear();
    for (const Ray& ray : _rays)
    {
        // The offset is a share of the radius: a ring at 0.5 with a radius of 0.05 casts its rays
        // 0.025 world units from the touch.
        const auto collider = Physics::Pick(origin + ray.offset * radius, layerMask);
        const auto tile = collider ? collider->Owner()->Get<TripleMatch2D::TileView>() : nullptr;
        if (!tile)
            continue;
        // Rays that hit the same tile are merged into one entry. Ring 0 is cast first, so a tile
        // under the centre gets its entry from the centre ray, and centerHit is right without an
        // update on later hits.
        const auto known = std::ranges::find(_rayCollisionInfoList, tile, &RayCollisionInfo::tileViewHit);
        if (known != _rayCollisionInfoList.end())
            ++known->numberOfTimesHit;
        else
            _rayCollisionInfoList.push_back(
                {.tileViewHit = tile, .zIndex = tile->GetPosition().z, .centerHit = ray.isCenter});
    }
}

void TripleMatchRaycastLogic::AddExistsInBottomBarInfoOnRayHitInfo()
{
    // The comparison is by SharedId, not by tile, so a tile in the pile is marked when a tile with
    // the same id waits in the bar.
    for (const auto& waiting : BottomBarManager::Get()->GetCurrentTilesViews())
    {
        for (RayCollisionInfo& hit : _rayCollisionInfoList)
            hit.existsInBottomBar = hit.existsInBottomBar || hit.tileViewHit->SharedId() == waiting->SharedId();
    }
}

void TripleMatchRaycastLogic::SortRayCollisionListBasedOnZ()
{
    auto& hits = _rayCollisionInfoList;
    // The lowest z comes first, which is the tile on top. Being stable, the sort leaves tiles of
    // equal depth in the order the rays found them, inner rings first.
    std::ranges::stable_sort(hits, {}, &RayCollisionInfo::zIndex);

    // A finger right on a picture that waits in the bar means that one, even if another tile's edge is in reach.
    const int topKind = hits.front().tileViewHit->SharedId();
    // If the top tile already has the same id, there is nothing to gain from a deeper one, so such
    // tiles are passed over.
    const auto meant = std::ranges::find_if(hits, [topKind](const RayCollisionInfo& hit) {
        return hit.existsInBottomBar && hit.centerHit && hit.tileViewHit->SharedId() != topKind;
    });
    // Moves the one entry to the front and keeps the others in depth order: A, B, C with C meant
    // becomes C, A, B.
    if (meant != hits.end())
        std::rotate(hits.begin(), meant, meant + 1);
}

void TripleMatchRaycastLogic::SortRayCollisionListBasedOnWeight()
{
    // The heaviest comes first. Depth plays no part, and the order of equal weights is
    // unspecified.
    std::ranges::sort(_rayCollisionInfoList, std::greater(), [](const RayCollisionInfo& hit) {
        return hit.CalculateWeight(TimesHitWeight, IsOnBottomBarWeight);
    });
}

Ref<SceneObject> TripleMatchRaycastLogic::DrawCircle(Vector3 center, float radius, Color color) const
{
    std::vector<Vector3> points;
    // Includes both 0 and 360, so the last of the 361 points meets the first and closes the
    // circle.
    for (int degrees = 0; degrees <= 360; ++degrees)
        points.push_back(center + Vector3(Vector2::FromAngle(static_cast<float>(degrees)) * radius));

    const auto line = SceneObject::Create("DebugCircle", Owner())->Add<LineRenderer>();
    line->SetPositions(std::move(points));
    line->SetWidth(0.01f, 0.01f);
    line->SetColors(color, color);
    line->SetSortingLayer(SortingLayer::Foreground);
    return line->Owner();
}

}
