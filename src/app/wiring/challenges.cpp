#include "app/wiring/challenges.h"

#include "challenges/weekly/weekly_challenges_properties.h"
#include "challenges/weekly/weekly_templates.h"
#include "metagame/config/game_configuration.h"
#include "store/no_ads/no_ads_properties.h"
#include "store/no_ads/no_ads_template.h"

namespace Tumbletile
{

void DeclareChallengeProperties()
{
    // One line for each challenge whose settings are a class of its own.
    const GameConfiguration& game = GameConfiguration::Get();
    game.weeklyProperties.ReadAs<WeeklyChallengesProperties>();
    game.noAdsSaleProperties.ReadAs<NoAdsProperties>();
}

std::vector<Ref<BaseChallengeController>> BuildChallenges(Ui::Node canvas, const Ref<HomeScreenPanel>& home,
                                                          const Ref<BoosterPanel>& boosterPanel)
{
    // One line for each challenge. They start in this order, and the panels of a later one lie on top.
    return {
        BuildWeeklyChallenge(canvas, home, boosterPanel),
        BuildNoAdsOffer(canvas),
    };
}

}
