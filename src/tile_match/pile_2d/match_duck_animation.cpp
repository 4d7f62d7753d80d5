/*
 * Builds a duck on its own canvas and plays its short visit when the stars screen shows after a
 * good enough win. The level-won event comes first and only stores whether the duck is due; the
 * stars event then calls OnShow, which acts on that flag. OnStart must have run before OnShow,
 * since it records the resting place and the clip length that time the exit. Between visits the
 * canvas is disabled.
 */
#include "tile_match/pile_2d/match_duck_animation.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/events/meta_game_events.h"
#include "metagame/level/level_runtime_data.h"
#include "ui_toolkit/audio/audio_manager_base.h"

namespace Tumbletile
{

namespace
{

constexpr const char* QuackAnimation = "fast_quack_delay";
constexpr int LastLevelWithoutDuck = 6;
constexpr int PerfectStars = 3;
constexpr float SlideDuration = 0.1f;
constexpr float DuckSize = 440;

/// Two quacks with flapping wings, then a happy squint.
AnimationClip Quack(const Kit::MascotParts& duck)
{
    // Both wings share these times and get opposite signs, so they mirror each other. The last
    // beat is weaker: 55 degrees becomes 44.
    const auto flap = [](float degrees) -> Keyframes<float> {
        return {{0, 0},           {0.15f, degrees},      {0.3f, 0}, {0.45f, degrees}, {0.6f, 0},
                {0.85f, degrees}, {1.4f, degrees * 0.8f}};
    };
    // The eyes are swapped at 0.75 seconds on both tracks; moving only one would show both pairs
    // or neither for a while.
    return AnimationClip(QuackAnimation)
        .Rotation(duck, {{0, -24}, {0.25f, -8, Ease::OutBack}, {1.4f, -12}})
        .Offset(duck.lowerBeak, {{0, {0, 0}}, {0.1f, {0, -16}}, {0.22f, {0, 0}}, {0.34f, {0, -16}}, {0.5f, {0, 0}}})
        .Rotation(duck.head, {{0, 0}, {0.1f, 7}, {0.22f, 0}, {0.34f, 7}, {0.6f, 0}, {0.9f, -8}})
        .Stretch(duck.body,
                 {{0, {1, 1}}, {0.1f, {0.96f, 1.05f}}, {0.22f, {1, 1}}, {0.34f, {0.96f, 1.05f}}, {0.5f, {1, 1}}})
        .Rotation(duck.leftWing, flap(-55))
        .Rotation(duck.rightWing, flap(55))
        .Active(duck.eyes, {{0, true}, {0.75f, false}})
        .Active(duck.closedEyes, {{0, false}, {0.75f, true}});
}

}

void MatchDuckAnimation::OnCreate()
{
    DuriRadiDurozavEventsManager::Get()->OnLevelWonRuntimeDataEvent.Add(this,
                                                                        &MatchDuckAnimation::ShouldShowDuckAnimation);
}

void MatchDuckAnimation::OnStart()
{
    _wiring.canvas->SetEnabled(false);
    // Read before any slide has moved the parent, because OnShow sends it back to this x.
    _restingX = _wiring.duckParent->AnchoredPosition().x;
    _duckAnimationTime = _wiring.duck->DurationOf(QuackAnimation);
    _wiring.duck->Stop();
}

void MatchDuckAnimation::ShouldShowDuckAnimation(const std::shared_ptr<LevelRuntimeData>& data)
{
    // Both conditions must hold: level 7 with 3 stars brings the duck, while level 6 with 3 stars
    // or level 7 with 2 doesn't. The answer stands until the next win replaces it.
    _shouldShowDuckAnimation = data->globalLevelIndex > LastLevelWithoutDuck && data->stars == PerfectStars;
}

void MatchDuckAnimation::OnShow()
{
    if (!_shouldShowDuckAnimation)
        return;
    // The canvas has to be on before the slide, or the duck would move unseen.
    _wiring.canvas->SetEnabled(true);
    _wiring.duck->Play(QuackAnimation, 1).Forget();
    AudioManagerBase::Get()->PlaySound(_wiring.quackSound);
    // The parent is 220 wide, so half its width puts its centre 110 from the left edge. The duck,
    // 440 wide and centred in it, then reaches from -110 to 330. The slide back begins when the
    // clip's time is up, counted from the start of the sequence and not from the end of the slide
    // in. The canvas goes off only after that slide, so the duck is seen leaving.
    Sequence::Create(this)
        .Append(Tweens::AnchoredMoveX(_wiring.duckParent, _wiring.duckParent->Width() / 2, SlideDuration))
        .Insert(_duckAnimationTime, Tweens::AnchoredMoveX(_wiring.duckParent, _restingX, SlideDuration))
        .InsertCallback(_duckAnimationTime, [this] { _wiring.duck->Stop(); })
        .OnComplete([this] { _wiring.canvas->SetEnabled(false); });
}

Ref<MatchDuckAnimation> BuildMatchDuck()
{
    const auto canvas = Kit::Canvas("MatchDuck", Kit::Layer::Effects).NoTaps();
    // Narrower than the duck, which therefore stays partly behind the edge.
    const auto parent =
        canvas.Child("DuckParent").Size(DuckSize / 2, DuckSize).CenterAt(Ui::Anchor::Left, {-DuckSize, -260});
    const auto duck = Kit::Mascot(parent, DuckSize);
    duck.At(Ui::Anchor::Center);
    const auto animator = duck.Add<Animator>();
    // The clip must be there before the component starts, because OnStart asks the animator for
    // its duration by name.
    animator->AddClip(Quack(duck));

    const auto animation = canvas.Add<MatchDuckAnimation>({
        .canvas = canvas,
        .duckParent = parent,
        .duck = animator,
        .quackSound = {.audioToPlay = AudioClip::Load("duck_quack")},
    });
    Listen(canvas.Object(), MetaGameEvents::Get().onStarsScreenShowEvent, animation, &MatchDuckAnimation::OnShow);
    return animation;
}

}
