#pragma once

#include "engine/scene/component.h"
#include "ui_toolkit/audio/game_audio_clip.h"

#include <memory>

namespace Tumbletile
{

class Animator;
class LevelRuntimeData;

namespace Ui
{
class Canvas;
class RectTransform;
}

/// The duck that looks in from the side and quacks at a three-star win, once the first levels are over.
class MatchDuckAnimation : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Canvas> canvas;
        /// Rests off the screen's left edge.
        Ref<Ui::RectTransform> duckParent;
        Ref<Animator> duck;
        GameAudioClip quackSound;
    };

    explicit MatchDuckAnimation(Wiring wiring) : _wiring(std::move(wiring)) {}

    void ShouldShowDuckAnimation(const std::shared_ptr<LevelRuntimeData>& data);
    void OnShow();

    void OnCreate() override;
    void OnStart() override;

private:
    Wiring _wiring;
    float _restingX = 0;
    float _duckAnimationTime = 0;
    bool _shouldShowDuckAnimation = false;
};

/// On a canvas of its own. It shows when the stars do.
Ref<MatchDuckAnimation> BuildMatchDuck();

}
