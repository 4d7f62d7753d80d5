#pragma once

#include "challenges/core/date_handler.h"
#include "challenges/core/time_left_text.h"
#include "engine/scene/component.h"
#include "metagame/popups/popup.h"
#include "metagame/rewards/base_reward.h"

#include <optional>

namespace Tumbletile
{

class AppTime;
class BaseChallengeProperties;
class ButtonScreenManager;
class ChallengeActivatorPanel;
class ChallengeDataManager;
class ChallengeDevMenu;
class ChallengeEndedPanel;
class ChallengeMainPanel;
class ChallengeShowButton;

/// Runs one timed challenge, event or sale: its period, its buttons and its popups. The view hub initialises it. See
/// docs/challenges.md.
class BaseChallengeController : public Component, public IPopupHandler
{
public:
    struct Parts
    {
        Ref<ChallengeDataManager> challengeDataManager;
        Ref<ChallengeActivatorPanel> challengeActivatorPanel = {};
        Ref<ChallengeMainPanel> challengeMainPanel = {};
        Ref<ChallengeEndedPanel> challengeEndedPanel = {};
        Ref<ChallengeDevMenu> devMenu = {};
    };

    /// Loads the record, makes the buttons and works out the period, once. An override calls it, and ends with
    /// `SetCanProceedToGameplay(true)`.
    virtual void Initialise(Ref<ButtonScreenManager> homeButtonScreenManager,
                            Ref<ButtonScreenManager> resultsButtonScreenManager);
    bool Initialised() const { return _initialised; }
    bool CanProceedToGameplay() const { return _canProceedToGameplay; }

    /// Begins the reasons of the panels' ad bans.
    virtual std::string AdBansName() const = 0;
    virtual void OnShowButtonClick() = 0;

    /// Not called before the record is loaded.
    virtual void OnDayChanged(const DateTime&) { UpdateDateData(); }

    /// Forgets the period's progress.
    virtual void DevelopmentReset() {}

    SequencePriority GetSequencePriority() const override { return SequencePriority::AfterChest; }
    /// The rank of the challenge's category for this player.
    int Priority() const override;
    void SendMyselfToPopup() final;

    // State

    virtual bool IsUnlocked() const;
    /// Below its level, and showing a lock for that.
    bool IsLocked() const;
    /// It is enabled, and the player has joined.
    bool IsActive() const;
    bool IsEventPeriodActive() const { return TimeUntilEndOfEvent() > TimeSpan(); }
    /// It has all three panels, and one of them is open.
    bool IsOpenNow() const;
    /// It needs no internet, or the clock is online.
    bool HasConnection() const;

    // Time

    DateTime EventStartDate() const { return _eventStartDate; }
    /// Real time, like every countdown: see `StoredEnd::RealTimeUntil`.
    TimeSpan TimeUntilEndOfEvent() const;

    virtual void SetNewEndTime(DateTime newEnd);
    const std::string& TimeRemainingString() const { return _timeRemainingString; }

    /// On each physics step outside a level.
    void UpdateChallengeTimeRemaining() { TimeChecker(); }

    // Views

    virtual void EnableButtonsOnScreen(bool ignoreRestrictions);
    virtual void DisableButtonsOnScreen();
    void CloseAllPanels(bool instant);

    /// Goods that were granted while a panel was open. They fly to their counters when it closes.
    virtual void CacheReceivedRewards(RewardList receivedRewards)
    {
        _rewardsReceivedCache = std::move(receivedRewards);
    }
    const RewardList& GetRewardsReceivedCache() const { return _rewardsReceivedCache; }
    void ClearRewardsReceivedCache() { _rewardsReceivedCache.clear(); }

    /// What the rules read. A sale may answer with a stand-in record, while its buttons always come from the
    /// configured asset.
    virtual Ref<BaseChallengeProperties> GetProperties() const { return ConfiguredProperties(); }
    static AppTime& GetAppTime();
    const Ref<ChallengeDataManager>& GetDataManager() const { return _parts.challengeDataManager; }
    const Ref<ChallengeActivatorPanel>& GetActivatorPanel() const { return _parts.challengeActivatorPanel; }
    const Ref<ChallengeMainPanel>& GetMainPanel() const { return _parts.challengeMainPanel; }
    const Ref<ChallengeEndedPanel>& GetEndedPanel() const { return _parts.challengeEndedPanel; }

    void OnApplicationFocus(bool hasFocus) final;

protected:
    explicit BaseChallengeController(Parts parts) : _parts(std::move(parts)) {}

    virtual Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const = 0;

    /// The properties as the challenge's own class. Throws with `message` when they are absent or of another kind.
    template <class Properties>
    const Properties& CastProperties(const char* message) const
    {
        const auto properties = GetProperties().template As<Properties>();
        if (!properties)
            throw Exception(message);
        return *properties;
    }

    /// The record as the challenge's own class.
    template <class Record>
    Record& DataManagerAs() const
    {
        return *GetDataManager().template As<Record>();
    }
    /// The configured asset, found once.
    Ref<BaseChallengeProperties> ConfiguredProperties() const;

    /// Works out the period and hands it to `SetPeriod`: at start-up, on a new day and after a remote update.
    virtual void UpdateDateData() = 0;
    void SetPeriod(const ChallengeWindow& window);
    /// Where the stored end was one that no window could have, gives the record `windowEnd`: the end of the window open
    /// now, so that the progress it holds stays in that window, or an earlier one that leaves it to an earlier window;
    /// with no window open it keeps no end. Called by `UpdateDateData` before the stored end is read.
    void MendDamagedEnd(std::optional<DateTime> windowEnd);
    /// The end for `MendDamagedEnd` while `window` is open, for a record whose progress belongs to its window. The
    /// record was stored no later than the last launch: when that ran before the window's day, the progress is an
    /// earlier window's, and so is the end given, the window's day; otherwise it is the window's own end.
    DateTime EndOfDamagedRecordsWindow(const ChallengeWindow& window) const;
    /// Like `SetPeriod`, for a window that counts from the midnight of its first day: outside it no time is left,
    /// and the record keeps the end it has. Says whether `now` lies inside.
    bool SetPeriodFromMidnight(const ChallengeWindow& window, DateTime now);

    /// Neither is called before the record is loaded, so that defaults never overwrite progress.
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}

    /// Stores that the goal is reached.
    virtual void OnComplete();
    virtual void TimeChecker() { ShowTimeRemaining(TimeUntilEndOfEvent()); }
    std::string ChangeTimeRemaining(TimeSpan time) const;
    /// Writes the remaining time's text anew only when it would change: when the second turns over, the
    /// connection comes or goes, or the language changes.
    void ShowTimeRemaining(TimeSpan remaining);

    /// Logs the reason when it is false.
    bool IsEnabled() const;
    virtual bool CanActivatorBeShown() const;
    virtual bool CanEndedBeShown() const;
    /// One of its panels is open.
    bool IsVisible() const;

    /// Each does nothing without its panel.
    void ShowActivatorPanel();
    void ShowMainPanel();
    void ShowEndedPanel();
    void CloseActivatorPanel(bool instant);
    void CloseMainPanel(bool instant);
    void CloseEndedPanel(bool instant);

    void SetCanProceedToGameplay(bool canProceed) { _canProceedToGameplay = canProceed; }
    const std::string& GetChallengeName() const;
    const Ref<ChallengeShowButton>& GetChallengeHomeButton() const { return _homeButton; }
    const Ref<ChallengeShowButton>& GetChallengeResultsButton() const { return _resultsButton; }

    /// Runs `action` on the home button and then the results button, each that exists and is a `Button`.
    template <class Button, class Action>
    void ForEachButton(Action action) const
    {
        for (const auto& button : {_homeButton.As<Button>(), _resultsButton.As<Button>()})
        {
            if (button)
                action(*button);
        }
    }

    DateTime _eventStartDate;
    DateTime _activationTime;
    DateTime _endOfEventTime;
    int _minimumStartHours = 0;
    bool _dateDataUpdated = false;
    std::string _timeRemainingString;

private:
    TimeLeftText::Countdown _countdown;

    void CreateButtons(const Ref<ButtonScreenManager>& home, const Ref<ButtonScreenManager>& results);
    /// Empty when it is enabled.
    std::string WhyNotEnabled() const;

    Parts _parts;
    Ref<ChallengeShowButton> _homeButton;
    Ref<ChallengeShowButton> _resultsButton;
    mutable Ref<BaseChallengeProperties> _properties;
    RewardList _rewardsReceivedCache;
    bool _initialised = false;
    bool _canProceedToGameplay = false;
};

}
