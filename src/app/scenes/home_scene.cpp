/*
 * Assembles the home scene from canvases and panels and hands the parts it needs to one view
 * object. Some panels are kept in locals because later builders take them: the home screen and the
 * booster panel go to the challenges, the chest scene to the reward test. What the view needs is
 * gathered in one Wiring value and moved into it near the end. The debug tools are built last,
 * once the view exists.
 */
#include "app/scenes/game_scenes.h"

#include "app/wiring/challenges.h"
#include "challenges/chests/chest_templates.h"
#include "debug/floating/floating_pages.h"
#include "kit/canvases.h"
#include "level_hud/flights/coins_animation_controller.h"
#include "level_hud/flights/rewards_animation_controller.h"
#include "level_hud/pause/looking_for_rewarded_panel.h"
#include "metagame/config/game_configuration.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/cross_promotion/mini_store/mini_store_template.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "scenes/boosters/booster_panel.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/home/home_screen_template.h"
#include "scenes/lives/lives_panel.h"
#include "scenes/rewards/reward_animation_canvas.h"
#include "scenes/rewards/reward_animation_test.h"
#include "scenes/rewards/weekly_reward_animation_canvas.h"
#include "scenes/store/consumables_store_panel.h"
#include "scenes/store/need_more_coins_panel.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/haptics/haptics_manager.h"
#include "ui_toolkit/settings/settings_entries.h"

namespace Tumbletile
{
namespace
{

/// The canvases of the popups, from the back to the front: each can be opened from those before it.
enum PopupOrder
{
    // The gaps leave room for a new popup without renumbering. A popup needs a higher number than
    // those it opens from: NeedMoreCoins (85) lies over Consumables (70) and FullScreenStore (80),
    // but under CompactStore (90).
    Pause = 0,
    Booster = 10,
    Revive = 20,
    LevelFailed = 30,
    MultiplePlaces = 40,
    Challenges = 45,
    Others = 50,
    Lives = 60,
    Consumables = 70,
    FullScreenStore = 80,
    NeedMoreCoins = 85,
    CompactStore = 90,
    LookingForRewarded = 100,
    PurchaseDone = 110,
    Rewards = 200,
    /// Over the settings, too.
    MiniStore = 850,
};

// Counts within the Pages layer, where the home canvas gets no order of its own. It is not
// comparable with PopupOrder, so the equal number of LookingForRewarded (100) is no clash.
constexpr int ResultsOrder = 100;

// The enum is unscoped, so a name such as Booster turns into its sort number, 10, without a cast.
Ui::Node PopupCanvas(std::string name, PopupOrder order)
{
    return Kit::Canvas(std::move(name), Kit::Layer::Popups, {}, order);
}

}

void BuildHomeScene()
{
    SceneObject::Create("LeaderBoardController")->Add<DEZLeaderBoardController>();

    const Ui::Node flights = Kit::Canvas("FlightsCanvas", Kit::Layer::Effects, {}, 100);
    BuildCoinsAnimationController(flights);
    BuildRewardsAnimationController(flights);

    const auto home = BuildHomeScreen(Kit::Canvas("HomeCanvas", Kit::Layer::Pages));
    const auto boosterPanel = BuildBoosterPanel(PopupCanvas("BoosterCanvas", Booster));
    BuildNeedMoreCoinsPanel(PopupCanvas("NeedMoreCoinsCanvas", NeedMoreCoins));

    const Ui::Node challenges = PopupCanvas("ChallengesCanvas", Challenges);
    // Shared by the chest scene and, in the wiring below, the weekly reward animation, so both lie
    // at order 200.
    const Ui::Node rewards = PopupCanvas("RewardsCanvas", Rewards);
    const auto chestScene = BuildRewardAnimationCanvas(rewards);
    BuildRewardAnimationTest(home, chestScene);

    const auto& settings = GameConfiguration::Get().settingsEntries;
    // Initializers in braces run in the order written, so the calls in this list are build steps,
    // too. BuildChests therefore uses the challenges canvas before BuildChallenges does; swapping
    // the two would change which content is made first.
    DuriRadiDurozavView::Wiring view = {
        .audioManagerBase = DezAudioManager::Get(),
        .hapticsManager = HapticsManager::Instance(),
        .miniStore = BuildMiniStore(PopupCanvas("MiniStoreCanvas", MiniStore)),
        .sound = settings->Boolean("Sound"),
        .music = settings->Boolean("Music"),
        .vibration = settings->Boolean("Vibration"),

        .rewardAnimationCanvas = chestScene,
        .weeklyRewardAnimationCanvas = BuildWeeklyRewardAnimationCanvas(rewards),
        .homeScreenPanel = home,
        .boosterPanel = boosterPanel,
        .consumablesStorePanel = BuildConsumablesStorePanel(PopupCanvas("ConsumablesCanvas", Consumables)),
        .livesPanel = BuildLivesPanel(PopupCanvas("LivesCanvas", Lives)),
        .lookingForRewardedPanel = BuildLookingForRewardedPanel(PopupCanvas("VideoSearchCanvas", LookingForRewarded)),

        .pausePanelParentCanvas = PopupCanvas("PauseCanvas", Pause),
        .resultsPanelParentCanvas = Kit::Canvas("ResultsCanvas", Kit::Layer::Pages, {}, ResultsOrder),
        .levelFailedParentCanvas = PopupCanvas("LevelFailedCanvas", LevelFailed),
        .multiplePlacesParent = PopupCanvas("MultiplePlacesCanvas", MultiplePlaces),
        .fullScreenStoreParentCanvas = PopupCanvas("FullScreenStoreCanvas", FullScreenStore),
        .compactStoreParentCanvas = PopupCanvas("CompactStoreCanvas", CompactStore),
        .purchaseDoneParentCanvas = PopupCanvas("PurchaseDoneCanvas", PurchaseDone),
        .othersParent = PopupCanvas("OthersCanvas", Others),
        .revivePanelParentCanvas = PopupCanvas("ReviveCanvas", Revive),

        .chestChallengeDataManager = BuildChests(challenges),
        .challengeControllers = BuildChallenges(challenges, home, boosterPanel),
    };
    // The wiring is moved, so view is spent after this line.
    SceneObject::Create("HomeScene")->Add<DuriRadiDurozavView>(std::move(view));
    BuildMetaGameDebugTools();
}

}
