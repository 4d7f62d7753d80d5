#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "metagame/collectables/collectable_handler.h"
#include "runtime/task.h"

namespace Tumbletile
{

class JigsawDataManager;
class JigsawFooter;
class JigsawHeader;
class JigsawHomeButton;
class JigsawMachine;
class JigsawProperties;
class JigsawViewInfo;
enum class AnimationOrigin;

/// The jigsaw: in each window of its day cycle a picture of 100 pieces to assemble, one piece for each level won with
/// its collectable, and three reward tiers on the way. It decides when the event is offered, running, complete or
/// ended, answers the popup queue, and puts collectables into levels.
class JigsawController final : public BaseChallengeController, public ICollectableHandler
{
public:
    struct Wiring
    {
        Parts challenge;
        Ref<JigsawHeader> header;
        Ref<JigsawFooter> footer;
        Ref<JigsawViewInfo> infoView;
        Ref<JigsawMachine> machine;
    };

    static constexpr const char* AdBanReason = "Jigsaw";

    /// Empty while no loaded scene has one.
    static Ref<JigsawController> Get();

    explicit JigsawController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    int Priority() const override { return 3; }
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    void DevelopmentReset() override;
    /// Also once the record says it was unlocked, whatever the unlock level is now.
    bool IsUnlocked() const override;
    void CacheReceivedRewards(RewardList receivedRewards) override;

    /// Throws when the properties are absent or of another kind.
    const JigsawProperties& GetCastProperties() const;
    JigsawDataManager& Record() const;
    const Ref<JigsawHeader>& Header() const { return _ui.header; }
    const Ref<JigsawMachine>& Machine() const { return _ui.machine; }

    void ForceUpdateDates() { UpdateDateData(); }
    void ShowInfoView(bool animated);
    void OnCompleteFromPiece() { OnComplete(); }

    /// The period id: the day the event was first unlocked, as yyyyMMdd. Throws outside a window.
    std::string FindCurrentActivePeriod();
    /// Sends the player property's new state through the sampling gate.
    static void SendState(const std::string& state);
    /// The end of an unfinished puzzle whose window closed.
    void SendExpiredEnd();

    /// Grants a tier's rewards at once.
    static void GrantRewards(const RewardList& rewards);
    /// Plays a tier's chest for rewards already granted, and keeps what it gave for the flight when the panel closes.
    Task<> ShowVisualReward(RewardList receivedRewards, AnimationOrigin chestView);

    void SetButtonsWaitingStart(bool show) const;
    void CheckButtonsForAttentionIcon() const;
    void ShowButtonsLocked() const;
    void SetButtonsWillAnimateAndCollectablesAmount() const;

    /// These answer the collectables manager's two events.
    void StartHandler();
    void StopHandler();

    Ref<Collectable> GetCollectable() override;
    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override;
    void NotifyCollectableObtained(int amount, int iconVariationIndex) override;
    bool ShouldSpawnCollectable() const;

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override { UpdateDateData(); }
    void OnComplete() override;

    void UpdateEventData();
    void LoadJigsawSave();
    bool IsLockedAnsShouldSkip();
    void OnGetOnlevelWon(bool won);
    /// The start of the cycle that holds now, and its end; fixes the activation day when it is not yet.
    std::pair<DateTime, DateTime> CurrentWindow();

    Ref<JigsawHomeButton> HomeButton() const;
    Ref<JigsawHomeButton> ResultsButton() const;

    Wiring _ui;
};

}
