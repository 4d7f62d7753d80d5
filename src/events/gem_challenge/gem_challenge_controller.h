#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "metagame/collectables/collectable_handler.h"
#include "runtime/event.h"
#include "runtime/task.h"

#include <array>

namespace Tumbletile
{

class GemChallengeDataManager;
class GemChallengeHomeButton;
class GemChallengeProperties;
class LocalizedRichText;
struct GemChest;

namespace Analytics
{
struct ChallengeReport;
}

namespace Ui
{
class Image;
class Label;
}

/// The gem challenge: in its week levels hold gems, and the gems of won levels fill a bar towards a bronze, a silver
/// and a gold chest in turn. The gold chest ends the week.
class GemChallengeController final : public BaseChallengeController, public ICollectableHandler
{
public:
    enum class Chest
    {
        Bronze,
        Silver,
        Gold,
    };

    struct Wiring
    {
        Parts challenge;
        /// Of the main panel.
        Ref<LocalizedRichText> howManyLeftText;
        /// By chest.
        std::array<Ref<Ui::Image>, 3> fillBars;
        /// Each shows while its chest is not claimed.
        std::array<Ref<SceneObject>, 3> chestImages;
    };

    static constexpr const char* AdBanReason = "Gem";
    static constexpr const char* StateKey = "gem_state";
    static constexpr const char* HowManyLeftKey = "dez_ch_gems_how_many_left_description";
    static constexpr const char* HowManyLeftFallback = "Collect {0} more gems to unlock the next reward!";

    /// Empty while no loaded scene has one.
    static Ref<GemChallengeController> Get();
    static bool IsControllerAvailable() { return static_cast<bool>(Get()); }

    /// For the notch.
    Event<> OnEventInitialise;
    Event<> OnEventReset;

    explicit GemChallengeController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    void DevelopmentReset() override;

    /// Throws when the properties are absent or of another kind.
    const GemChallengeProperties& GetCastProperties() const;
    GemChallengeDataManager& Record() const;
    static int TokensHeld();
    static void SetTokensHeld(int tokens);

    void ForceUpdateData() { UpdateDateData(); }

    // Gems.

    void StartHandler();
    void StopHandler();
    Ref<Collectable> GetCollectable() override;
    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override;
    void NotifyCollectableObtained(int amount, int iconVariationIndex) override;
    /// Counts only within the week, and not with a clock behind the last gain.
    void CollectGems(int amount, bool instant);

    // Chests.

    /// 0 to 3: the chests claimed.
    int GetStateFromChests() const;
    /// The next chest is full.
    bool ShouldShowForGift() const;
    /// The first that is not claimed; none when all are.
    std::optional<Chest> NextChest() const;
    /// Of the next chest, from 0 to 1; 0 when all are claimed.
    float GetFillAmount() const;
    /// Claims the next chest when it is full, and plays it.
    void ClaimReward();

    void UpdateView(bool instant, bool skipAnimation);

    /// Joins the week: the activator calls it when it shows.
    void OnActivateChallenge();
    /// Throws outside the week.
    std::string FindCurrentActivePeriod() const;
    /// Sends the end of a week that closed before the gold chest, and resets it.
    void EndExpiredWeek();

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override { UpdateDateData(); }
    void OnComplete() override;

    void UpdateEventData();
    void LoadGemData();
    void IncreaseToken(int amount, bool instant);
    Task<> Claim();

    void UpdateMainPanel() const;
    void UpdatePanelFillBar() const;
    void ChestsUnlock() const;
    void UpdateButtonsView(bool instant, float fill, bool skipAnimation) const;
    Ref<GemChallengeHomeButton> HomeButton() const;
    Ref<GemChallengeHomeButton> ResultsButton() const;

    /// The gems that each chest needs on top of the ones before.
    int Required(Chest chest) const;
    bool IsClaimed(Chest chest) const;
    const GemChest& ChestOf(Chest chest) const;
    Analytics::ChallengeReport Report(std::string state) const;

    Wiring _ui;
};

}
