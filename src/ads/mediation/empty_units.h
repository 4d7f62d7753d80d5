#pragma once

#include "ads/mediation/ad_units.h"

/// The shared units of the kinds that are not allowed or have no id. They never load and refuse to show, so that no
/// caller has to ask whether there is a unit.

namespace Tumbletile::EmptyUnits
{

std::shared_ptr<IBannerUnit> EmptyFooterUnit();
std::shared_ptr<IMrecUnit> EmptyMrecUnit();
std::shared_ptr<IFullscreenUnit> EmptyInterstitialUnit();
std::shared_ptr<IFullscreenUnit> EmptyRewardedUnit();

/// One of the four above.
bool IsEmpty(const IAdMediationUnit& unit);

/// The timers of a real unit; null for an empty one or none.
const AdTimersHandler* TimersHandlerOf(const IAdMediationUnit* unit);

}
