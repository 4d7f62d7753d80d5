#pragma once

#include "runtime/ordered_map.h"
#include "runtime/time_span.h"
#include "tools/solver/tester_tile.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{
class ITileView;
}

namespace Tumbletile::Tester
{

struct LevelSeedData;

/// The seed tester's files: seed records, comparison sheets, replays, the play log, distribution logs and level
/// blueprints recorded from the game's board. Everything lies under one output folder of the data folder.
namespace TesterPersistence
{

inline constexpr std::string_view BinaryFolderName = "Binary";

/// `<data>/tester` unless set.
std::string OutputFolder();
void SetOutputFolder(std::string folder);

std::string SeedRecordsFolder(std::string_view journeyName);
std::string SeedComparisonFolder();
std::string PlayValidatorsFolder();
std::string LevelBlueprintsFolder();

/// `<journey>/<index>_<fileName>.json`, one line. Empties the "Binary" folder beside it. A journey or file name that
/// is not a plain name of one folder is refused.
void WriteLevelSeedJson(const LevelSeedData& levelSeedData, std::string_view fileName, std::string_view journeyName);
/// The success rate of each seed of the first number of kinds, and their mean.
void WriteSeedComparisonSheet(const LevelSeedData& levelData, TimeSpan elapsedTime);

/// "<level - 1>,<seed>,<kinds>.txt", one tile a line. Writes one at a time; a second writer waits for the first.
void WriteSolvedLevelPlay(std::string_view name, int seed, int uniqueTiles, const SolvedLevelPlay& plays);
/// Appends a line to the play log. Any thread may call it; lines never mix.
void WritePlayLog(std::string_view log);
void WriteDistributionLog(const std::vector<int>& tileIds, std::string_view prefix, int seed, int uniqueTiles,
                          int index);

/// The texts of the blueprint files of a folder.
std::vector<std::string> GetLevelBlueprints(const std::string& path);
/// Level number to level name, from the seed record files of a folder. Throws for a name it cannot read, and for two
/// files of one level.
OrderedMap<int, std::string> GetLevelJsonsNamesByIndexHack(const std::string& path);
/// The parts between commas, trimmed.
std::vector<std::string> ParseLevelBlueprintName(std::string_view name);

/// Records are not read back: each level under test starts afresh.
std::optional<LevelSeedData> TryToReadLevelSeedJson(std::string_view fileName, int index, std::string_view journeyName);
OrderedMap<int, int> ParseTargetLevelGroups();

/// The recorder of level blueprints from the game's board: while it is on, the board's tiles and their covers are
/// noted, and written as a blueprint file. Nothing in the game switches it on.
class BlueprintRecorder
{
public:
    static BlueprintRecorder& Instance();

    bool Record = false;

    void PrepareNewLevelToBeRecorded(std::optional<int> seed, const std::vector<int>& rawImages);
    void CreateNewTileInLevelBlueprint(int uniqueID);
    /// Throws when the covered tile was not created first.
    void TryToAddBlockerToLevelBlueprint(const ITileView& originalTile, const ITileView& blockerTile);
    void WriteLevelBlueprint(std::string_view hash, int uniqueTiles);

    const std::vector<TesterTile>& LevelTiles() const { return _levelTiles; }

private:
    std::vector<TesterTile> _levelTiles;
    std::vector<int> _rawLevelImages;
    std::optional<int> _levelSeed;
    int _rawImagesUsedInBlueprint = 0;
    bool _levelPrepared = false;
};

}

}
