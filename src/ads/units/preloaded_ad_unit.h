#pragma once

#include "ads/units/ad_timers_handler.h"
#include "ads/units/fast_ad_unit.h"

namespace Tumbletile
{

/// Keeps one full-screen ad loaded, with a new client for each. When none is ready it falls back on a fast ad, if it
/// has an id for one.
class PreloadedAdUnit : public IFullscreenUnit
{
public:
    std::string AdUnitId() const override { return _showing->Client().AdUnitId(); }
    std::string AmazonAdUnitId() const override { return _showing->Client().AmazonAdUnitId(); }
    std::string MediationAdapterClassName() const override { return _showing->Client().GetMediationAdapterClassName(); }
    bool IsLoaded() const override { return !_isDestroyed && _showing->Client().IsLoaded(); }
    const AdTimersHandler& Timers() const override { return _timers; }
    void DestroyAdUnit() override;

    /// Both also refuse while an earlier ad is still under way.
    bool Show(FullscreenCallbacks callbacks) override;
    bool ShowFastAd(FullscreenCallbacks callbacks);

    bool CanShowFastAd() const { return static_cast<bool>(_data.fastClientCreator); }
    /// Of the last fast ad; recorded only on a test device.
    const std::string& FastAdUnitId() const { return _fastAdUnitId; }
    const std::string& LastFastAdAdapterName() const { return _lastFastAdAdapterName; }

protected:
    PreloadedAdUnit(AdvertisementType type, FullscreenUnitData data);

    /// The second step of the construction, once the unit is shared.
    void Start();

private:
    bool IsBusy() const;
    void LoadAd();
    void LoadNextAd();
    void HandleOnAdLoaded();
    void RecordFastAd(FullscreenCallbacks& callbacks);

    AdvertisementType _type;
    FullscreenUnitData _data;
    AdTimersHandler _timers;
    std::shared_ptr<PaidEventHandler> _paidEventHandler;
    std::shared_ptr<FullscreenShowing> _showing;
    /// Destroyed, but kept for the revenue that its client may have queued.
    std::shared_ptr<FullscreenShowing> _previousShowing;
    std::shared_ptr<FastAdUnit> _fastUnit;
    std::string _fastAdUnitId;
    std::string _lastFastAdAdapterName;
    bool _isDestroyed = false;
};

class InterstitialUnit final : public PreloadedAdUnit
{
public:
    static std::shared_ptr<IFullscreenUnit> Create(FullscreenUnitData data);

private:
    using PreloadedAdUnit::PreloadedAdUnit;
};

class RewardedUnit final : public PreloadedAdUnit
{
public:
    static std::shared_ptr<IFullscreenUnit> Create(FullscreenUnitData data);

private:
    using PreloadedAdUnit::PreloadedAdUnit;
};

}
