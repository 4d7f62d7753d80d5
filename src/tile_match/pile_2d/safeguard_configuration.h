#pragma once

#include "engine/assets/data_asset.h"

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
class SafeguardConfiguration : public DataAsset
{
public:
    /// The game's table.
    static Ref<SafeguardConfiguration> Get();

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
