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
constexpr int ShineSteps = 8;
constexpr float SettleSeconds = 1;

}

void FortuneWheelWofPointerAnimation::StartShiningAnimation()
{
    StopShiningAnimation();
    // The glint crosses the pointer in a few steps, so that a wheel at rest costs a few small paintings every few
    // seconds and not a frame of the whole window each sixtieth of a second. The steps are cues of the sequence, whose
    // times the game knows, so that it rests between them as it does between the lights' steps; after the last it
    // waits at its start again.
    const auto place = [shine = _ui.wofShineTransform, glow = _ui.wofCircleTransform,
                        shineFrom = _ui.wofStartTransform->Position(), shineTo = _ui.wofEndTransform->Position().y,
                        glowFrom = _ui.wofCircleStartTransform->Position(),
                        glowTo = _ui.wofCircleEndTransform->Position().y](float step) {
        shine->SetPosition({shineFrom.x, shineFrom.y + (shineTo - shineFrom.y) * step, shineFrom.z});
        glow->SetPosition({glowFrom.x, glowFrom.y + (glowTo - glowFrom.y) * step, glowFrom.z});
    };
    _shineSequence = Sequence::Create(this).AppendInterval(_ui.shineInterval);
    for (int index = 1; index <= ShineSteps; ++index)
    {
        const float step = index < ShineSteps ? static_cast<float>(index) / static_cast<float>(ShineSteps) : 0.0f;
        const float time = _ui.shineInterval + _ui.shineDuration * static_cast<float>(index) / ShineSteps;
        _shineSequence.InsertCallback(time, [place, step] { place(step); });
    }
    _shineSequence.SetLoops(Endless);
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
