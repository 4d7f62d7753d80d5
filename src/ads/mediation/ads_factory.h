#pragma once

#include "ads/mediation/ad_units.h"
#include "ads/mediation/factory_data.h"

namespace Tumbletile
{

/// Decides for each kind of ad whether its unit must be replaced, and by what: the empty unit, or a new real one.
class AdsFactory
{
public:
    using FooterClientCreation = FactoryData::FooterClientCreation;
    using FooterUnitCreation = FactoryData::FooterUnitCreation;
    using MrecClientCreation = FactoryData::MrecClientCreation;
    using MrecUnitCreation = FactoryData::MrecUnitCreation;
    using InterstitialClientCreation = FactoryData::InterstitialClientCreation;
    using InterstitialUnitCreation = FactoryData::InterstitialUnitCreation;
    using FastInterstitialClientCreation = FactoryData::FastInterstitialClientCreation;
    using RewardedClientCreation = FactoryData::RewardedClientCreation;
    using RewardedUnitCreation = FactoryData::RewardedUnitCreation;
    using FastRewardedClientCreation = FactoryData::FastRewardedClientCreation;

    /// The ads module supplies these. Any may be absent: the kind then gets no unit.
    struct FactoryUnitData
    {
        FooterUnitCreation footerUnitFunc = {};
        MrecUnitCreation mrecUnitFunc = {};
        InterstitialUnitCreation interstitialUnitFunc = {};
        RewardedUnitCreation rewardedUnitFunc = {};
    };

    /// The mediation supplies these. Any may be absent: the kind's units then get no client.
    struct FactoryClientData
    {
        FooterClientCreation footerClientFunc = {};
        MrecClientCreation mrecClientFunc = {};
        InterstitialClientCreation interstitialClientFunc = {};
        FastInterstitialClientCreation fastInterstitialClientFunc = {};
        RewardedClientCreation rewardedClientFunc = {};
        FastRewardedClientCreation fastRewardedClientFunc = {};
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

    /// Replaces all six client callbacks.
    AdsFactory& AppendClientData(FactoryClientData clientData)
    {
        _clientData = std::move(clientData);
        return *this;
    }

    /// Each answers true when the kind's unit must become `newUnit`, which is null when the kind has no unit callback,
    /// and false to keep the existing one (`newUnit` is then null). A unit that is replaced is destroyed first, since
    /// an SDK may know both by one id.
    bool ShouldCreateNewFooter(const Request& request, std::shared_ptr<IBannerUnit>& newUnit) const;
    bool ShouldCreateNewMrec(const Request& request, std::shared_ptr<IMrecUnit>& newUnit) const;
    bool ShouldCreateNewInterstitial(const Request& request, std::shared_ptr<IFullscreenUnit>& newUnit) const;
    bool ShouldCreateNewRewarded(const Request& request, std::shared_ptr<IFullscreenUnit>& newUnit) const;

private:
    FactoryUnitData _unitData;
    FactoryClientData _clientData = {};
};

}
