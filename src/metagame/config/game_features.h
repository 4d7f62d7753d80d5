#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Whether the game earns mainly by purchases or mainly by ads.
enum class MonetizationStrategy
{
    IAP,
    AD,
};
TUMBLETILE_ENUM_NAMES(MonetizationStrategy, IAP, AD);

/// The switches that follow from the monetization strategy, settled at first use. `IAP` has the first three, and `AD`
/// the last.
namespace GameFeatures
{

bool BoosterPanelEnabled();
bool LivesEnabled();
bool BottomNavigationEnabled();
bool WisdomFeature();

void SetBoosterPanelEnabled(bool enabled);
void SetLivesEnabled(bool enabled);
void SetBottomNavigationEnabled(bool enabled);
void SetWisdomFeature(bool enabled);

}

}
