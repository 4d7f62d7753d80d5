/*
 * Reads the streak's settings and builds the one rule they hold, then takes the panels and the
 * shown amounts from that rule. The rule that was read moves from its local pointer into `_rule`,
 * which keeps it alive.
 */
#include "metagame/streak/winning_streak_configuration.h"

#include "metagame/streak/winning_streak_increase_by_level_behaviour.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "scenes/streak/streak_templates.h"

namespace Tumbletile
{

void WinningStreakConfiguration::Fields(JsonFields& field)
{
    std::shared_ptr<WinningStreakTierAndTimeBehaviour> tierRule;
    std::shared_ptr<WinningStreakIncreaseByLevelBehaviour> levelRule;
    field("isEnabled", isEnabled);
    field.Required("unlockLevel", unlockLevel);
    field.Required("streakInfoTutorialStep", streakInfoTutorialStep);
    field("tierRule", tierRule);
    field("levelRule", levelRule);
    // The two sides are equal when both rules are present and when both are absent, so either case
    // throws.
    if (!tierRule == !levelRule)
        throw JsonException("needs either a tierRule or a levelRule");

    if (tierRule)
    {
        _rule = tierRule;
        winningStreakActivationPanelTemplate = BuildWinningStreakTierActivationPanel;
        winningStreakInfoPanelTemplate = BuildWinningStreakTierInfoPanel;
    }
    else
    {
        _rule = levelRule;
        winningStreakActivationPanelTemplate = BuildWinningStreakPanel;
    }
    winningStreakBehaviour = _rule;
    streakProperties = _rule->StreakProperties();
}

}
