#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "challenges/widgets/progress_bar.h"
#include "metagame/collectables/collectable_handler.h"
#include "runtime/task.h"

namespace Tumbletile
{

class WeeklyChallengeDataManager;
class WeeklyChallengeHomeButton;
class WeeklyChallengeProgressNotch;
class WeeklyChallengesProperties;

/// The weekly token hunt: levels hold tokens, and those of won levels fill a list of reward tiers. Each week starts
/// anew with another theme.
class WeeklyChallengeController final : public BaseChallengeController, public ICollectableHandler
{
public:
    struct Wiring
    {
        Parts challenge;
        Ref<WeeklyChallengeProgressNotch> progressNotch;
    };

    /// Empty while no loaded scene has one.
    static Ref<WeeklyChallengeController> Get();

    explicit WeeklyChallengeController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return "Weekly"; }
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    void DevelopmentReset() override;

    /// Throws when the properties are absent or of another kind.
    const WeeklyChallengesProperties& GetCastProperties() const;
    WeeklyChallengeDataManager& Record() const;
    /// Of the tier being filled.
    Progress TierProgress() const;
    Ref<WeeklyChallengeHomeButton> HomeBanner() const;

    /// Loads the record's theme, and refreshes the views.
    void LoadWeeklySave();

    /// These answer the collectables manager's two events.
    void StartHandler();
    void StopHandler();

    Ref<Collectable> GetCollectable() override;
    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override;
    void NotifyCollectableObtained(int amount, int iconVariationIndex) override;

    /// For the developer menu. The animation plays on the banner that is in view.
    void DevOnComplete() { OnComplete(); }
    Task<std::optional<BaseReward>> DebugWeeklyAnimation();

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override { UpdateDateData(); }
    void OnComplete() override;

    void SetWeeklyIndex(int week);
    Ref<WeeklyChallengeHomeButton> ResultsBanner() const;
    void OnEachBanner(void (WeeklyChallengeHomeButton::*operation)()) const;

    Ref<WeeklyChallengeProgressNotch> _progressNotch;
};

}
