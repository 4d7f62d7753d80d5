#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/focus_change_limiter.h"
#include "metagame/rewards/base_reward.h"
#include "store/purchase/unclaimed_purchases.h"

#include <algorithm>

namespace Tumbletile
{

class WeeklySaleProperties;

/// What the puzzle sale, the pick-one sale and the endless sale share: a window in each week, a popup that waits for a
/// won level, a button that resets the sale once its time is up, and focus changes taken at most once in five seconds.
class WeeklySaleController : public BaseChallengeController, public ISaleOffers
{
public:
    /// The framework's, then the level from which a won level counts, then the start-up may go on, and then the
    /// offers that were paid for with no buyer waiting are granted.
    void Initialise(Ref<ButtonScreenManager> homeButtonScreenManager,
                    Ref<ButtonScreenManager> resultsButtonScreenManager) override;

    /// The stand-in record while remote configuration turns every sale on.
    Ref<BaseChallengeProperties> GetProperties() const override;

    void OnShowButtonClick() override;
    Ref<IPopup> HandlePopupToShow() override;

    /// The testers' reset is the one that a new window makes.
    void DevelopmentReset() final { ClearProgress(); }

protected:
    using BaseChallengeController::BaseChallengeController;

    /// The settings as configured, whatever the remote switch says.
    Ref<WeeklySaleProperties> GetSaleProperties() const;

    /// Works out this week's window, then the state of the sale.
    void UpdateDateData() final;
    /// When now lies outside the window, which counts from the midnight of its first day.
    virtual void OnOutsideWindow() {}
    /// When the record was left by an earlier window: the sale starts afresh.
    void StartNewWindow();
    /// Forgets what was bought and that the player joined, and counts won levels from now.
    virtual void ClearProgress() = 0;
    /// Refreshes what the sale shows from its record, unless its time is up or it is on the screen. Its buttons
    /// show once the player has joined, until the sale is completed.
    void UpdateEventData();
    virtual void LoadSaleData() {}

    /// The popup that the queue shows: the activator, unless a sale opens its main panel at once.
    virtual Ref<IPopup> PopupPanel() const;
    /// A level must be won after start-up or a reset before the popup shows.
    bool CanActivatorBeShown() const override;
    void CountLevelsFromNow();

    /// For an offer that is not the one the sale waits for, so that the record has nothing to move on: its goods.
    template <class Item>
    static bool GrantGoodsOf(const std::vector<Item>& offers, const std::string& productId)
    {
        const auto offer = std::ranges::find(offers, productId, &Item::productId);
        if (offer == offers.end())
            return false;
        GrantGoods(offer->items);
        return true;
    }
    static void GrantGoods(const RewardList& goods);

    void OnFocusGained() override;
    void OnFocusLost() override;

private:
    int _firstLevelIndex = 0;
    FocusChangeLimiter _focus;
};

}
