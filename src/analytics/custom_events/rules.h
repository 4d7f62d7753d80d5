#pragma once

#include "analytics/custom_events/custom_event_lib_interfaces.h"

#include <optional>
#include <vector>

namespace Tumbletile
{
class JsonFields;
}

namespace Tumbletile::CustomEvents
{

enum class Metric
{
    LaunchDays,
    MinutesPlayed,
    Launches,
    EndGameScreen,
    InterstitialRatio,
    AllAdsRatio,
    DaysAfterInstall,
    AdRevenue,
};
TUMBLETILE_ENUM_NAMES(Metric, LaunchDays, MinutesPlayed, Launches, EndGameScreen, InterstitialRatio, AllAdsRatio,
                      DaysAfterInstall, AdRevenue);

/// Holds while a metric is at least the minimum and below the maximum. A maximum of 0 or less is no bound; nor is such
/// a minimum beside a maximum.
struct Rule
{
    Metric metric = Metric::LaunchDays;
    float minValue = -1;
    float maxValue = -1;

    void Fields(JsonFields& field);
    bool Check(const ICustomEventLib& eventLib) const;
};

/// Holds when all its rules do.
using ListOfRule = std::vector<Rule>;

/// A named event that is due when its limit and any one of its conditions hold. Without a name or a limit it never is.
struct ComposedRule
{
    std::string name = {};
    std::vector<ListOfRule> conditions = {};
    std::optional<Rule> limit = {};

    void Fields(JsonFields& field);
    bool Check(const ICustomEventLib& eventLib) const;

    /// By name, ignoring case.
    bool operator==(const ComposedRule& other) const;
};

/// The remote value that lists the rules.
struct RemoteConfiguration
{
    std::vector<ComposedRule> conditions;

    void Fields(JsonFields& field);
};

/// Cuts a name of more than 40 characters to 39.
std::string ValidateConditionName(const std::string& name);

}
