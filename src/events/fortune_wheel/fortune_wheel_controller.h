#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "runtime/task.h"

namespace Tumbletile
{

class FortuneWheelDataManager;
class FortuneWheelHomeButton;
class FortuneWheelProperties;
class FortuneWheelViewMain;

/// The fortune wheel: in its windows, a wheel of rewards that the player may spin a few times a day, the first spins
/// free and the others for a video. A slot's reward grows each time it is won on the same day. It opens by itself once
/// a day.
class FortuneWheelController final : public BaseChallengeController
{
public:
    static constexpr const char* AdBanReason = "FortuneWheel";

    /// Empty while no loaded scene has one.
    static Ref<FortuneWheelController> Get();

    explicit FortuneWheelController(Parts parts) : BaseChallengeController(std::move(parts)) {}

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override { ShowMainPanel(); }
    void OnDayChanged(const DateTime&) override;
    void DevelopmentReset() override;
    /// The rewards of several spins add up, item by item, until the panel closes.
    void CacheReceivedRewards(RewardList receivedRewards) override;

    /// Throws when the properties are absent or of another kind.
    const FortuneWheelProperties& GetCastProperties() const;
    FortuneWheelDataManager& Record() const;
    FortuneWheelViewMain& MainPanel() const;

    bool HasAvailableFreeSpins() const;
    bool HasAvailableSpins() const;
    /// Stores the count, with the counts of the slots.
    void SetCurrentSpin(int spin);
    void SetFirstTimeShowing(bool firstTime);
    void UpdateButtonsView() const;

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override { UpdateDateData(); }
    void OnComplete() override {}

    /// Starts the day anew after its last spin, and brings the panel up to date.
    Task<> UpdateEventData();
    Ref<FortuneWheelHomeButton> HomeButton() const;
    Ref<FortuneWheelHomeButton> ResultsButton() const;

    bool _dayChanged = false;
};

}
