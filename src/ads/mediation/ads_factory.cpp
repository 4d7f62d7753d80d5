#include "ads/mediation/ads_factory.h"

#include "ads/mediation/empty_units.h"
#include "ads/mediation/factory_handlers.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

namespace
{

using namespace FactoryData;

/// The facts every kind shares, read from the request.
template <class Data, class ClientCreation, class UnitCreation>
Data Fill(const AdsFactory::Request& request, const IAdMediationUnit& emptyUnit, ClientCreation clientCreator,
          UnitCreation unitCreator)
{
    const IAdMediationUnit* existing = request.existing.get();
    return {{
        {
            .existingType = existing,
            .emptyType = &emptyUnit,
            .isAllowed = request.isAllowed,
            .existingUnitId = existing ? std::optional(existing->AdUnitId()) : std::nullopt,
            .unitId = request.unitId,
            .amazonId = request.amazonId,
            .services = request.services,
            .tryAgainTimeInSeconds = request.tryAgainTimeInSeconds,
            .existingUnit = request.existing,
        },
        std::move(clientCreator),
        std::move(unitCreator),
    }};
}

/// The full-screen kinds also have a fast client, and an action for the close of every ad.
template <class Data, class ClientCreation, class FastClientCreation, class UnitCreation>
Data FillFullscreen(const AdsFactory::Request& request, const IAdMediationUnit& emptyUnit, ClientCreation clientCreator,
                    FastClientCreation fastClientCreator, UnitCreation unitCreator)
{
    auto data = Fill<Data>(request, emptyUnit, std::move(clientCreator), std::move(unitCreator));
    data.fullScreenAdsClosedAction = request.fullScreenAdsClosedAction;
    data.fastClientCreator = std::move(fastClientCreator);
    data.fastUnitId = request.fastUnitId;
    return data;
}

template <class Data, class Unit>
bool Resolve(std::string_view operation, const Data& data, std::shared_ptr<Unit>& newUnit,
             bool (AFactoryHandler::*handle)(const Data&, std::shared_ptr<Unit>&, std::string_view&) const)
{
    std::string_view selectedType;
    const bool result = (FactoryHandlers::Chain().*handle)(data, newUnit, selectedType);
    Debug::Log(Format("{0} resolved to {1}", operation, selectedType));
    return result;
}

}

bool AdsFactory::ShouldCreateNewFooter(const Request& request, std::shared_ptr<IBannerUnit>& newUnit) const
{
    auto data = Fill<FooterFactoryData>(request, *EmptyUnits::EmptyFooterUnit(), _clientData.footerClientFunc,
                                        _unitData.footerUnitFunc);
    data.refreshTimeInSeconds = request.refreshTimeInSeconds;
    return Resolve("ShouldCreateNewFooter", data, newUnit, &AFactoryHandler::HandleFooterRequest);
}

bool AdsFactory::ShouldCreateNewMrec(const Request& request, std::shared_ptr<IMrecUnit>& newUnit) const
{
    auto data = Fill<MrecFactoryData>(request, *EmptyUnits::EmptyMrecUnit(), _clientData.mrecClientFunc,
                                      _unitData.mrecUnitFunc);
    data.refreshTimeInSeconds = request.refreshTimeInSeconds;
    return Resolve("ShouldCreateNewMrec", data, newUnit, &AFactoryHandler::HandleMrecRequest);
}

bool AdsFactory::ShouldCreateNewInterstitial(const Request& request, std::shared_ptr<IFullscreenUnit>& newUnit) const
{
    const auto data = FillFullscreen<InterstitialFactoryData>(
        request, *EmptyUnits::EmptyInterstitialUnit(), _clientData.interstitialClientFunc,
        _clientData.fastInterstitialClientFunc, _unitData.interstitialUnitFunc);
    return Resolve("ShouldCreateNewInterstitial", data, newUnit, &AFactoryHandler::HandleInterstitialRequest);
}

bool AdsFactory::ShouldCreateNewRewarded(const Request& request, std::shared_ptr<IFullscreenUnit>& newUnit) const
{
    const auto data =
        FillFullscreen<RewardedFactoryData>(request, *EmptyUnits::EmptyRewardedUnit(), _clientData.rewardedClientFunc,
                                            _clientData.fastRewardedClientFunc, _unitData.rewardedUnitFunc);
    return Resolve("ShouldCreateNewRewarded", data, newUnit, &AFactoryHandler::HandleRewardedRequest);
}

}
