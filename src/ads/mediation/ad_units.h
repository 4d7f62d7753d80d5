#pragma once

#include "ads/fast_ad_failure_cause.h"
#include "engine/math/vector.h"
#include "runtime/ref.h"

#include <functional>
#include <string>

namespace Tumbletile
{

class AdTimersHandler;

/// Keeps ads of one kind loaded, whichever mediation serves them. The wrappers call the units, and the units their
/// clients.
class IAdMediationUnit : public Object
{
public:
    /// Both are empty while the unit has no client.
    virtual std::string AdUnitId() const = 0;
    virtual std::string AmazonAdUnitId() const = 0;
    virtual std::string MediationAdapterClassName() const = 0;
    /// A banner stays loaded from its first ad on.
    virtual bool IsLoaded() const = 0;
    virtual const AdTimersHandler& Timers() const = 0;
    /// Afterwards the unit refuses to show.
    virtual void DestroyAdUnit() = 0;
};

class IBannerUnit : public IAdMediationUnit
{
public:
    /// Both are zero until the first ad has loaded.
    virtual Vector2 AdSizeInPixels() const = 0;
    virtual Vector2 AdSizeInDp() const = 0;

    virtual bool CurrentlyVisible() const = 0;
    /// True when that changed the visibility.
    virtual bool SetVisibility(bool setToVisible) = 0;
    virtual void SetPositionToTop() = 0;
    virtual void SetPositionToBottom() = 0;
};

class IMrecUnit : public virtual IBannerUnit
{
public:
    /// In pixels from the top left of the screen. With the flag the point is the ad's middle, else its top left corner.
    virtual void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) = 0;
    /// Takes fractions of the free room, from the left and from the top.
    virtual void SetPositionBasedOnPercentage(float horizontal, float vertical) = 0;
};

/// How one showing of a full-screen ad goes. Any of them may be empty.
struct FullscreenCallbacks
{
    /// An interstitial reports this only when it is a fast one.
    std::function<void(bool isFast)> onAdShown = {};
    std::function<void(bool isFast)> onAdClosed = {};
    /// For a rewarded video, one of these two follows the close.
    std::function<void()> onRewardUser = {};
    std::function<void()> onAdCancelled = {};

    std::function<void()> onFastAdRequested = {};
    /// Also after a time-out, when the ad is no longer shown.
    std::function<void()> onFastAdLoaded = {};
    std::function<void(FastAdFailureCause cause, const std::string& error)> onFastAdFailed = {};
};

/// The unit of the interstitials or of the rewarded videos.
class IFullscreenUnit : public IAdMediationUnit
{
public:
    /// False, with no callback, when nothing can be shown.
    virtual bool Show(FullscreenCallbacks callbacks) = 0;
};

}
