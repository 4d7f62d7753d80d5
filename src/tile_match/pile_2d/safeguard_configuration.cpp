/*
 * Picks a multiplier by how far the attempt number is past the tier, from a list that must stay
 * sorted by threshold.
 */
#include "tile_match/pile_2d/safeguard_configuration.h"

#include "foundation/logging/debug.h"
#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

void Safeguard::Fields(JsonFields& field)
{
    field("overTierAttempt", overTierAttempt);
    field("multiplier", multiplier);
}

float SafeguardConfiguration::GetSafeGuardMultiplier(int tier, int attempt) const
{
    // Searches from the highest threshold down. With thresholds 2 and 5, tier 3 and attempt 8
    // differ by 5, which isn't over 5, so the entry for 2 applies. If none is passed, the
    // multiplier is 1.
    const auto reached = std::find_if(_safeguards.rbegin(), _safeguards.rend(), [&](const Safeguard& safeguard) {
        return safeguard.overTierAttempt < attempt - tier;
    });
    return reached == _safeguards.rend() ? 1 : reached->multiplier;
}

void SafeguardConfiguration::UpdateListWithSafeguards(std::vector<Safeguard> safeguards)
{
    // The search relies on this order. Among equal thresholds the one given last wins.
    std::ranges::stable_sort(safeguards, {}, &Safeguard::overTierAttempt);
    _safeguards = std::move(safeguards);
}

void SafeguardConfiguration::Serialize() const
{
    Debug::Log(ToJsonText(_safeguards));
}

void SafeguardConfiguration::Fields(JsonFields& field)
{
    field("safeguards", _safeguards);
}

void SafeguardConfiguration::OnEnable()
{
    // Fields loads the list in any order, so it is sorted here.
    UpdateListWithSafeguards(_safeguards);
}

}
