#pragma once

#include "tile_match/level_data/level_data.h"
#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

namespace Models
{

/// The built-in levels of the pile.
class Progression : public DataAssets::SingletonDataAsset<Progression>, public IProgression
{
public:
    static constexpr std::string_view File = "levels/progression.json";

    std::vector<std::shared_ptr<const LevelData>> targetMatch3ProgressionLevels;

    /// Read when first asked for, or taken from the worker that `ReadAhead` started, and then checked: each level can
    /// be played and stands at its number. Main thread only.
    static Ref<Progression> Get();

    /// Starts reading the levels on a worker, for a `Get` soon after. The reading looks up nothing; the checks, which
    /// look up the tile catalogue, wait for `Get`.
    static void ReadAhead();

    std::vector<std::shared_ptr<const ILevel>> Levels() const override;

    void Fields(JsonFields& field);

private:
    /// Throws `JsonException` for the first level that fails.
    void CheckLevels() const;
};

}

}
