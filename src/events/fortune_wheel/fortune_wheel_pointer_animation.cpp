#include "events/fortune_wheel/fortune_wheel_pointer_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

constexpr float TickAngle = -10;
constexpr float SettleSeconds = 1;

}

void FortuneWheelWofPointerAnimation::StartShiningAnimation()
{
    StopShiningAnimation();
    const auto shine = _ui.wofShineTransform;
    const auto glow = _ui.wofCircleTransform;
    _shineSequence =
        Sequence::Create(this)
            .AppendInterval(_ui.shineInterval)
            .Append(Tweens::MoveY(shine, _ui.wofEndTransform->Position().y, _ui.shineDuration).SetEase(Ease::Linear))
            .Join(Tweens::MoveY(glow, _ui.wofCircleEndTransform->Position().y, _ui.shineDuration).SetEase(Ease::Linear))
            .SetLoops(Endless);
}

void FortuneWheelWofPointerAnimation::StopShiningAnimation()
{
    _shineSequence.Kill();
    _ui.wofShineTransform->SetPosition(_ui.wofStartTransform->Position());
    _ui.wofCircleTransform->SetPosition(_ui.wofCircleStartTransform->Position());
}

void FortuneWheelWofPointerAnimation::SpinAnimation(float spinDuration)
{
    const int loops = std::isfinite(spinDuration) ? static_cast<int>(spinDuration) * 10 : 0;
    // The last loop counts as ticked already, so that the pointer comes to rest in silence.
    _lastTickedLoop = loops;
    // The pointer swings to the tick angle and back once for every two loops; the curve spaces the loops out as the
    // wheel slows down.
    const auto swing = [this](float phase) {
        const int loop = static_cast<int>(phase);
        const float within = phase - static_cast<float>(loop);
        _ui.wofPointer->SetLocalEulerAngles({0, 0, TickAngle * (loop % 2 == 0 ? within : 1 - within)});
        if (loop % 2 == 0 && loop != _lastTickedLoop)
        {
            _lastTickedLoop = loop;
            DezAudioManager::Get()->WheelOfFortuneSpin();
        }
    };
    Tweens::Value(this, 0.0f, static_cast<float>(loops), static_cast<float>(loops) * YoyoDuration, swing)
        .SetEase(_ui.wofPointerCurve)
        .OnComplete([this] {
            _lastTickedLoop = -1;
            TweenWofToDefaultRotation();
        });
}

void FortuneWheelWofPointerAnimation::TweenWofToDefaultRotation()
{
    Tweens::LocalRotate(_ui.wofPointer, 0, SettleSeconds).OnComplete([this] {
        _ui.wofPointer->SetLocalEulerAngles({0, 0, 0});
    });
}

}
