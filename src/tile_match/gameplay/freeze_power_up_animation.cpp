/*
 * Fades the frost in and out as the timer freezes and thaws, and switches the snow and the sounds
 * with it. OnTimerStateChanged acts only on a change of state, while HideAtOnce skips both the
 * fade and the closing sound. Both go through EnableAnimation, which alone changes _isEnabled
 * after construction.
 */
#include "tile_match/gameplay/freeze_power_up_animation.h"

#include "engine/particles/particle_emitter.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "kit/kit.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

/// Flakes that drift down from the top edge.
Ui::Node Snowfall(Ui::Node parent, std::string_view art, float rate, ParticleSettings::Range size,
                  ParticleSettings::Range speed)
{
    const auto flakes = parent.Child("Snowfall").Size(0).At(Ui::Anchor::Top, {0, 40});
    // The directions spread 15 degrees to either side of 270, which is straight down.
    flakes.Add<ParticleEmitter>({
        .sprites = {Sprite::Load(art)},
        .colors = {Color::Hex(0xFFFFFF), Color::Hex(0xCFF2FF)},
        .rate = rate,
        .loop = true,
        .area = {1440, 0},
        .direction = {255, 285},
        .speed = speed,
        .lifetime = {2.5f, 4},
        .size = size,
        .spin = {-90, 90},
    });
    return flakes.Hidden();
}

}

void FreezePowerUpAnimation::OnTimerStateChanged(float, bool frozen, float, int)
{
    // A report that repeats the current state ends here; otherwise it would play the sounds and
    // start the fade again.
    if (frozen == _isEnabled)
        return;
    const auto audio = DezAudioManager::Get();
    if (frozen)
    {
        audio->FreezeStarted();
        audio->PlayFreezeLoop();
    }
    else
    {
        audio->StopFreezeLoop();
        audio->FreezeEnded();
    }
    EnableAnimation(frozen, false);
}

void FreezePowerUpAnimation::HideAtOnce()
{
    // The loop runs only while the overlay is enabled, so there is nothing to stop otherwise.
    if (_isEnabled)
        DezAudioManager::Get()->StopFreezeLoop();
    EnableAnimation(false, true);
}

void FreezePowerUpAnimation::EnableAnimation(bool enable, bool instant)
{
    _isEnabled = enable;
    _parts.fallingParticles->SetActive(enable);
    _parts.fallingParticles2->SetActive(enable);

    const float alpha = enable ? 1 : 0;
    // Reads _isEnabled when it runs, so the canvas follows the state at the end of the fade.
    const auto settle = [this] { _parts.parentCanvas->SetEnabled(_isEnabled); };
    // An older fade must stop first, or it would go on changing the same alpha.
    Tweens::Kill(_parts.parentCanvasGroup);
    if (instant)
    {
        _parts.parentCanvasGroup->SetAlpha(alpha);
        settle();
        return;
    }
    // Needed for fading out too: the canvas must stay on until the fade ends, and settle then
    // turns it off.
    _parts.parentCanvas->SetEnabled(true);
    Tweens::Fade(_parts.parentCanvasGroup, alpha, _parts.freezePowerUpFadeInDuration).SetOwner(this).OnComplete(settle);
}

Ref<FreezePowerUpAnimation> BuildFreezeOverlay()
{
    // Over the pile and under the HUD, whose frozen timer must stay readable.
    const auto canvas = Kit::Canvas("FreezeOverlay", Kit::Layer::Hud, {}, -10).NoTaps();
    canvas.Image(Sprite::Load("effects/frost")).Named("Frost");
    const auto overlay = canvas.Add<FreezePowerUpAnimation>({
        .parentCanvas = canvas,
        .parentCanvasGroup = canvas,
        .fallingParticles = Snowfall(canvas, "effects/sparkle", 9, {34, 64}, {260, 480}),
        .fallingParticles2 = Snowfall(canvas, "effects/dot", 22, {10, 22}, {320, 620}),
    });
    // _isEnabled is still false here, so this touches no sound and only sets the alpha to 0 and
    // turns the canvas and the snow off.
    overlay->SetupEvents();
    return overlay;
}

}
