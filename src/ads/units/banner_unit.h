#pragma once

#include "ads/mediation/ad_units.h"
#include "ads/units/ad_reporter.h"
#include "ads/units/ad_timers_handler.h"

namespace Tumbletile
{

/// Keeps one banner view loaded, shown or hidden, and in its place. A subclass decides when it refreshes.
class ABannerUnit : public virtual IBannerUnit
{
public:
    std::string AdUnitId() const override { return _client ? _client->AdUnitId() : ""; }
    std::string AmazonAdUnitId() const override { return _client ? _client->AmazonAdUnitId() : ""; }
    std::string MediationAdapterClassName() const override
    {
        return _client ? _client->GetMediationAdapterClassName() : "";
    }
    bool IsLoaded() const override { return _isLoaded; }
    const AdTimersHandler& Timers() const override { return _timers; }
    void DestroyAdUnit() override;

    Vector2 AdSizeInPixels() const override { return _adSizeInPixels; }
    Vector2 AdSizeInDp() const override { return _adSizeInDp; }
    bool CurrentlyVisible() const override { return _currentlyVisible; }
    bool SetVisibility(bool setToVisible) override;
    void SetPositionToTop() override;
    void SetPositionToBottom() override;

protected:
    ABannerUnit(AdvertisementType type, const BannerUnitData& data, float refreshTimerSeconds);

    /// The second step of the construction, once the unit is whole and shared: it subscribes and loads.
    void Start();
    void LoadAd();

    virtual void HandleOnAdOpening() = 0;
    virtual void EmitShowImpression() = 0;
    /// These two are not called once the unit is destroyed.
    virtual void AfterAdLoaded() {}
    virtual void AfterSetVisibility(bool hasChanged) = 0;

    /// Null once the unit is destroyed.
    std::shared_ptr<IBannerAdClient> _client;
    AdReporter _reporter;
    AdTimersHandler _timers;

private:
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);

    bool _currentlyVisible = false;
    bool _isLoaded = false;
    Vector2 _adSizeInPixels;
    Vector2 _adSizeInDp;
};

}
