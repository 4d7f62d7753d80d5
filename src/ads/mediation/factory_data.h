#pragma once

#include "ads/mediation/ad_units.h"
#include "ads/mediation/unit_data.h"

#include <optional>

/// What the factory's handlers decide on: one record per kind of ad, filled afresh for every decision.

namespace Tumbletile::FactoryData
{

using FooterClientCreation =
    std::function<std::shared_ptr<IBannerAdClient>(const std::string& adUnit, const std::string& amazonId)>;
using FooterUnitCreation = std::function<std::shared_ptr<IBannerUnit>(BannerUnitData data)>;
using MrecClientCreation = FooterClientCreation;
using MrecUnitCreation = std::function<std::shared_ptr<IMrecUnit>(BannerUnitData data)>;
using InterstitialClientCreation =
    std::function<std::shared_ptr<IFullscreenAdClient>(const std::string& adUnit, const std::string& amazonId)>;
using InterstitialUnitCreation = std::function<std::shared_ptr<IFullscreenUnit>(FullscreenUnitData data)>;
using FastInterstitialClientCreation = std::function<std::shared_ptr<IFullscreenAdClient>(const std::string& adUnit)>;
using RewardedClientCreation = InterstitialClientCreation;
using RewardedUnitCreation = InterstitialUnitCreation;
using FastRewardedClientCreation = FastInterstitialClientCreation;

/// The facts every handler tests. The empty units are shared, one per kind, so a unit's address tells its kind apart
/// from a real unit's.
struct IFactoryHandlerData
{
    /// Null when the kind has no unit yet.
    const IAdMediationUnit* existingType = nullptr;
    const IAdMediationUnit* emptyType = nullptr;
    bool isAllowed = false;
    /// Absent when the kind has no unit yet.
    std::optional<std::string> existingUnitId = {};
    std::string unitId = {};
    std::string amazonId = {};
    /// The paid-events sender and the mediator the new unit reports to.
    UnitServices services;
    float tryAgainTimeInSeconds = 0;
    /// Destroyed before its replacement is built, since an SDK may know both by one id.
    std::shared_ptr<IAdMediationUnit> existingUnit = {};
};

template <class ClientCreation, class UnitCreation>
struct IFactoryHandlerDataOf : IFactoryHandlerData
{
    /// Either may be absent: the kind then gets no client, or no unit.
    ClientCreation clientCreator = {};
    UnitCreation unitCreator = {};
};

struct FooterFactoryData : IFactoryHandlerDataOf<FooterClientCreation, FooterUnitCreation>
{
    float refreshTimeInSeconds = 0;
};

struct MrecFactoryData : IFactoryHandlerDataOf<MrecClientCreation, MrecUnitCreation>
{
    float refreshTimeInSeconds = 0;
};

struct InterstitialFactoryData : IFactoryHandlerDataOf<InterstitialClientCreation, InterstitialUnitCreation>
{
    std::function<void()> fullScreenAdsClosedAction = {};
    FastInterstitialClientCreation fastClientCreator = {};
    std::string fastUnitId = {};
};

struct RewardedFactoryData : IFactoryHandlerDataOf<RewardedClientCreation, RewardedUnitCreation>
{
    std::function<void()> fullScreenAdsClosedAction = {};
    FastRewardedClientCreation fastClientCreator = {};
    std::string fastUnitId = {};
};

}
