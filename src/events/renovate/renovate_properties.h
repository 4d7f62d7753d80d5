#pragma once

#include "challenges/core/base_challenge_properties.h"
#include "challenges/core/renovate_events.h"
#include "events/cycle/dynamic_level_activation.h"
#include "events/cycle/renovate_rewards.h"
#include "metagame/config/dez_configs_updater.h"

#include <map>
#include <optional>

namespace Tumbletile
{

enum class AnimationOrigin;

/// The settings of the renovate event: its day cycle, its tiers of steps, the tools a level drops, the rewards of each
/// tier and the themes of its rooms. Read once from its file; remote configuration may replace the list of themes and
/// the level from which it is unlocked.
class RenovateProperties final : public BaseChallengeProperties, public IRemoteEventList
{
public:
    /// One renovation step of a tier. Step types are unique across the tiers; 1 is the start step.
    struct Step
    {
        int ItemType = 0;
        int RequiredAmount = 0;
        /// Its weight when a dropped tool is given to a step.
        float Probability = 0;

        void Fields(JsonFields& field);
    };

    struct Tier
    {
        int TierNumber = 0;
        std::vector<Step> Steps;

        void Fields(JsonFields& field);
    };

    DynamicLevelActivation dynamicLevelActivation;
    RenovateEvents renovateEvents;
    /// The content of each theme, by the key that it is loaded under.
    std::vector<std::string> eventAssets;
    /// Entry k pays tier k; entry 0, the start tier, pays nothing.
    std::vector<RenovateRewards> renovateRewards;
    /// Entry i is the weight of a level dropping i tools.
    std::vector<float> probabilities = {0.02f, 0.05f, 0.10f, 0.15f, 0.18f, 0.20f, 0.12f, 0.10f, 0.08f};
    /// The theme names and their content keys, in the same order.
    std::vector<std::string> keys;
    std::vector<std::string> values;
    std::vector<Tier> renovateTiers = DefaultTiers();

    static std::vector<Tier> DefaultTiers();

    /// The index is clamped into the list. Throws when there are no tiers.
    const Tier& GetTierOptionsBasedOnIndex(int index) const;
    int GetMaximumTierID() const;
    const RewardList& GetRewardsBaseOnTierIndex(int tier) const;
    /// Tier 1 shows the smallest chest, tier 5 the largest. Throws for any other.
    static AnimationOrigin GetChestViewBasedOnTierIndex(int tier);

    /// The tools of one level, by weight: at least 0, at most one less than the weights.
    int GetAmountOfCollectablesForLevel() const;
    /// The tools of one level given to the unfinished steps of the tier, in the order in which each step first got
    /// one. `amountAndRequired` gives the current and the required tools of a step's record, making it when missing.
    std::vector<std::pair<int, int>> GetCollectablesOfLevel(
        int tierIndex, const std::function<std::pair<int, int>(int stepType)>& amountAndRequired) const;
    /// Throws when no tier has that step type.
    const Step& GetStepBasedOnStepIndex(int stepType) const;
    /// Throws when the tier has no step at that position.
    const Step& GetStepBasedOnStepIndexAndTier(int tierIndex, int position) const;

    /// The theme of a new period, told by the day of the player's first activation: a seasonal one whose window holds
    /// that day, or else the normal theme at `index`. `isSeasonal` says which.
    std::string GetEventName(DateTime activationDate, int index, bool& isSeasonal) const;
    /// Empty when no window holds the day.
    std::string GetEventNameByDate(DateTime date) const;
    /// The key that a theme's content loads under; none for an empty name or one without content.
    std::optional<std::string> GetCurrentEventTheme(const std::string& eventName) const;
    /// Keeps only the names that have content. When none is left the earlier list stays, so that a new period always
    /// has a theme.
    void UpdateNormalEventsFromRemoteConfig(const std::vector<std::string>& events) override;

    void Fields(JsonFields& field);

private:
    void OnAfterDeserialize();
    void Check() const;

    std::map<std::string, std::string, std::less<>> _nameWithGuidMap;
};

}
