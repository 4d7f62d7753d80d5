#pragma once

#include "challenges/weekly/weekly_challenge_reward.h"
#include "engine/ui/node.h"

#include <array>

namespace Tumbletile
{

/// One row of the weekly challenge's list of tiers, which runs upwards.
class WeeklyRewardContent final : public Component
{
public:
    enum class RewardState
    {
        Inactive,
        Highlight,
        Claimed,
    };

    struct Wiring
    {
        Ref<Ui::CanvasGroup> rewardParent;
        /// Each of these two is in the order of the states.
        std::array<Ref<SceneObject>, 3> backgrounds;
        std::array<Ref<SceneObject>, 3> numberBackgrounds;
        Ref<Ui::Label> numberText;
        /// The halves of the line to the next tier and to the one before.
        Ref<Ui::Image> lineTop;
        Ref<Ui::Image> lineBottom;
    };

    explicit WeeklyRewardContent(Wiring wiring) : _ui(std::move(wiring)) {}

    /// `number` counts from 1, and the record's tier from 0.
    void Setup(int number, const WeeklyChallengeReward& reward, int rewardsCount, int currentRewardTier) const;
    void SetState(RewardState state) const;
    void ReleaseResources() const;

private:
    Wiring _ui;
};

Ref<WeeklyRewardContent> BuildWeeklyRewardContent(Ui::Node parent);

}
