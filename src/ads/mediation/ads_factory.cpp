#include "ads/mediation/ads_factory.h"

#include "ads/mediation/empty_units.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

namespace
{

using Request = AdsFactory::Request;

enum class Outcome
{
    Keep,
    EmptyUnit,
    RealUnit,
};

struct FactoryCase
{
    std::string_view name;
    Outcome outcome;
};

/// The first case that fits decides.
FactoryCase SelectCase(const Request& request, const IAdMediationUnit& emptyUnit)
{
    using enum Outcome;
    const bool isEmpty = request.existing.get() == &emptyUnit;
    if (!request.isAllowed)
        return isEmpty ? FactoryCase{"NotAllowedWhenEmpty", Keep} : FactoryCase{"NotAllowedWhenNonEmpty", EmptyUnit};
    if (request.unitId.empty())
        return isEmpty ? FactoryCase{"EmptyUnitIdWhenEmpty", Keep} : FactoryCase{"EmptyUnitIdWhenNonEmpty", EmptyUnit};
    if (isEmpty || !request.existing)
        return {"ShouldBeNonEmptyWhenEmptyOrNull", RealUnit};
    if (request.existing->AdUnitId() != request.unitId)
        return {"ShouldBeNonEmptyWhenNonEmptyAndUnitIdChanged", RealUnit};
    return {"ShouldBeNonEmptyWhenNonEmptyAndNonNull", Keep};
}

template <class Unit, class Create>
std::shared_ptr<Unit> Resolve(std::string_view operation, const Request& request, std::shared_ptr<Unit> emptyUnit,
                              Create createRealUnit)
{
    const FactoryCase selected = SelectCase(request, *emptyUnit);
    Debug::Log(Format("{0} resolved to {1}", operation, selected.name));
    if (selected.outcome == Outcome::Keep)
        return nullptr;
    if (request.existing)
        request.existing->DestroyAdUnit();
    return selected.outcome == Outcome::EmptyUnit ? emptyUnit : createRealUnit();
}

BannerUnitData BannerData(const Request& request, const AdsFactory::ClientCreation<IBannerAdClient>& createClient)
{
    return {
        .client = createClient(request.unitId, request.amazonId),
        .services = request.services,
        .refreshTimeInSeconds = request.refreshTimeInSeconds,
        .tryAgainTimeInSeconds = request.tryAgainTimeInSeconds,
    };
}

FullscreenUnitData FullscreenData(const Request& request,
                                  const AdsFactory::ClientCreation<IFullscreenAdClient>& createClient,
                                  const AdsFactory::FastClientCreation& createFastClient)
{
    FullscreenUnitData::ClientCreator fastClientCreator;
    if (!request.fastUnitId.empty())
        fastClientCreator = std::bind_front(createFastClient, request.fastUnitId);
    return {
        .clientCreator = std::bind_front(createClient, request.unitId, request.amazonId),
        .fastClientCreator = fastClientCreator,
        .services = request.services,
        .tryAgainTimeInSeconds = request.tryAgainTimeInSeconds,
        .defaultOnCloseAction = request.fullScreenAdsClosedAction,
    };
}

}

std::shared_ptr<IBannerUnit> AdsFactory::ShouldCreateNewFooter(const Request& request) const
{
    return Resolve("ShouldCreateNewFooter", request, EmptyUnits::EmptyFooterUnit(),
                   [&] { return _unitData.footerUnitFunc(BannerData(request, _clientData.footerClientFunc)); });
}

std::shared_ptr<IMrecUnit> AdsFactory::ShouldCreateNewMrec(const Request& request) const
{
    return Resolve("ShouldCreateNewMrec", request, EmptyUnits::EmptyMrecUnit(),
                   [&] { return _unitData.mrecUnitFunc(BannerData(request, _clientData.mrecClientFunc)); });
}

std::shared_ptr<IFullscreenUnit> AdsFactory::ShouldCreateNewInterstitial(const Request& request) const
{
    return Resolve("ShouldCreateNewInterstitial", request, EmptyUnits::EmptyInterstitialUnit(), [&] {
        return _unitData.interstitialUnitFunc(
            FullscreenData(request, _clientData.interstitialClientFunc, _clientData.fastInterstitialClientFunc));
    });
}

std::shared_ptr<IFullscreenUnit> AdsFactory::ShouldCreateNewRewarded(const Request& request) const
{
    return Resolve("ShouldCreateNewRewarded", request, EmptyUnits::EmptyRewardedUnit(), [&] {
        return _unitData.rewardedUnitFunc(
            FullscreenData(request, _clientData.rewardedClientFunc, _clientData.fastRewardedClientFunc));
    });
}

}
