#pragma once

#include "ads/mediation/ad_clients.h"
#include "foundation/mediator/core_events.h"
#include "foundation/mediator/mediator.h"

namespace Tumbletile
{

class PaidEventsSender;

/// Where every unit reports. Both outlive the units.
struct UnitServices
{
    PaidEventsSender& paidEventsSender;
    Mediator<ICoreEvent>& mediator;
};

/// What a banner unit is made from.
struct BannerUnitData
{
    std::shared_ptr<IBannerAdClient> client;
    UnitServices services;
    float refreshTimeInSeconds;
    float tryAgainTimeInSeconds;
};

/// What a full-screen unit is made from.
struct FullscreenUnitData
{
    using ClientCreator = std::function<std::shared_ptr<IFullscreenAdClient>()>;

    ClientCreator clientCreator;
    /// Empty when no fast unit id is configured.
    ClientCreator fastClientCreator;
    UnitServices services;
    float tryAgainTimeInSeconds;
    /// These run at every opening and close, before the callbacks of that showing.
    std::function<void()> defaultOnShowAction = {};
    std::function<void()> defaultOnCloseAction = {};
};

}
