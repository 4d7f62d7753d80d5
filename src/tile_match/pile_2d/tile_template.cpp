/*
 * Assembles the scene objects of one pile tile, and supplies the collider outlines and the token
 * picture for it. BuildTileView hangs an outline and a twinkle under a new root and hands every
 * part to the TileView as its wiring. Both children start switched off; the view turns them on
 * when needed. The point lists are computed anew on each call, while token sprites are composed
 * once per picture and then shared.
 */
#include "tile_match/pile_2d/tile_template.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "metagame/collectables/collectable.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "tile_match/pile_2d/tile_view.h"

#include <map>

namespace Tumbletile::TripleMatch2D
{

namespace
{

/// Within half a step of the pile's depth, so that a tile's parts stay together.
constexpr float PartDepth = 0.005f;

// Drawn 1.15 times as large as the tile and slightly behind it, so that only a rim shows. The
// renderer gets its sprite in TileView::Initialise.
Ref<SpriteRenderer> BuildOutline(const Ref<SceneObject>& tile)
{
    const auto object = SceneObject::Create("Outline", tile);
    object->SetLocalPosition({0, 0, PartDepth});
    object->SetLocalScale(1.15f);
    const auto renderer = object->Add<SpriteRenderer>();
    renderer->SetColor(Color::Hex(0x9CFF3C));
    renderer->SetEnabled(false);
    return renderer;
}

Ref<SceneObject> BuildTwinkle(const Ref<SceneObject>& tile)
{
    const auto object = SceneObject::Create("Twinkle", tile);
    object->SetActive(false);
    // A smaller z is nearer the viewer, so the sparkles lie in front of the tile.
    object->SetLocalPosition({0, 0, -PartDepth});
    object->Add<ParticleEmitter>({
        .sprites = {Sprite::Load("effects/sparkle")},
        .rate = 3,
        // Not for ever, or a level that nobody touches would never stop being drawn.
        .duration = 8,
        .radius = {0.5f, 0.9f},
        .lifetime = 0.8f,
        .size = {0.5f, 0.8f},
        .spin = {-90, 90},
        .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
    });
    return object;
}

}

Ref<TileView> BuildTileView(Ref<SceneObject> parent)
{
    const auto root = SceneObject::Create("Tile", parent);
    return root->Add<TileView>({
        .spriteRenderer = root->Add<SpriteRenderer>(),
        .outlineSpriteRenderer = BuildOutline(root),
        .polygonCollider = root->Add<PolygonCollider>(),
        .genericCollectableEffect = BuildTwinkle(root),
        .genericCollectables = CollectablesManager::CollectablesDatabase()->streakCollectables,
    });
}

// Three points round off each corner, 12 in all, running anticlockwise. The first corner goes from
// (0.9, 0.56) to (0.52, 0.94), so the outline spans 0.9 either way in x and 0.94 in y.
std::vector<Vector2> TileOutline()
{
    constexpr float CornerRadius = 0.38f;
    constexpr Vector2 CornerCenter = {0.9f - CornerRadius, 0.94f - CornerRadius};
    constexpr Vector2 Quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    std::vector<Vector2> points;
    float start = 0;
    for (const Vector2 quadrant : Quadrants)
    {
        for (const float turn : {0.0f, 45.0f, 90.0f})
            points.push_back(CornerCenter * quadrant + Vector2::FromAngle(start + turn) * CornerRadius);
        start += 90;
    }
    return points;
}

Sprite TokenSprite(const Sprite& icon)
{
    // A composed sprite keeps its layers alive, so the key stays valid.
    static std::map<const Picture*, Sprite> tokens;
    // A first request inserts an empty sprite here, and the reference lets the composed one be
    // stored straight into the map.
    Sprite& token = tokens[icon.GetPicture().get()];
    if (!token)
        token = Sprite::Compose({256, 256}, {{Sprite::Load("token")}, {icon, {68, 72, 120, 120}}});
    return token;
}

// Twelve points on a circle of radius 0.96. The loop ends at 330 degrees, so the first point is
// not repeated.
std::vector<Vector2> TokenOutline()
{
    std::vector<Vector2> points;
    for (float degrees = 0; degrees < 360; degrees += 30)
        points.push_back(Vector2::FromAngle(degrees) * 0.96f);
    return points;
}

}
