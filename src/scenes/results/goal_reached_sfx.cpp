/*
 * Builds the hidden goal-reached banner and plays it once per `PlayAnimation` call. The configured
 * rule decides the first-try flag, activating the root lets the letters controller pass it to the
 * animator, and the animator's transitions pick one of two clips. The banner hides itself again
 * when the clip has ended.
 */
#include "scenes/results/goal_reached_sfx.h"

#include "engine/animation/animator.h"
#include "engine/scene/waits.h"
#include "kit/kit.h"
#include "metagame/config/game_configuration.h"
#include "scenes/results/a_goal_reached_behaviour.h"
#include "scenes/results/goal_reached_letters_controller.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{
namespace
{

constexpr const char* FirstTryClip = GoalReachedLettersController::IsFirstTry;
constexpr const char* AnyTryClip = "AnyTry";

/// The duck jumps up, the words follow, and all shrinks away. The other clip's words stay out of sight.
AnimationClip Celebration(const char* name, Ui::Node stage, Ui::Node duck, Ui::Node words, Ui::Node otherWords)
{
    // The duck grows until 0.3 s and the words from 0.2 s to 0.5 s, so they overlap briefly. Both
    // banners share one spot, so the other one is held at scale zero.
    return AnimationClip(name)
        .Scale(duck, {{0, 0}, {0.3f, 1, Ease::OutBack}})
        .Rotation(duck, {{0.3f, 0}, {0.5f, 8}, {0.7f, -8}, {0.9f, 0}})
        .Scale(words, {{0, 0}, {0.2f, 0}, {0.5f, 1, Ease::OutBack}})
        .Scale(otherWords, {{0, 0}})
        .Scale(stage, {{1.1f, 1}, {1.3f, 0, Ease::InBack}})
        .At(0.01f, [] { DezAudioManager::Get()->LevelClearFirstTrySfx1(); })
        .At(0.4f, [] { DezAudioManager::Get()->LevelClearFirstTrySfx2(); });
}

}

Task<> GoalReachedSFX::PlayAnimation()
{
    // Must come before the activation below, because the controller hands the flag over in its
    // `OnEnable`.
    _goalReachedLettersController->SetIsFirstTry(GameConfiguration::Get().goalReachedBehaviour->ShouldShowFirstTry());
    Owner()->SetActive(true);
    co_await WaitUntil([this] { return !_goalReachedLettersAnimator->IsPlaying(); });
    Owner()->SetActive(false);
}

Ref<GoalReachedSFX> BuildGoalReached(Ui::Node parent)
{
    const auto root = parent.Child("GoalReached").NoTaps().Hidden();
    const auto stage = root.Child("Stage");
    Kit::Rays(stage, 1300);
    const auto duck = Kit::Icon(stage, "mascot/duck", 520).CenterAt(Ui::Anchor::Center, {0, 190});
    const auto words = [&](const Kit::Text& text) {
        return Kit::Banner(stage, text, Tone::Gold, {860, 210}).CenterAt(Ui::Anchor::Center, {0, -150});
    };
    const auto firstTry = words(Localized("goal_reached_first_try", "First try!"));
    const auto anyTry = words(Localized("goal_reached", "Well done!"));
    Kit::ConfettiBurst(root);

    const auto animator = root.Add<Animator>();
    // The two clips differ only in their name and in which banner is shown and which is
    // suppressed.
    animator->AddClip(Celebration(FirstTryClip, stage, duck, firstTry, anyTry));
    animator->AddClip(Celebration(AnyTryClip, stage, duck, anyTry, firstTry));
    const char* flag = GoalReachedLettersController::IsFirstTry;
    // The two transitions test one flag for opposite values, so exactly one of them fits.
    animator->AddTransition({.to = FirstTryClip, .flag = flag, .flagValue = true});
    animator->AddTransition({.to = AnyTryClip, .flag = flag, .flagValue = false});
    return root.Add<GoalReachedSFX>(root.Add<GoalReachedLettersController>(animator), animator);
}

}
