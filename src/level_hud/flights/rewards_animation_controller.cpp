/*
 * Lays reward icons out in two rows, lets them appear together and sends them off one after
 * another to a registered destination. TravelRewardsToDestination places the rows and creates the
 * icons; Animate times their entrances, flights and landing effect. The rows belong to the target,
 * and their layout is on only while icons are placed and appear. In reverse the rows are moved for
 * the duration and put back at the end.
 */
#include "level_hud/flights/rewards_animation_controller.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "level_hud/effects/sparks.h"
#include "level_hud/flights/reward_animation_component.h"
#include "level_hud/flights/rewards_target_animation.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// Sounds and landing effects go up to this many icons.
constexpr int Variants = 3;

/// Up to four icons share the lower row; of more, it takes three.
int LowerRowSize(int iconCount)
{
    // Five icons stand as three below and two above.
    return iconCount <= 4 ? iconCount : 3;
}

Task<> DelayMilliseconds(int milliseconds)
{
    // Dividing by 1000.0 keeps the fraction: 50 becomes 0.05, where a whole-number division would
    // give 0.
    return DelayRealtime(milliseconds / 1000.0);
}

}

void RewardsAnimationController::AddAnimationTarget(Ref<SceneObject> destination,
                                                    Ref<RewardsTargetAnimation> targetAnimation)
{
    _animationReferences.Add(std::move(destination), std::move(targetAnimation));
}

Task<> RewardsAnimationController::TravelRewardsToDestination(Ref<SceneObject> destination, RewardList rewards,
                                                              bool fadeOutRewards, bool reverseDestination)
{
    if (!_animationReferences.contains(destination))
    {
        Debug::LogError("Target animation not found for " + Owner()->Name());
        co_return;
    }
    const auto target = _animationReferences.at(destination);
    const auto below = target->StartPositionBelow();
    const auto above = target->StartPositionAbove();
    Vector3 end = destination->Position();
    if (reverseDestination)
    {
        // Read before the rows move, as the next lines place the upper row elsewhere.
        end = above->Owner()->Position();
        below->Owner()->SetPosition(destination->Position());
        above->Owner()->SetPosition(destination->Position() + Vector3(0, above->WorldRect().height, 0));
    }

    target->SetLayoutEnabled(true);
    Icons icons;
    for (const BaseReward& reward : rewards)
    {
        const bool isBelow = std::ssize(icons) < LowerRowSize(static_cast<int>(rewards.size()));
        const Ui::Node icon = CreateRewardView(isBelow ? below : above, reward);
        icons.push_back(icon.Size(RewardsTargetAnimation::IconSize).Add<RewardAnimationComponent>());
    }
    // The layout is settled before the entrances start, so no icon jumps into place while it
    // appears.
    Ui::Layout::Flush();
    co_await Animate(std::move(icons), end, target, fadeOutRewards, reverseDestination);
}

Task<> RewardsAnimationController::Animate(Icons icons, Vector3 destination, Ref<RewardsTargetAnimation> target,
                                           bool fadeOutRewards, bool reverseDestination)
{
    DezAudioManager::Get()->ItemsAppearAbovePlayButton();
    std::vector<Task<>> entrances;
    for (const auto& icon : icons)
        entrances.push_back(icon->Appear(_parts.appearTimings, _parts.appearParticles));
    co_await WhenAll(std::move(entrances));
    // From here the flights set the positions; an active layout could pull the icons back or close
    // the gaps as they leave.
    target->SetLayoutEnabled(false);

    const int count = static_cast<int>(icons.size());
    // One, two, and three or more icons pick entries 0, 1 and 2, so the list needs three. With no
    // icons nothing is picked, which also keeps the index from becoming -1.
    const auto landing = count > 0 ? _parts.finalParticles.at(std::min(count, Variants) - 1) : nullptr;
    const std::function<void()> startLanding = [landing, destination] {
        landing->Owner()->SetPosition(destination);
        landing->Play();
    };
    std::vector<Task<>> flights;
    for (int i = 0; i < count; ++i)
    {
        // Sound indexes stop at 2: five icons get 0, 1, 2, 2 and 2. Only the first icon starts the
        // landing effect.
        flights.push_back(icons[i]->Move({
            .moveUpProperties = _parts.moveUpTimings,
            .moveDownProperties = _parts.moveDownTimings,
            .moveUpValue = _parts.moveUpValue,
            .destination = destination,
            .indexForAudioToPlay = std::min(i, Variants - 1),
            .onCloseToEnd = i == 0 ? startLanding : nullptr,
            .fadeOut = fadeOutRewards,
            .reverseDestination = reverseDestination,
        }));
        // With five icons at the default times, the wait after the third is 100 ms and after the
        // others 50 ms, so they start at 0, 50, 100, 200 and 250 ms.
        const bool upperRowFollows = i + 1 == LowerRowSize(count) && i + 1 < count;
        co_await DelayMilliseconds(_parts.timeBetweenItems + (upperRowFollows ? _parts.timeBetweenRows : 0));
    }
    co_await WhenAll(std::move(flights));
    co_await DelayMilliseconds(_parts.timeBetweenItems);

    if (landing)
        landing->Stop();
    // The icons hang under the rows, so these may move back only when all flights are over.
    if (reverseDestination)
        target->ResetPosition();
}

void RewardsAnimationController::TestRewardsOnHome()
{
    // A destination may be gone or hidden; the first live, active one is taken, and if there is
    // none nothing happens.
    const auto isShowing = [](const auto& entry) { return entry.first && entry.first->ActiveInHierarchy(); };
    if (const auto shown = std::ranges::find_if(_animationReferences, isShowing); shown != _animationReferences.end())
        StartRoutine(TravelRewardsToDestination(shown->first, _parts.debugRewards, false, false));
}

Ref<RewardsAnimationController> BuildRewardsAnimationController(Ui::Node canvas)
{
    const auto root = canvas.Child("RewardsAnimationController").NoTaps();
    // These wait for Play and are used again for later landings, while the appear sparks are built
    // anew for each icon.
    const auto landing = [&](int count, float reach) { return BuildSparks(root, {count, reach, true}); };
    return root.Add<RewardsAnimationController>({
        .appearTimings = {0.45f, Ease::OutBack},
        .appearParticles = [](Ui::Node icon) { return BuildSparks(icon).Object(); },
        .moveUpTimings = {0.3f, Ease::OutQuad},
        .moveDownTimings = {0.35f, Ease::InCubic},
        .finalParticles = {landing(16, 200), landing(26, 280), landing(40, 380)},
        .debugRewards = {BaseReward::Counted(ConstantsDEZ::POWERUP1_KEY, 1),
                         BaseReward::Counted(ConstantsDEZ::FREEZE_KEY, 2),
                         BaseReward::Unlimited(ConstantsDEZ::BOOSTER1_KEY, 15)},
    });
}

}
