#include "app/wiring/challenges.h"

#include "challenges/tournament/tournament_templates.h"
#include "challenges/weekly/weekly_templates.h"
#include "store/no_ads/no_ads_template.h"

namespace Tumbletile
{

std::vector<Ref<BaseChallengeController>> BuildChallenges(Ui::Node canvas, const Ref<HomeScreenPanel>& home,
                                                          const Ref<BoosterPanel>& boosterPanel)
{
    // One line for each challenge. They start in this order, and the panels of a later one lie on top.
    return {
        BuildWeeklyChallenge(canvas, home, boosterPanel),
        BuildTournament(canvas, home),
        BuildNoAdsOffer(canvas),
    };
}

}
