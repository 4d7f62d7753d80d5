/*
 * Makes the level chest's row grow in: the setup shrinks it to nothing, and the animation brings
 * it back to its own scale.
 */
#include "challenges/chests/level_chest_results_button.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "scenes/rewards/reward_animation_properties.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float AppearAnimationDuration = 0.25f;

}

LevelChestResultsButton::LevelChestResultsButton(Parts parts)
    : BaseChestHomeButton(std::move(parts), AnimationOrigin::LEVEL_CHEST)
{
}

void LevelChestResultsButton::SetupBeforeResultsAppear()
{
    // Read only once, as a later setup may find the row still at 0 and would take that for its
    // full size.
    if (!_initialScale)
        _initialScale = Owner()->LocalScale();
    Owner()->SetLocalScale(0);
}

Task<> LevelChestResultsButton::ResultsAppearAnimation()
{
    DezAudioManager::Get()->ResultsChestBarAppears();
    // Needs the setup first: value() throws while no scale is stored.
    co_await Tweens::Scale(Owner(), _initialScale.value(), AppearAnimationDuration).SetEase(Ease::OutBack);
}

}
