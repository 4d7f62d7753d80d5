/*
 * Builds particle bursts, each an object with two emitter children, a ring and a spray of sparks.
 * BuildBurst holds the shape they share, and the public builders differ only in name and colours.
 */
#include "tile_match/gameplay/clear_effects.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile::ClearEffects
{

namespace
{

void AddEmitter(const Ref<SceneObject>& effect, std::string name, ParticleSettings settings)
{
    const auto object = SceneObject::Create(std::move(name), effect);
    // The emitter goes on before the renderer is looked up, as nothing else here puts a renderer
    // on the new object.
    object->Add<ParticleEmitter>(std::move(settings));
    object->Get<Renderer>()->SetSortingLayer(SortingLayer::Foreground);
}

// The list must hold at least one colour: the ring takes the first, and the sparks use them all.
Ref<SceneObject> BuildBurst(const Ref<SceneObject>& parent, std::string name, const std::vector<Color>& colors)
{
    const auto effect = SceneObject::Create(std::move(name), parent);
    // Grows from 0.45, which is 0.3 of its size of 1.5, to the full 1.5 over its life, and has
    // faded out by the end.
    AddEmitter(effect, "Ring",
               {
                   .sprites = {Sprite::Load("effects/ring")},
                   .colors = {colors.front()},
                   .bursts = {{1, 0.1f}},
                   .lifetime = 0.35f,
                   .size = 1.5f,
                   .sizeOverLife = {{0, 0.3f}, {1, 1}},
                   .alphaOverLife = {{0.2f, 0.9f}, {1, 0}},
               });
    // Drag brakes the sparks after their quick start while gravity pulls them down, and they
    // shrink to 0.2 of their size.
    AddEmitter(effect, "Sparks",
               {
                   .sprites = {Sprite::Load("effects/sparkle"), Sprite::Load("effects/dot")},
                   .colors = colors,
                   .bursts = {{20, 0.1f}},
                   .radius = {0.1f, 0.25f},
                   .speed = {1.6f, 4},
                   .gravity = {0, -2},
                   .drag = 4,
                   .lifetime = {0.4f, 0.75f},
                   .size = {0.1f, 0.26f},
                   .spin = {-240, 240},
                   .sizeOverLife = {{0.4f, 1}, {1, 0.2f}},
               });
    return effect;
}

}

Ref<SceneObject> BuildGeneral(Ref<SceneObject> parent)
{
    return BuildBurst(parent, "ClearEffect", {Color::Hex(0xFFF3C0), Color::Hex(0xFFDB57), Color::Hex(0xFFA424)});
}

Ref<SceneObject> BuildLightning(Ref<SceneObject> parent)
{
    return BuildBurst(parent, "LightningEffect", {Color::Hex(0x9FE4FF), Color::White(), Color::Hex(0xFFF36B)});
}

// The order of the colours matters: the first one, green, is also the ring's.
Ref<SceneObject> BuildClock(Ref<SceneObject> parent)
{
    return BuildBurst(parent, "ClockEffect", {Color::Hex(0x8FE04A), Color::White(), Color::Hex(0x62C4FF)});
}

}
