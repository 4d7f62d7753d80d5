/*
 * Borrows bolts and explosions from pools, shows them at tiles and hands them back after a fixed
 * time. Both public forms end in Finish, which runs the caller's callback and then returns the
 * effects. The white overlay made in OnCreate has to exist before the first strike, since both
 * forms animate it.
 */
#include "level_hud/effects/vfx_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "foundation/utilities/object_pooler.h"
#include "level_hud/effects/krl_audio.h"
#include "level_hud/effects/krl_sounds_configuration.h"
#include "level_hud/hud_canvas.h"
#include "level_hud/popups/overlay_white_image.h"
#include "runtime/random.h"
#include "tile_match/level_data/animation_timings.h"

namespace Tumbletile
{

void VFXManager::OnCreate()
{
    _overlayWhiteImage = Instantiate(_parts.overlayWhiteImageTemplate, Owner());
}

void VFXManager::ActivateLightningBolt(Ref<SceneObject> tile, Action onClimax, bool superLightningBolt)
{
    _overlayWhiteImage->AnimateOverlayWhiteImage();
    StartRoutine(Finish({StrikeTile(tile, superLightningBolt)}, std::move(onClimax)));
}

void VFXManager::ActivateLightningBolt(Tiles tiles, Action onClimax, bool superLightningBolt)
{
    StartRoutine(ActivateLightningBolts(std::move(tiles), std::move(onClimax), superLightningBolt));
}

Task<> VFXManager::ActivateLightningBolts(Tiles tiles, Action onClimax, bool superLightningBolt)
{
    _overlayWhiteImage->AnimateOverlayWhiteImage();
    // One clip is picked for the whole batch and started once, not per bolt. An empty batch is
    // silent but still reaches `onClimax`.
    const int soundIndex = Random::Range(0, KRLSoundsConfiguration::LightningBoltClips);
    if (!tiles.empty())
        KrlAudio::Get()->LightningBolt(soundIndex);

    std::vector<Strike> strikes;
    for (const auto& tile : tiles)
    {
        strikes.push_back(StrikeTile(tile, superLightningBolt));
        // The wait follows the last bolt too, so `onClimax` comes this delay plus 0.1 s after it.
        co_await Delay(AnimationTimings::Get()->delayBetweenLightningBolts);
    }
    StartRoutine(Finish(std::move(strikes), std::move(onClimax)));
}

VFXManager::Strike VFXManager::StrikeTile(const Ref<SceneObject>& tile, bool superLightningBolt) const
{
    const auto pool = superLightningBolt ? _parts.superLightningBoltPool : _parts.lightningBoltPool;
    const Strike strike{pool, pool->GetPooledSceneObject(), _parts.lightningExplosionPool->GetPooledSceneObject()};
    for (const auto& effect : {strike.bolt, strike.explosion})
    {
        // Without a live tile or a main camera the effect still plays, at the position it already
        // had.
        if (tile && Camera::Main())
            effect->SetPosition(ScreenPointOf(tile));
        effect->SetActive(true);
    }
    return strike;
}

Task<> VFXManager::Finish(std::vector<Strike> strikes, Action onClimax)
{
    constexpr double SecondsToClimax = 0.1;
    constexpr double SecondsToFade = 1;

    co_await Delay(SecondsToClimax);
    if (onClimax)
        Guarded(onClimax);
    co_await Delay(SecondsToFade);
    for (const Strike& strike : strikes)
    {
        strike.bolt->SetActive(false);
        // Bolts come from one of two pools, so each strike remembers which; explosions share one.
        strike.boltPool->MoveBackToPool(strike.bolt);
        strike.explosion->SetActive(false);
        _parts.lightningExplosionPool->MoveBackToPool(strike.explosion);
    }
}

}
