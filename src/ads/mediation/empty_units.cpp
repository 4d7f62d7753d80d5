#include "ads/mediation/empty_units.h"

#include "ads/units/ad_timers_handler.h"

namespace Tumbletile::EmptyUnits
{

namespace
{

template <class Interface>
class EmptyUnit : public Interface
{
public:
    EmptyUnit(std::string name, std::string adapterName)
        : _name(std::move(name)), _adapterName(std::move(adapterName)), _timers(_name, -1, -1, nullptr)
    {
    }

    std::string AdUnitId() const override { return _name; }
    std::string AmazonAdUnitId() const override { return ""; }
    std::string MediationAdapterClassName() const override { return _adapterName; }
    bool IsLoaded() const override { return false; }
    const AdTimersHandler& Timers() const override { return _timers; }
    void DestroyAdUnit() override {}

private:
    std::string _name;
    std::string _adapterName;
    AdTimersHandler _timers;
};

class EmptyBannerUnit final : public EmptyUnit<IMrecUnit>
{
public:
    explicit EmptyBannerUnit(std::string name) : EmptyUnit(std::move(name), "EmptyBanner") {}

    Vector2 AdSizeInPixels() const override { return {}; }
    Vector2 AdSizeInDp() const override { return {}; }
    bool CurrentlyVisible() const override { return false; }
    bool SetVisibility(bool) override { return false; }
    void SetPositionToTop() override {}
    void SetPositionToBottom() override {}
    void SetPosition(int, int, bool) override {}
    void SetPositionBasedOnPercentage(float, float) override {}
};

class EmptyFullscreenUnit final : public EmptyUnit<IFullscreenUnit>
{
public:
    using EmptyUnit::EmptyUnit;

    bool Show(FullscreenCallbacks) override { return false; }
};

}

std::shared_ptr<IBannerUnit> EmptyFooterUnit()
{
    static const auto instance = std::make_shared<EmptyBannerUnit>("EmptyFooterUnit");
    return instance;
}

std::shared_ptr<IMrecUnit> EmptyMrecUnit()
{
    static const auto instance = std::make_shared<EmptyBannerUnit>("EmptyMrecUnit");
    return instance;
}

std::shared_ptr<IFullscreenUnit> EmptyInterstitialUnit()
{
    static const auto instance = std::make_shared<EmptyFullscreenUnit>("EmptyInterstitialUnit", "EmptyInterstitial");
    return instance;
}

std::shared_ptr<IFullscreenUnit> EmptyRewardedUnit()
{
    static const auto instance = std::make_shared<EmptyFullscreenUnit>("EmptyRewardedUnit", "EmptyRewarded");
    return instance;
}

bool IsEmpty(const IAdMediationUnit& unit)
{
    return dynamic_cast<const EmptyBannerUnit*>(&unit) || dynamic_cast<const EmptyFullscreenUnit*>(&unit);
}

const AdTimersHandler* TimersHandlerOf(const IAdMediationUnit* unit)
{
    return unit && !IsEmpty(*unit) ? &unit->Timers() : nullptr;
}

}
