#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "challenges/weekly/weekly_challenge_reward.h"
#include "engine/tween/tween.h"
#include "scenes/rewards/reward_particles.h"

namespace Tumbletile
{

class RewardView;

/// Presents the reward of a weekly tier, and then sends the next tier's to the banner. The view hub owns it.
class WeeklyRewardAnimationCanvas final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> inputButton;
        Ref<SceneObject> userInputText;
        /// All that shows. It is inactive between two rewards.
        Ref<Ui::CanvasGroup> parentCanvasGroup;
        Ref<Ui::Image> background;
        /// The centre: the target, with its light and its title.
        Ref<Ui::CanvasGroup> targetCanvasGroup;
        RewardParticles particles;
        Ref<SceneObject> target;
    };

    static constexpr float TargetMoveUpOffset = 50;

    explicit WeeklyRewardAnimationCanvas(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Takes the view from the banner and disposes of it. `nextReward` is whether the challenge is completed, and the
    /// reward of its next tier. Gives that tier's view, in the first one's place under `parentObject`, or none.
    Task<Ref<RewardView>> ShowAnimation(Ref<RewardView> rewardView, Ref<SceneObject> parentObject,
                                        std::pair<bool, WeeklyChallengeReward> nextReward);

    void OnCreate() override;

private:
    void StopAll() const;
    void ToggleUserInput(bool state) const;
    void OnUserInput();

    Task<> Appear(Ref<SceneObject> view);
    Task<> Claim(Ref<SceneObject> view);
    Task<> BringNext(Ref<SceneObject> view, Ref<SceneObject> parentObject, Vector3 place);

    Wiring _ui;
    bool _canMoveToNextAnimation = false;
    AdVisibilityBan _weeklyRewardBan{"Weekly Reward Animation"};
};

Ref<WeeklyRewardAnimationCanvas> BuildWeeklyRewardAnimationCanvas(Ui::Node parent);

}
