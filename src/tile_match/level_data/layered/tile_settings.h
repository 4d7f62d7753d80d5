#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// How many tiles of one kind a layered level holds.
struct TargetTile
{
    int tileAssetId = 0;
    int count = 0;

    void Fields(JsonFields& field);
    bool operator==(const TargetTile&) const = default;
};

namespace TargetTileListExtensions
{
/// The first entry of that kind.
std::optional<TargetTile> Contains(const std::vector<TargetTile>& targetTiles, int tileAssetId);
}

/// The kinds and the targets of a layered level.
struct TileSettings
{
    int uniqueTilesCount = 2;
    std::vector<int> selectedTileScriptables = {};
    std::vector<TargetTile> targetTiles = {};
    std::vector<TargetTile> nonTargetTiles = {};

    std::string GetHashString() const;
    /// Compares the choice of kinds, and not the targets.
    static bool IsDifferent(const std::optional<TileSettings>& a, const std::optional<TileSettings>& b);

    /// With the targets scaled in whole triples, largest first. A low multiplier drops the smallest ones.
    TileSettings WithScaledTargets(float targetMultiplier) const;

    void Fields(JsonFields& field);
    bool operator==(const TileSettings&) const = default;
};

}
