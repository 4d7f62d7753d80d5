/*
 * Animates the results badge in stages: the setup hides it, the appearance pops it in below full
 * size, and the count brings it to full size while the number climbs and the light spreads. The
 * setup has to run first, because it captures the scales that the other stages aim for. The count
 * runs from the badge's last number to the controller's total.
 */
#include "metagame/wisdom/wisdom_progress_indicator.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "metagame/wisdom/wisdom_controller.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

void WisdomProgressIndicator::OnCreate()
{
    _rotateParticleTween = Tweens::LocalRotate(_parts.particleEffect, -360, 20)
                               .SetRelative()
                               .SetEase(Ease::Linear)
                               .SetLoops(Endless, LoopType::Incremental)
                               .SetAutoKill(false);
}

void WisdomProgressIndicator::SetupBeforeResultsAppear()
{
    // Captured once only: the lines below set both scales to zero, and a second setup would take
    // that zero for the full size.
    if (!std::exchange(_scalesAreCaptured, true))
    {
        _initialScale = Owner()->LocalScale();
        _particleEffectScale = _parts.particleEffect->LocalScale();
    }
    _parts.particleEffect->SetLocalScale(0);
    Owner()->SetLocalScale(0);
    _rotateParticleTween.Pause();
}

Task<> WisdomProgressIndicator::ResultsAppearAnimation()
{
    DezAudioManager::Get()->ResultsWisdomCounterAppears();
    // The default multiplier stops the badge at 0.8 of its full size, which leaves the count some
    // growth to show.
    const Vector3 scale = _initialScale * _parts.appearAnimationScaleMultiplier;
    co_await Tweens::Scale(Owner(), scale, _parts.appearAnimationDuration).SetEase(_parts.appearCurve);
}

Task<> WisdomProgressIndicator::AnimateAsynchronous()
{
    const float duration = _parts.animateProgressDuration;
    const int total = WisdomController::Instance().WisdomPoints();
    const Tween count = Tweens::Value(this, Progress(), total, duration, [this](int shown) { SetProgress(shown); });
    const Tween shine = Tweens::Scale(_parts.particleEffect, _particleEffectScale, duration).OnStart([this] {
        DezAudioManager::Get()->ResultsWisdomCounterIncrease();
        _rotateParticleTween.Play();
    });
    co_await Sequence::Create(this)
        .Append(count.SetEase(Ease::Linear))
        .Join(shine.SetEase(Ease::OutQuint))
        .Join(Tweens::Scale(Owner(), _initialScale, duration).SetEase(_parts.animateProgressCurve));
}

Task<> WisdomProgressIndicator::DebugAnimation()
{
    SetupBeforeResultsAppear();
    SetProgress(Progress() - 5);
    co_await Delay(1);
    co_await ResultsAppearAnimation();
    co_await Delay(2);
    co_await AnimateAsynchronous();
}

}
