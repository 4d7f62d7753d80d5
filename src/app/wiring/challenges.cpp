#include "app/wiring/challenges.h"

#include "challenges/core/base_challenge_controller.h"
#include "kit/canvases.h"
#include "challenges/chests/chest_templates.h"
#include "challenges/weekly/weekly_templates.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/rewards/reward_animation_canvas.h"
#include "scenes/rewards/reward_animation_test.h"
#include "scenes/rewards/weekly_reward_animation_canvas.h"
#include "store/no_ads/no_ads_template.h"

namespace Tumbletile
{

void BuildChallenges(DuriRadiDurozavView::Wiring& view)
{
    const Ui::Node rewards = Kit::Canvas("RewardsCanvas", Kit::Layer::Popups, {}, 200);
    view.rewardAnimationCanvas = BuildRewardAnimationCanvas(rewards);
    view.weeklyRewardAnimationCanvas = BuildWeeklyRewardAnimationCanvas(rewards);
    BuildRewardAnimationTest(view.homeScreenPanel, view.rewardAnimationCanvas);

    const Ui::Node canvas = Kit::Canvas("ChallengesCanvas", Kit::Layer::Popups, {}, 45);
    view.chestChallengeDataManager = BuildChests(canvas);

    // One line for each challenge. They start in this order, and the panels of a later one lie on top.
    view.challengeControllers = {
        BuildWeeklyChallenge(canvas, view.homeScreenPanel, view.boosterPanel),
BuildNoAdsOffer(canvas),
};
}

}
