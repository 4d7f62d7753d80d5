#pragma once

#include "challenges/core/stored_challenge_data_manager.h"

namespace Tumbletile
{

class WeeklyChallengesProperties;

/// What is stored of the weekly challenge.
struct WeeklyChallengeData : ChallengeData
{
    /// The week whose theme shows.
    int currentWeeklyChallengeIndex = 0;
    /// The tier being filled, which is also the number of tiers granted.
    int currentWeeklyChallengeRewardTier = 0;
    int currentWeeklyChallengeCollectables = 0;
    /// The week that the progress belongs to.
    int PreSavedWeekIndex = 0;
    /// A banner has played the completion of the last tier.
    bool AnimationFullCompleted = false;

    /// A week that no year has is reported and held, so that the week's progress is kept.
    void Fields(JsonFields& field);
    void HoldToRange(RangeCheck& range);
};

/// Keeps the weekly challenge's record, and grants its tiers.
class WeeklyChallengeDataManager final : public StoredChallengeDataManager<WeeklyChallengeData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "weekly-challenge-data";

    /// Empty while no loaded scene has one.
    static Ref<WeeklyChallengeDataManager> Get();

    explicit WeeklyChallengeDataManager(Ref<WeeklyChallengesProperties> properties);

    int GetActiveWeekIndex() const { return _record.currentWeeklyChallengeIndex; }
    int GetCurrentChallengeRewardTier() const { return _record.currentWeeklyChallengeRewardTier; }
    int GetCurrentChallengeCollectables() const { return _record.currentWeeklyChallengeCollectables; }
    int GetPreSavedWeekIndex() const { return _record.PreSavedWeekIndex; }
    bool GetAnimationFullyCompleted() const { return _record.AnimationFullCompleted; }

    /// These four are stored with the next save.
    void SetCurrentChallengeRewardTier(int tier) { _record.currentWeeklyChallengeRewardTier = tier; }
    void SetCurrentChallengeCollectables(int tokens) { _record.currentWeeklyChallengeCollectables = tokens; }
    void SetPreSavedWeekIndex(int week) { _record.PreSavedWeekIndex = week; }
    void SetAnimationFullyCompleted(bool completed) { _record.AnimationFullCompleted = completed; }

    void SetWeeklyIndex(int weekIndex);

    /// Adds the tokens tier by tier, and grants each tier that they fill. What is left after the last is dropped.
    void OnCollectWeeklyChallengeCollectable(int amount, const std::function<void()>& onCompleteChallenge);

protected:
    /// The tier runs up to the last (past it once the week is complete), and the tokens stay short of what the tier
    /// asks for, since reaching it grants the tier; tokens found past that pay nothing.
    void HoldToSettings(WeeklyChallengeData& record, RangeCheck& range) override;

private:
    Ref<WeeklyChallengesProperties> _properties;
};

}
