#include "app/scenes/game_scenes.h"

#include "app/wiring/challenges.h"
#include "kit/canvases.h"
#include "level_hud/flights/coins_animation_controller.h"
#include "level_hud/flights/rewards_animation_controller.h"
#include "level_hud/pause/looking_for_rewarded_panel.h"
#include "metagame/config/game_configuration.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/cross_promotion/mini_store/mini_store_template.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "scenes/boosters/booster_panel.h"
#include "scenes/home/home_screen_template.h"
#include "scenes/lives/lives_panel.h"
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
    Pause = 0,
    Booster = 10,
    Revive = 20,
    LevelFailed = 30,
    MultiplePlaces = 40,
    Others = 50,
    Lives = 60,
    Consumables = 70,
    FullScreenStore = 80,
    NeedMoreCoins = 85,
    CompactStore = 90,
    LookingForRewarded = 100,
    PurchaseDone = 110,
    /// Over the settings, too.
    MiniStore = 850,
};

constexpr int ResultsOrder = 100;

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

    const auto& settings = GameConfiguration::Get().settingsEntries;
    DuriRadiDurozavView::Wiring view = {};
    view.audioManagerBase = DezAudioManager::Get();
    view.hapticsManager = HapticsManager::Instance();
    view.sound = settings->Boolean("Sound");
    view.music = settings->Boolean("Music");
    view.vibration = settings->Boolean("Vibration");

    view.homeScreenPanel = BuildHomeScreen(Kit::Canvas("HomeCanvas", Kit::Layer::Pages));
    view.boosterPanel = BuildBoosterPanel(PopupCanvas("BoosterCanvas", Booster));
    view.miniStore = BuildMiniStore(PopupCanvas("MiniStoreCanvas", MiniStore));
    view.livesPanel = BuildLivesPanel(PopupCanvas("LivesCanvas", Lives));
    view.consumablesStorePanel = BuildConsumablesStorePanel(PopupCanvas("ConsumablesCanvas", Consumables));
    BuildNeedMoreCoinsPanel(PopupCanvas("NeedMoreCoinsCanvas", NeedMoreCoins));
    view.lookingForRewardedPanel = BuildLookingForRewardedPanel(PopupCanvas("VideoSearchCanvas", LookingForRewarded));

    view.resultsPanelParentCanvas = Kit::Canvas("ResultsCanvas", Kit::Layer::Pages, {}, ResultsOrder);
    view.pausePanelParentCanvas = PopupCanvas("PauseCanvas", Pause);
    view.revivePanelParentCanvas = PopupCanvas("ReviveCanvas", Revive);
    view.levelFailedParentCanvas = PopupCanvas("LevelFailedCanvas", LevelFailed);
    view.multiplePlacesParent = PopupCanvas("MultiplePlacesCanvas", MultiplePlaces);
    view.othersParent = PopupCanvas("OthersCanvas", Others);
    view.fullScreenStoreParentCanvas = PopupCanvas("FullScreenStoreCanvas", FullScreenStore);
    view.compactStoreParentCanvas = PopupCanvas("CompactStoreCanvas", CompactStore);
    view.purchaseDoneParentCanvas = PopupCanvas("PurchaseDoneCanvas", PurchaseDone);

    BuildChallenges(view);
    SceneObject::Create("HomeScene")->Add<DuriRadiDurozavView>(std::move(view));
}

}
