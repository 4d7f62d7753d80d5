#include "app/wiring/challenges.h"

#include "challenges/tournament/tournament_templates.h"
#include "challenges/weekly/weekly_templates.h"
#include "events/fortune_wheel/fortune_wheel_templates.h"
#include "events/gem_challenge/gem_templates.h"
#include "store/endless_sale/endless_sale_template.h"
#include "store/no_ads/no_ads_template.h"
#include "store/pick_one_sale/pick_one_sale_template.h"

namespace Tumbletile
{

std::vector<Ref<BaseChallengeController>> BuildChallenges(Ui::Node canvas, const Ref<HomeScreenPanel>& home,
                                                          const Ref<BoosterPanel>& boosterPanel)
{
    // One line for each challenge. They start in this order, and the panels of a later one lie on top.
    return {
        BuildWeeklyChallenge(canvas, home, boosterPanel),
        BuildTournament(canvas, home),
        BuildGemChallenge(canvas, home),
        BuildFortuneWheel(canvas, home),
        BuildNoAdsOffer(canvas),
        BuildPickOneSale(canvas, home),
        BuildEndlessSale(canvas, home),
    };
}

}
