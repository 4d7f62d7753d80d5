/*
 * Fills a developer menu with one button for each sample scene. A chest button calls TestChest,
 * which starts the real canvas with the sample goods from the wiring; the weekly button plays the
 * animation from the home banner. The buttons start their coroutines without waiting for them.
 */
#include "scenes/rewards/reward_animation_test.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_home_button.h"
#include "debug/test_device/test_device.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/rewards/reward_animation_canvas.h"

namespace Tumbletile
{

namespace
{

using namespace ConstantsDEZ;
using enum AnimationOrigin;

struct ChestTest
{
    const char* name;
    AnimationOrigin origin;
};

// The loop in BuildRewardAnimationTest makes a button from each row, so a new row is all that a
// further chest needs. RIVER_ADVENTURE, CAR_RACE and FORTUNEWHEEL have none.
constexpr ChestTest ChestTests[] = {
    {"TestStarChest", STAR_CHEST},  {"TestLevelChest", LEVEL_CHEST},     {"TestGem1Chest", GEM_BRONZE},
    {"TestGem2Chest", GEM_SILVER},  {"TestGem3Chest", GEM_GOLD},         {"TestT1Chest", TOURNAMENT_T1},
    {"TestT2Chest", TOURNAMENT_T2}, {"TestT3Chest", TOURNAMENT_T3},      {"TestT4Chest", TOURNAMENT_T4},
    {"TestT5Chest", TOURNAMENT_T5}, {"TestGenericChest", GENERIC_CHEST},
};

}

void RewardAnimationTest::TestChest(AnimationOrigin origin) const
{
    // Without an icon, even the star and level chests play their appear clip instead of the
    // flight. The rewards are copied for each call, so doubling does not change the samples.
    _wiring.rewardAnimationCanvas->ShowChestAnimation(origin, _wiring.rewards, nullptr).Forget();
}

// Uses the reward view inside the home banner and does nothing if the banner has none. The view
// that the animation hands back is destroyed, and only then is the banner set up again.
Task<> RewardAnimationTest::TestWeeklyReward() const
{
    const auto banner = WeeklyChallengeController::Get()->HomeBanner();
    const auto view = banner->Owner()->GetInChildren<RewardView>();
    if (!view)
        co_return;
    const auto next = co_await DuriRadiDurozavView::Get()->ShowWeeklyAnimation(view, view->Owner()->Parent(),
                                                                               {false, _wiring.weeklyChallengeReward});
    next->Owner()->Destroy();
    banner->SetupViewUi();
}

void BuildRewardAnimationTest(Ui::Node parent, Ref<RewardAnimationCanvas> canvas)
{
    // The samples mix counted and unlimited goods. Coins are among them, so the canvas adds no
    // bonus coins.
    const auto menu = DevMenuFrame(parent, "RewardsDevMenu", "Reward animations", {"Rewards", 1});
    const auto test = menu.root.Add<RewardAnimationTest>({
        .rewardAnimationCanvas = std::move(canvas),
        .rewards = {BaseReward::Counted(COINS_KEY, 100), BaseReward::Counted(POWERUP1_KEY, 1),
                    BaseReward::Counted(POWERUP2_KEY, 2), BaseReward::Counted(FREEZE_KEY, 1),
                    BaseReward::Unlimited(LIVES_KEY, 30)},
        .weeklyChallengeReward = {BaseReward::Counted(POWERUP3_KEY, 2)},
    });
    // Holds menu by reference, which is fine as it is called only within this function; the action
    // itself is moved into the button and stays there.
    const auto addButton = [&](const char* name, std::function<void()> action) {
        Kit::Plain::Button(menu.body, name, name).Get<Ui::Button>()->OnClick.Add(std::move(action));
    };
    for (const auto& [name, origin] : ChestTests)
        addButton(name, [test, origin] { test->TestChest(origin); });
    addButton("TestWeeklyReward", [test] { test->TestWeeklyReward().Forget(); });
    menu.root.Add<ChallengeDevMenu>(menu.wiring)->Initialise(TestDevice::Instance().IsEnabled());
}

}
