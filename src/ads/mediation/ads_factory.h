#pragma once

#include "ads/mediation/ad_units.h"
#include "ads/mediation/unit_data.h"

namespace Tumbletile
{

/// Decides for each kind of ad whether its unit must be replaced, and by what: the empty unit, or a new real one.
class AdsFactory
{
public:
    template <class Client>
    using ClientCreation =
        std::function<std::shared_ptr<Client>(const std::string& adUnit, const std::string& amazonId)>;
    using FastClientCreation = std::function<std::shared_ptr<IFullscreenAdClient>(const std::string& adUnit)>;

    /// The ads module supplies these.
    struct FactoryUnitData
    {
        std::function<std::shared_ptr<IBannerUnit>(BannerUnitData)> footerUnitFunc;
        std::function<std::shared_ptr<IMrecUnit>(BannerUnitData)> mrecUnitFunc;
        std::function<std::shared_ptr<IFullscreenUnit>(FullscreenUnitData)> interstitialUnitFunc;
        std::function<std::shared_ptr<IFullscreenUnit>(FullscreenUnitData)> rewardedUnitFunc;
    };

    /// The mediation supplies these.
    struct FactoryClientData
    {
        ClientCreation<IBannerAdClient> footerClientFunc;
        ClientCreation<IBannerAdClient> mrecClientFunc;
        ClientCreation<IFullscreenAdClient> interstitialClientFunc;
        FastClientCreation fastInterstitialClientFunc;
        ClientCreation<IFullscreenAdClient> rewardedClientFunc;
        FastClientCreation fastRewardedClientFunc;
    };

    /// What one kind should be now.
    struct Request
    {
        /// Null before the first creation.
        std::shared_ptr<IAdMediationUnit> existing;
        bool isAllowed;
        std::string unitId;
        std::string amazonId;
        UnitServices services;
        float tryAgainTimeInSeconds;
        /// For banners.
        float refreshTimeInSeconds = 0;
        /// For full-screen ads.
        std::string fastUnitId = {};
        std::function<void()> fullScreenAdsClosedAction = {};
    };

    explicit AdsFactory(FactoryUnitData unitData) : _unitData(std::move(unitData)) {}

    void AppendClientData(FactoryClientData clientData) { _clientData = std::move(clientData); }

    /// Each gives the unit to take the existing one's place, or null to keep it. A unit that is replaced is destroyed
    /// first, since an SDK may know both by one id.
    std::shared_ptr<IBannerUnit> ShouldCreateNewFooter(const Request& request) const;
    std::shared_ptr<IMrecUnit> ShouldCreateNewMrec(const Request& request) const;
    std::shared_ptr<IFullscreenUnit> ShouldCreateNewInterstitial(const Request& request) const;
    std::shared_ptr<IFullscreenUnit> ShouldCreateNewRewarded(const Request& request) const;

private:
    FactoryUnitData _unitData;
    FactoryClientData _clientData = {};
};

}
