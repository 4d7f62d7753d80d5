#pragma once

#include "runtime/event.h"

#include <cstdint>
#include <string>

namespace Tumbletile
{

/// What an ad reports. Only full-screen ads close, and only a rewarded video earns a reward.
struct AdClientCallbacks
{
    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    /// The value in millionths, and the currency's code.
    Event<std::int64_t, const std::string&> OnPaidEvent;
    Event<> OnAdOpening;
    Event<> OnAdClicked;
    Event<> OnAdImpressionRecorded;
    /// Also when the ad could not be displayed.
    Event<> OnAdClosed;
    Event<> OnUserEarnedReward;

    template <class T>
    void Unsubscribe(T* listener)
    {
        ForEachEvent([listener](auto& event) { event.RemoveAll(listener); });
    }

    void ClearEvents()
    {
        ForEachEvent([](auto& event) { event.Clear(); });
    }

private:
    template <class Action>
    void ForEachEvent(Action action)
    {
        for (auto* event :
             {&OnAdLoaded, &OnAdOpening, &OnAdClicked, &OnAdImpressionRecorded, &OnAdClosed, &OnUserEarnedReward})
            action(*event);
        action(OnAdFailedToLoad);
        action(OnPaidEvent);
    }
};

/// One ad object of a mediation's SDK, as a unit drives it. Its events come on the main thread; one that was already
/// queued may still come after `Destroy`.
class IAdClient : public Object, public AdClientCallbacks
{
public:
    const std::string& AdUnitId() const { return _adUnitId; }
    const std::string& AmazonAdUnitId() const { return _amazonAdUnitId; }
    /// For logs: "FooterClient".
    const std::string& Name() const { return _name; }

    /// The network that served the last ad; empty before the first.
    virtual std::string GetMediationAdapterClassName() const = 0;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

protected:
    IAdClient(std::string name, std::string adUnitId, std::string amazonAdUnitId)
        : _name(std::move(name)), _adUnitId(std::move(adUnitId)), _amazonAdUnitId(std::move(amazonAdUnitId))
    {
    }

private:
    std::string _name;
    std::string _adUnitId;
    std::string _amazonAdUnitId;
};

/// The client of a footer or of a medium rectangle.
class IBannerAdClient : public IAdClient
{
public:
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    /// Its top left corner, in pixels from the top left of the screen.
    virtual void SetPosition(int x, int y) = 0;
    virtual void Hide() = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;

protected:
    using IAdClient::IAdClient;
};

/// The client of an interstitial or of a rewarded video. It serves one showing.
class IFullscreenAdClient : public IAdClient
{
public:
    virtual bool IsLoaded() const = 0;

protected:
    using IAdClient::IAdClient;
};

}
