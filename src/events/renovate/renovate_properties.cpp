/*
 * Answers the event's questions from its settings: which tier or step a number names, how many
 * tools a level drops and for which steps, and which theme a period gets. Reading goes through
 * Fields, which fills the lists, rebuilds the map from theme names to content keys and then runs
 * Check, so the lookups can count on at least one tier and on unique step types. Both weighted
 * draws work alike: sum the weights, draw below the sum, then walk the entries until the running
 * sum passes the draw.
 */
#include "events/renovate/renovate_properties.h"

#include "foundation/logging/debug.h"
#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/json_record.h"
#include "runtime/random.h"
#include "scenes/rewards/reward_animation_properties.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Tumbletile
{

namespace
{

/// A draw in [0, total): the upper end would pass every entry.
float Draw(float total)
{
    return Random::Value() * total;
}

}

// A RequiredAmount of 0 makes the step full from the outset: GetCollectablesOfLevel skips a step
// when amount >= required, and 0 >= 0 holds.
void RenovateProperties::Step::Fields(JsonFields& field)
{
    field.Required("ItemType", ItemType);
    field("RequiredAmount", RequiredAmount);
    field("Probability", Probability);
}

void RenovateProperties::Tier::Fields(JsonFields& field)
{
    field.Required("TierNumber", TierNumber);
    field.Required("Steps", Steps);
}

// Tier 0 holds the start step, type 1, which needs nothing and has no weight. Tiers 1 to 5 take
// three types each from 2 on, so tier 2 has 5, 6 and 7 at 30 tools and tier 5 has 14, 15 and 16 at
// 200.
std::vector<RenovateProperties::Tier> RenovateProperties::DefaultTiers()
{
    std::vector<Tier> tiers = {{.TierNumber = 0, .Steps = {{1, 0, 0}}}};
    const int required[] = {20, 30, 50, 100, 200};
    int type = 2;
    for (int tier = 1; tier <= 5; ++tier)
    {
        const int amount = required[tier - 1];
        tiers.push_back({.TierNumber = tier,
                         .Steps = {{type, amount, 0.52f}, {type + 1, amount, 0.28f}, {type + 2, amount, 0.20f}}});
        type += 3;
    }
    return tiers;
}

const RenovateProperties::Tier& RenovateProperties::GetTierOptionsBasedOnIndex(int index) const
{
    // Has to come before the clamp: with an empty list the upper bound would be -1, below the
    // lower one, and std::clamp is undefined for that.
    if (renovateTiers.empty())
        throw InvalidOperationException("Renovate has no tiers");
    return renovateTiers[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(renovateTiers.size()) - 1))];
}

// Takes the number of the last entry and does not search for the greatest, so the list has to be
// in rising order of TierNumber.
int RenovateProperties::GetMaximumTierID() const
{
    if (renovateTiers.empty())
        throw InvalidOperationException("Renovate has no tiers");
    return renovateTiers.back().TierNumber;
}

// Does not clamp as the tier lookup does: at() throws past the end, and for a negative tier too,
// because the cast turns it into a huge index.
const RewardList& RenovateProperties::GetRewardsBaseOnTierIndex(int tier) const
{
    return renovateRewards.at(static_cast<std::size_t>(tier)).rewards;
}

// The two numberings run in opposite directions, tier 1 to T5 and tier 5 to T1. The start tier has
// no chest and ends in the throw.
AnimationOrigin RenovateProperties::GetChestViewBasedOnTierIndex(int tier)
{
    switch (tier)
    {
    case 1:
        return AnimationOrigin::TOURNAMENT_T5;
    case 2:
        return AnimationOrigin::TOURNAMENT_T4;
    case 3:
        return AnimationOrigin::TOURNAMENT_T3;
    case 4:
        return AnimationOrigin::TOURNAMENT_T2;
    case 5:
        return AnimationOrigin::TOURNAMENT_T1;
    default:
        throw InvalidOperationException("NO CHEST FOUND");
    }
}

// The draw is scaled by the sum, so the weights need not add up to 1. With the default ones a draw
// of 0.10 passes the running sums 0.02 and 0.07 and stops at 0.17, so the level drops 2 tools.
int RenovateProperties::GetAmountOfCollectablesForLevel() const
{
    const float total = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f);
    const float drawn = Draw(total);
    float sum = 0;
    for (std::size_t index = 0; index < probabilities.size(); ++index)
    {
        sum += probabilities[index];
        // Strictly less, so that an entry of weight 0 is never picked: it leaves the sum where the
        // entry before it already failed.
        if (drawn < sum)
            return static_cast<int>(index);
    }
    throw InvalidOperationException("weighted probability failed for some reason");
}

std::vector<std::pair<int, int>> RenovateProperties::GetCollectablesOfLevel(
    int tierIndex, const std::function<std::pair<int, int>(int stepType)>& amountAndRequired) const
{
    const int count = GetAmountOfCollectablesForLevel();
    const std::vector<Step>& steps = GetTierOptionsBasedOnIndex(tierIndex).Steps;
    // The total counts full steps as well, while the walk below leaves them out, so a draw beyond
    // the unfinished weights gives its tool to no step. In default tier 1 with type 2 full, the
    // sums reach 0.28 and 0.48, and a draw of 0.60 adds nothing.
    float total = 0;
    for (const Step& step : steps)
        total += step.Probability;

    std::vector<std::pair<int, int>> tools;
    for (int tool = 0; tool < count; ++tool)
    {
        const float drawn = Draw(total);
        float sum = 0;
        for (const Step& step : steps)
        {
            const auto [amount, required] = amountAndRequired(step.ItemType);
            if (amount >= required)
                continue;
            sum += step.Probability;
            if (drawn < sum)
            {
                const auto known = std::ranges::find(tools, step.ItemType, &std::pair<int, int>::first);
                if (known == tools.end())
                    tools.emplace_back(step.ItemType, 1);
                else
                    ++known->second;
                break;
            }
        }
    }
    return tools;
}

// A type names its step without a tier, so the first match is the only one as long as types are
// unique across the tiers, which Check enforces on reading.
const RenovateProperties::Step& RenovateProperties::GetStepBasedOnStepIndex(int stepType) const
{
    for (const Tier& tier : renovateTiers)
    {
        for (const Step& step : tier.Steps)
        {
            if (step.ItemType == stepType)
                return step;
        }
    }
    throw InvalidOperationException(Format("proved step {0} does not match any of the possible steps", stepType));
}

const RenovateProperties::Step& RenovateProperties::GetStepBasedOnStepIndexAndTier(int tierIndex, int position) const
{
    const std::vector<Step>& steps = GetTierOptionsBasedOnIndex(tierIndex).Steps;
    if (position < 0 || position >= static_cast<int>(steps.size()))
        throw InvalidOperationException(
            Format("proved step {0} is outside of Renovate tier {1} steps list", position, tierIndex));
    return steps[static_cast<std::size_t>(position)];
}

std::string RenovateProperties::GetEventName(DateTime activationDate, int index, bool& isSeasonal) const
{
    isSeasonal = false;
    std::string name = GetEventNameByDate(activationDate);
    if (!name.empty())
    {
        isSeasonal = true;
        return name;
    }
    const std::vector<std::string>& normal = renovateEvents.normalEvents;
    if (normal.empty())
        throw InvalidOperationException("Renovate has no normal themes");
    const int count = static_cast<int>(normal.size());
    // Wraps in both directions. With 3 themes, index 7 gives 1 and index -1 gives (-1 + 3) % 3 =
    // 2, where a single % would leave -1.
    return normal[static_cast<std::size_t>(((index % count) + count) % count)];
}

std::string RenovateProperties::GetEventNameByDate(DateTime date) const
{
    const int year = date.Year();
    // The first match wins where windows overlap. Both ends are laid on the year of the date
    // itself, so a window has to start and end within one calendar year.
    for (const RenovateSeasonalEvent& season : renovateEvents.seasonalEvents)
    {
        const DateTime from(year, season.startDate.month, season.startDate.day);
        const DateTime to(year, season.endDate.month, season.endDate.day);
        if (from <= date && date <= to)
            return season.eventName;
    }
    return {};
}

// Resolves a name to its key and then looks for that key in eventAssets. A miss in either gives
// none and does not throw, so Check can use it to test a theme.
std::optional<std::string> RenovateProperties::GetCurrentEventTheme(const std::string& eventName) const
{
    if (eventName.empty())
        return std::nullopt;
    const auto named = _nameWithGuidMap.find(eventName);
    if (named == _nameWithGuidMap.end())
        return std::nullopt;
    if (std::ranges::find(eventAssets, named->second) == eventAssets.end())
        return std::nullopt;
    return named->second;
}

// The order of the remote list is kept, because GetEventName picks by position; a name listed
// twice takes two turns.
void RenovateProperties::UpdateNormalEventsFromRemoteConfig(const std::vector<std::string>& events)
{
    std::vector<std::string> known;
    for (const std::string& name : events)
    {
        if (_nameWithGuidMap.contains(name))
            known.push_back(name);
    }
    if (known.empty())
    {
        Debug::LogError("Renovate: the remote list names no known theme, so the themes stay as they were");
        return;
    }
    renovateEvents.normalEvents = std::move(known);
}

void RenovateProperties::OnAfterDeserialize()
{
    // Cleared first, so that lists of unequal length leave no names from an earlier read. Check
    // then refuses the settings, as no theme resolves any more.
    _nameWithGuidMap.clear();
    if (keys.size() != values.size())
    {
        Debug::LogError(Format(
            "Discrepancy between keys and values. Keys count:{0}, values count:{1}. Defaults isn't deserialized!",
            keys.size(), values.size()));
        return;
    }
    for (std::size_t index = 0; index < keys.size(); ++index)
        _nameWithGuidMap[keys[index]] = values[index];
}

void RenovateProperties::Check() const
{
    if (renovateTiers.empty())
        throw JsonException("there has to be a tier", "renovateTiers");
    std::set<int> types;
    for (const Tier& tier : renovateTiers)
    {
        for (const Step& step : tier.Steps)
        {
            if (!types.insert(step.ItemType).second)
                throw JsonException(Format("step type {0} is in two places", step.ItemType), "renovateTiers");
        }
    }
    if (std::accumulate(probabilities.begin(), probabilities.end(), 0.0f) <= 0)
        throw JsonException("the weights have to add up to more than 0", "probabilities");
    if (renovateRewards.size() < renovateTiers.size())
        throw JsonException("every tier needs an entry", "renovateRewards");
    // front() relies on the two size checks above, which together guarantee an entry.
    if (!renovateRewards.front().rewards.empty())
        throw JsonException("the start tier pays nothing", "renovateRewards[0]");
    if (dynamicLevelActivation.durationDays <= 0)
        throw JsonException("has to be positive", "DynamicLevelActivation.durationDays");
    if (renovateEvents.normalEvents.empty())
        throw JsonException("there has to be a theme", "renovateEvents.normalEvents");
    for (const std::string& name : renovateEvents.normalEvents)
    {
        if (!GetCurrentEventTheme(name))
            throw JsonException("\"" + name + "\" has no content", "renovateEvents.normalEvents");
    }
    // A window is laid on every year, so a day that some years lack would fail on each of them.
    for (const RenovateSeasonalEvent& season : renovateEvents.seasonalEvents)
    {
        for (const DayMonthPair& day : {season.startDate, season.endDate})
        {
            if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > DateTime::DaysInMonth(2023, day.month))
                throw JsonException(Format("{0}/{1} is not a day of every year", day.day, day.month),
                                    "renovateEvents.seasonalEvents");
        }
        if (!GetCurrentEventTheme(season.eventName))
            throw JsonException("\"" + season.eventName + "\" has no content", "renovateEvents.seasonalEvents");
    }
}

void RenovateProperties::Fields(JsonFields& field)
{
    BaseChallengeProperties::Fields(field);
    field("DynamicLevelActivation", dynamicLevelActivation);
    field("renovateEvents", renovateEvents);
    field("eventAssets", eventAssets);
    field("renovateRewards", renovateRewards);
    field("probabilities", probabilities);
    // The lookups use the map; keys and values are its stored form. Writing therefore rebuilds
    // both from the map, in name order, which keeps them equal in length.
    if (field.IsReading())
    {
        field("keys", keys);
        field("values", values);
    }
    else
    {
        keys.clear();
        values.clear();
        for (const auto& [name, key] : _nameWithGuidMap)
        {
            keys.push_back(name);
            values.push_back(key);
        }
        field("keys", keys);
        field("values", values);
    }
    field("renovateTiers", renovateTiers);
    if (field.IsReading())
    {
        // The map has to be built before Check, which resolves the themes through it.
        OnAfterDeserialize();
        Check();
    }
}

}
