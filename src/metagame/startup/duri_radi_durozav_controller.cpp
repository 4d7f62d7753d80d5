/*
 * Leads the program from the splash screen into the game. GoToHomeScene stores the splash canvas
 * and its progress bar and loads the home scene, whose view then calls RegisterView; from there
 * StartGame loads the gameplay scene, waits for the gates, initialises the data hub and removes
 * the splash. The stored canvas and bar are used in all the later steps, so GoToHomeScene has to
 * come before RegisterView. The clock is wound here as well, from the frame, focus and quit
 * callbacks.
 */
#include "metagame/startup/duri_radi_durozav_controller.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "app_core/modules/main_lib_initializer.h"
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/startup/ad_unit_availability_controller.h"
#include "metagame/startup/first_open_remote_config_fetch_monitor.h"
#include "metagame/view/duri_radi_durozav_view_contract.h"
#include "runtime/next_invocation.h"
#include "scenes/scene_names.h"

namespace Tumbletile
{

namespace
{

constexpr int FramesPerSecond = 60;
// High, so that the splash covers the scenes that load beneath it.
constexpr int SplashSortingOrder = 20000;
constexpr double SceneSettleSeconds = 0.5;
// Also sets the pace of the log while a gate is shut: about ten lines a second.
constexpr double GatePollSeconds = 0.1;
constexpr double FirstLevelExtraSeconds = 1;

void LogLine(const std::string& line)
{
    Debug::Log("[DuriRadiDurozavController]: " + line);
}

}

void DuriRadiDurozavController::OnCreate()
{
    // The hub is made under this object and the start-up routines run on it, so it must outlast
    // the first scene.
    Owner()->MakePersistent();
    Application::SetTargetFrameRate(FramesPerSecond);
    Time::SetScale(1);

    LogLine("Instantiating app declination");
    // Keeps banners away during the whole start; RemoveSplashscreen lifts the ban with the same
    // `_termsSceneBan`.
    AdVisibilityBanManager::AddBan(ZQAdType::Banner, _termsSceneBan);

    // The hub reads the clock while it loads the player's records.
    AppTime::Get()->Initialize();

    const TemplateFactory& templates = GameConfiguration::Get().templates;
    LogLine("Instantiating data manager");
    _dataManager = Instantiate(templates.dataManagerTemplate, Owner());

    _adUnitsAvailabilityController = std::make_shared<AdUnitAvailabilityController>();
    // Runs beside the rest of start-up. It comes after the hub is made, because the check reads
    // the player's level from it.
    StartRoutine(_adUnitsAvailabilityController->CheckWhenInventoryIsReady());

    LogLine("Instantiating home button debug menu");
    // The debug view is optional: without a template in the configuration none is made.
    if (templates.homeButtonsDebugView)
        Instantiate(templates.homeButtonsDebugView, Owner());
}

void DuriRadiDurozavController::OnUpdate()
{
    AppTime::Get()->Tick();
}

void DuriRadiDurozavController::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        AppTime::Get()->RefreshOnlineTimeOnAppFocus();
}

void DuriRadiDurozavController::OnApplicationQuit()
{
    AppTime::Get()->StoreAtQuit();
}

void DuriRadiDurozavController::GoToHomeScene(Ref<Ui::Canvas> splashscreenParent,
                                              Ref<IProgressBarHolder> progressBarHolder)
{
    LogLine("Going to home scene");
    _splashscreenParent = std::move(splashscreenParent);
    _progressBarHolder = std::move(progressBarHolder);
    _splashscreenParent->SetSortingOrder(SplashSortingOrder);
    // Otherwise the load of the home scene would take the splash away with the first scene. From
    // here on nothing removes it but RemoveSplashscreen.
    _splashscreenParent->Owner()->MakePersistent();

    _progressBarHolder->ShowProgressBar();
    _progressBarHolder->UpdateProgressBar(0.1f);
    _progressBarHolder->UpdateProgressBar(0.2f);
    // Nothing waits for this load; the start goes on when the home scene's view calls
    // RegisterView.
    Scenes::Load(SceneNames::Home).Forget();
}

void DuriRadiDurozavController::RegisterView(Ref<IDuriRadiDurozavView> dezView)
{
    StartRoutine(StartGame(std::move(dezView)));
}

// Takes the view by value, so that the coroutine keeps its own reference through the waits, after
// RegisterView has returned.
Task<> DuriRadiDurozavController::StartGame(Ref<IDuriRadiDurozavView> dezView)
{
    _progressBarHolder->UpdateProgressBar(0.4f);
    LogLine("Loading GamePlayScene");
    // The wait ends at the next scene's notice, whichever it is. The view registers while the home scene is built, so
    // that is the home scene's own, and the half second runs while the gameplay scene loads.
    const Task<> sceneLoaded = NextInvocation(Scenes::OnLoaded());
    // Additive, so that the home scene, with the view that has just registered, stays loaded
    // beside it.
    const Task<> gameplayLoaded = Scenes::Load(GameConfiguration::Get().gamePlaySceneName, LoadMode::Additive);
    co_await sceneLoaded;
    co_await DelayRealtime(SceneSettleSeconds);
    // Loaded long since; an error in loading it ends the start here.
    co_await gameplayLoaded;

    _progressBarHolder->UpdateProgressBar(0.6f);
    co_await WaitForGates(dezView);

    _progressBarHolder->UpdateProgressBar(0.9f);
    LogLine("Initialing data manager");
    // Comes after the gates, so that the hub starts with the services ready and, on a first
    // launch, with the wait for remote configuration over.
    co_await _dataManager->Initialize(dezView);

    _progressBarHolder->UpdateProgressBar(0.95f);
    // Level indices up to 1 keep the splash for one more second; from 2 on it goes at once.
    if (_dataManager->GlobalLevelIndex() <= 1)
        co_await DelayRealtime(FirstLevelExtraSeconds);
    RemoveSplashscreen();
}

// Returns when the services, the configuration and the view all say yes in the same round. There
// is no time limit here, so each gate has to open by itself; the configuration's does so through
// its own timeout.
Task<> DuriRadiDurozavController::WaitForGates(Ref<IDuriRadiDurozavView> dezView)
{
    LogLine("Waiting for MainLibInitializer.Instance.CanProceedToGameplay");
    while (true)
    {
        const bool areServicesReady = MainLibInitializer::Instance()->CanProceedToGameplay();
        const bool isConfigReady = FirstOpenRemoteConfigFetchMonitor::CanProceedToGameplay();
        const bool isViewReady = dezView->CanProceedToGameplay();
        const std::string line = Format("CanProceedToGameplay {0}, {1}", areServicesReady, isConfigReady);
        if (areServicesReady && isConfigReady && isViewReady)
        {
            LogLine(line);
            co_return;
        }
        // Adds the view's answer, which the shorter line above lacks, so that the log shows which
        // gate is still shut.
        LogLine(Format("{0}, {1}", line, isViewReady));
        co_await DelayRealtime(GatePollSeconds);
    }
}

// The bar belongs to the splash screen, so it is filled and hidden before the canvas's owner is
// destroyed. The bar and the canvas are not to be used after this.
void DuriRadiDurozavController::RemoveSplashscreen()
{
    _progressBarHolder->UpdateProgressBar(1);
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _termsSceneBan);
    _progressBarHolder->HideProgressBar();
    _splashscreenParent->Owner()->Destroy();
}

bool DuriRadiDurozavController::IsAnyNoAdsItemPurchased() const
{
    return _adUnitsAvailabilityController->IsAnyNoAdsItemPurchased();
}

void DuriRadiDurozavController::OnDayChanged(const DateTime& date)
{
    _dataManager->OnDayChangeEvent(date);
}

// The player may have reached a starting level since the last check, so lent items are looked at
// again on the way home.
void DuriRadiDurozavController::OnGoToHome()
{
    _adUnitsAvailabilityController->CheckAdsStartingLevel();
}

}
