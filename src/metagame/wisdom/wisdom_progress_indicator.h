#pragma once

#include "engine/tween/tween.h"
#include "metagame/wisdom/home_progress_indicator.h"
#include "scenes/interfaces/home_animations.h"
#include "scenes/interfaces/results_appear_animation.h"

#include <optional>

namespace Tumbletile
{

/// The results screen's wisdom badge: it pops in with the old total, and then counts up to the new one.
class WisdomProgressIndicator final : public HomeProgressIndicator,
                                      public IHomeAsynchronousAnimation,
                                      public IResultsAppearAnimation
{
public:
    struct Wiring
    {
        HomeProgressIndicator::Wiring badge;

        /// The light that grows and turns behind the badge.
        Ref<SceneObject> particleEffect;
        int appearPriority = 0;
        int asynchronousPriority = 0;
        float appearAnimationDuration = 0.3f;
        float appearAnimationScaleMultiplier = 0.8f;
        Ease appearCurve = Ease::OutBack;
        float animateProgressDuration = 0.35f;
        Ease animateProgressCurve = Ease::OutBack;
        int millisecondDelayAfterAppear = 50;
    };

    explicit WisdomProgressIndicator(Wiring wiring) : HomeProgressIndicator(wiring.badge), _parts(std::move(wiring)) {}

    int AsynchronousPriority() const override { return _parts.asynchronousPriority; }
    Task<> AnimateAsynchronous() override;

    int AppearPriority() const override { return _parts.appearPriority; }
    int MillisecondsDelayAfterAppear() const override { return _parts.millisecondDelayAfterAppear; }
    void SetupBeforeResultsAppear() override;
    Task<> ResultsAppearAnimation() override;

    /// Plays both animations, from five points below the total.
    Task<> DebugAnimation();

    void OnCreate() override;

    /// A turning light would keep the screen redrawing while nobody sees it.
    void OnDisable() override { _rotateParticleTween.Pause(); }

private:
    Wiring _parts;
    Vector3 _initialScale = Vector3::One();
    Vector3 _particleEffectScale = Vector3::One();
    bool _scalesAreCaptured = false;
    Tween _rotateParticleTween;
};

}
