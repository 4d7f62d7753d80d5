/*
 * Builds the node tree behind the lightning effects: three pools, each given a function that makes
 * one effect. The animations are default clips and the sparks don't wait, so VFXManager only has
 * to switch a pooled object on. The clips have to fit into the time after which it takes the
 * effects back.
 */
#include "level_hud/effects/vfx_manager.h"

#include "engine/animation/animator.h"
#include "foundation/utilities/object_pooler.h"
#include "kit/kit.h"
#include "level_hud/effects/sparks.h"
#include "level_hud/popups/overlay_white_image.h"
#include "tile_match/level_data/animation_timings.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

/// Runs from its origin up beyond the top of the screen, flickers and fades.
Ref<SceneObject> BuildBolt(Ui::Node parent, float thickness, Color color)
{
    // Four segments laid end to end make 2560 units, at offsets 0, 640, 1280 and 1920 along the
    // streak.
    constexpr int Segments = 4;
    constexpr float SegmentLength = 640;

    const auto bolt = parent.Child("LightningBolt").Size(0).At(Anchor::Center);
    const auto streak = bolt.Child("Streak").Size(0).At(Anchor::Center).Rotate(86);
    for (int i = 0; i < Segments; ++i)
    {
        const auto segment = streak.Image(Sprite::Load("effects/bolt"), color).Size(SegmentLength, thickness);
        segment.At(Anchor::Left, {static_cast<float>(i) * SegmentLength, 0});
    }
    // With a life of 0.4 s, the streak is mirrored across its thickness at 0.12 s, back at 0.24 s,
    // and fades from 0.4 s to 0.6 s. A lone bolt is taken back after 1.1 s, so a life above about
    // 0.73 s would cut the fade short.
    const float life = AnimationTimings::Get()->lightningBoltDuration;
    bolt.Add<Animator>()
        ->AddClip(AnimationClip("strike")
                      .Stretch(streak, {{0, {1, 1.3f}}, {life * 0.3f, {1, -1}}, {life * 0.6f, {1, 1}}})
                      .Alpha(streak.Get<Ui::CanvasGroup>(), {{0, 1}, {life, 1}, {life * 1.5f, 0}}))
        .SetDefaultClip("strike");
    return bolt;
}

Ref<SceneObject> BuildExplosion(Ui::Node parent)
{
    const auto explosion = parent.Child("LightningExplosion").Size(0).At(Anchor::Center);
    // The clip scales and fades only the flash; the sparks are its siblings and keep their own
    // size and alpha. The flash grows to 408 units by 0.45 s and is gone at 0.5 s.
    const auto flash = explosion.Child("Flash").Size(340).At(Anchor::Center);
    flash.Icon(Sprite::Load("effects/glow"));
    flash.Icon(Sprite::Load("effects/ring")).Tint(Kit::ShadesOf(Tone::Calm).top);
    BuildSparks(explosion, {.count = 18, .reach = 220});
    explosion.Add<Animator>()
        ->AddClip(AnimationClip("burst")
                      .Scale(flash, {{0, 0.3f}, {0.45f, 1.2f, Ease::OutCubic}})
                      .Alpha(flash.Get<Ui::CanvasGroup>(), {{0, 1}, {0.2f, 1}, {0.5f, 0}}))
        .SetDefaultClip("burst");
    return explosion;
}

Ref<ObjectPooler> BuildPool(Ui::Node parent, std::string name, Template<SceneObject> effect)
{
    const auto pool = parent.Child(std::move(name));
    // A batch keeps all its strikes until the end, so five tiles need five bolts from a pool set
    // to three: `shouldExpand` has to stay on.
    return pool.Add<ObjectPooler>({
        .itemToPool = {.objectToPool = std::move(effect), .maxAmountToPool = 3, .shouldExpand = true},
        .pooledObjectsParent = pool,
    });
}

}

Ref<VFXManager> BuildVfxManager(Ui::Node canvas)
{
    const auto root = canvas.Child("VFXManager").NoTaps();
    const auto bolt = [](Ui::Node parent) { return BuildBolt(parent, 170, Color::White()); };
    const auto superBolt = [](Ui::Node parent) { return BuildBolt(parent, 260, Kit::Palette::Sunlight); };
    return root.Add<VFXManager>({
        .overlayWhiteImageTemplate = BuildOverlayWhiteImage,
        .lightningBoltPool = BuildPool(root, "Bolts", bolt),
        .superLightningBoltPool = BuildPool(root, "SuperBolts", superBolt),
        .lightningExplosionPool = BuildPool(root, "Explosions", BuildExplosion),
    });
}

}
