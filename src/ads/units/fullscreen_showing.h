#pragma once

#include "ads/mediation/ad_units.h"
#include "ads/units/ad_reporter.h"
#include "ads/units/ad_timer.h"

namespace Tumbletile
{

/// The life of one full-screen client, from its load to its close: what the four full-screen formats have in common.
/// A rewarded video pays only if its reward was earned before the close.
class FullscreenShowing final : public Object
{
public:
    /// An ad that was accepted and has not appeared by then counts as closed, so that the game goes on.
    static constexpr float OpeningTimeoutInSeconds = 5;

    /// Makes the client and subscribes to it, but loads nothing yet.
    static std::shared_ptr<FullscreenShowing> Create(AdvertisementType type, const FullscreenUnitData& data,
                                                     std::shared_ptr<PaidEventHandler> paidEventHandler);

    /// Neither comes after `Destroy`.
    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;
    /// Raised once the callbacks have heard of the close. The listener may destroy this showing.
    Event<> OnEnded;

    IFullscreenAdClient& Client() const { return *_client; }
    const AdReporter& Reporter() const { return _reporter; }
    /// From `Show` until the close.
    bool IsShowing() const { return _callbacks.has_value(); }

    /// Announces the loaded ad to the rest of the game.
    void ReportLoaded() const;
    void Show(FullscreenCallbacks callbacks);
    /// A showing that is under way ends as closed.
    void Destroy();

private:
    FullscreenShowing(AdvertisementType type, const FullscreenUnitData& data,
                      std::shared_ptr<PaidEventHandler> paidEventHandler);

    bool IsFast() const;
    bool IsRewarded() const;
    void Subscribe();
    void HandleOnAdLoaded() const;
    void HandleOnAdFailedToLoad(const std::string& error) const;
    void HandleOnAdOpening();
    void HandleOnAdImpressionRecorded() const;
    void HandleOnAdClosed();
    void SettleReward(const FullscreenCallbacks& callbacks) const;

    AdReporter _reporter;
    std::shared_ptr<IFullscreenAdClient> _client;
    std::function<void()> _defaultOnShowAction;
    std::function<void()> _defaultOnCloseAction;
    AdTimer _openingTimer;
    std::optional<FullscreenCallbacks> _callbacks;
    bool _mustRewardUser = false;
    bool _isDestroyed = false;
};

}
