#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/startup/progress_bar_holder.h"
#include "runtime/task.h"

#include <memory>

namespace Tumbletile
{

class AdUnitAvailabilityController;
class DataManager;
class DateTime;
class IDuriRadiDurozavView;

namespace Ui
{
class Canvas;
}

/// Brings the meta-game up: makes the data hub, leads from the splash screen to the home scene, and winds the game
/// clock. It is made in the first scene and lasts as long as the program.
class DuriRadiDurozavController final : public SingletonBehaviourWithGet<DuriRadiDurozavController>
{
public:
    /// Called by the splash screen, whose canvas stays on top until the game is ready.
    void GoToHomeScene(Ref<Ui::Canvas> splashscreenParent, Ref<IProgressBarHolder> progressBarHolder);

    /// Called by the home scene's view. Loads the gameplay scene, waits for the services and starts the data hub.
    void RegisterView(Ref<IDuriRadiDurozavView> dezView);

    AdUnitAvailabilityController& AdUnitsAvailabilityController() const { return *_adUnitsAvailabilityController; }
    bool IsAnyNoAdsItemPurchased() const;

    void OnDayChanged(const DateTime& date);
    void OnGoToHome();

    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    Task<> StartGame(Ref<IDuriRadiDurozavView> dezView);
    Task<> WaitForGates(Ref<IDuriRadiDurozavView> dezView);
    void RemoveSplashscreen();

    Ref<DataManager> _dataManager;
    AdVisibilityBan _termsSceneBan{"Terms scene"};
    Ref<Ui::Canvas> _splashscreenParent;
    Ref<IProgressBarHolder> _progressBarHolder;
    std::shared_ptr<AdUnitAvailabilityController> _adUnitsAvailabilityController;
};

}
