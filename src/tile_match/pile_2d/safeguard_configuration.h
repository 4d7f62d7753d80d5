#pragma once

#include "tile_match/level_data/singleton_data_asset.h"

#include <vector>

namespace Tumbletile
{

class JsonFields;

/// The share of its filler tiles that a level keeps once the attempts exceed its tier by more than that many.
struct Safeguard
{
    int overTierAttempt = 0;
    float multiplier = 1;

    void Fields(JsonFields& field);
};

/// The table that eases a level after repeated failures.
class SafeguardConfiguration : public DataAssets::SingletonDataAsset<SafeguardConfiguration>
{
public:
    static constexpr std::string_view File = "config/tile_match/safeguards.json";

    float GetSafeGuardMultiplier(int tier, int attempt) const;
    void UpdateListWithSafeguards(std::vector<Safeguard> safeguards);
    const std::vector<Safeguard>& Safeguards() const { return _safeguards; }

    /// Writes the table to the log.
    void Serialize() const;

    void Fields(JsonFields& field);
    void OnEnable() override;

private:
    std::vector<Safeguard> _safeguards;
};

}
