#pragma once

#include "ads/fast_ad_failure_cause.h"
#include "ads/wrappers/ad_wrapper.h"

#include <memory>

namespace Tumbletile
{

class AdsUi;
class IFullscreenUnit;
struct FullscreenCallbacks;

/// Shows a rewarded video; neither bans nor pacing apply. The game goes through `RewardedVideoManager`.
class RewardedAd final : public IAdWrapper
{
public:
    /// Any of them may be empty.
    struct CallbackActions
    {
        using FastRewardedFailureCause = FastAdFailureCause;

        /// One of these two follows `onAdClosed`.
        std::function<void()> onRewardUser = {};
        std::function<void()> onAdCancelled = {};
        std::function<void(bool isFastRewarded)> onAdShown = {};
        std::function<void(bool isFastRewarded)> onAdClosed = {};
        /// Ends the request in place of all the others.
        std::function<void(FastRewardedFailureCause cause, const std::string& error)> onFastAdFailed = {};
    };

    RewardedAd() : IAdWrapper("rewarded") {}

    /// `adsUi` must outlive the binding.
    void Initialize(std::shared_ptr<IFullscreenUnit> rewardedUnit, bool hasFastRewardedVideos, AdsUi& adsUi);

    /// A video is loaded. A fast one can be asked for without that.
    bool IsAvailable() const;

    /// False, with no callback, when there is nothing to show. After true the callbacks tell how it ends, which a
    /// fast video without a network does before this returns.
    bool Show(CallbackActions actions);
    bool Show(std::function<void()> onRewardUser, std::function<void()> onAdCancelled);

protected:
    const IAdMediationUnit* Unit() const override;

private:
    struct Request
    {
        CallbackActions actions;
        bool hasEnded = false;
    };

    FullscreenCallbacks MutateCallbacks(const std::shared_ptr<Request>& request);
    void HandleClosed(Request& request, bool isFast);
    void HandleFastAdFailed(Request& request, FastAdFailureCause cause, const std::string& error);

    std::shared_ptr<IFullscreenUnit> _rewardedUnit;
    bool _hasFastRewardedVideos = false;
    AdsUi* _adsUi = nullptr;
};

}
