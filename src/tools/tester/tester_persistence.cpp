/*
 * Turns the tester's results into text files below one output folder. The path functions derive
 * each subfolder from that root. Files that are replaced as a whole are written under a temporary
 * name and then renamed, while the play log is appended to in place. The blueprint recorder
 * instead gathers tiles in memory: a level is prepared, its tiles are created, their blockers are
 * added, and writing the blueprint saves and clears them.
 */
#include "tools/tester/tester_persistence.h"

#include "engine/host/application.h"
#include "engine/storage/file.h"
#include "foundation/logging/debug.h"
#include "runtime/date_time.h"
#include "runtime/json.h"
#include "runtime/parse.h"
#include "runtime/strings.h"
#include "tile_match/board/tile_view_interface.h"
#include "tools/tester/level_seed_data.h"

#include <filesystem>
#include <mutex>

namespace Tumbletile::Tester::TesterPersistence
{

namespace
{

namespace fs = std::filesystem;

constexpr std::string_view LineEnd = "\n";

// The three locks are independent, so a slow replay write does not hold up the play log. A writer
// holding one of the other two takes `mutex` briefly through OutputFolder(); nothing takes them
// the other way round, which keeps them free of deadlock.
struct Shared
{
    std::mutex mutex;
    std::string outputFolder;
    std::mutex replayWriting;
    std::mutex playLog;
};

Shared& State()
{
    // A local static is built on first use, and the language makes that happen once even when
    // several solver threads arrive together.
    static Shared shared;
    return shared;
}

/// A name that stays one folder or file inside its parent.
std::string_view PlainName(std::string_view name, std::string_view what)
{
    // "a.b" passes, while "", "..", "a/b" and "a\b" are refused. The result views the caller's
    // characters, so those must outlive it.
    const bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
                       name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
    if (!plain)
        throw ArgumentException(Format("'{0}' cannot be the name of a {1}.", name, what));
    return name;
}

std::string Inside(std::string_view folder, std::string_view name)
{
    // An existing folder is no error here, so writers can call this each time and open their file
    // straight away.
    fs::create_directories(std::string(folder));
    return (fs::path(folder) / name).string();
}

// The file is written beside its place and then moved there, so that a reader looking for the latest replay or
// record never finds one half written.
void WriteWhole(const std::string& path, std::string_view text)
{
    // The temporary file lies in the same folder as its target, which keeps the rename within one
    // file system.
    const std::string part = path + ".part";
    {
        // The inner scope ends the File before the rename, so the text is complete when the final
        // name appears.
        File file(part, File::Mode::Overwrite);
        file.Write(text);
    }
    fs::rename(part, path);
}

void AppendLine(const std::string& path, std::string_view text)
{
    File file(path, File::Mode::Append);
    file.Write(std::string(text) + std::string(LineEnd));
}

std::vector<fs::path> FilesMatching(const std::string& path, std::string_view extension)
{
    // Looks at the folder itself, not its subfolders, and throws when the folder does not exist.
    // The order of directory entries is unspecified, so callers must not rely on it.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(path))
    {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.find(extension) != std::string::npos && !name.ends_with(".meta"))
            files.push_back(entry.path());
    }
    return files;
}

}

std::string OutputFolder()
{
    std::scoped_lock lock(State().mutex);
    // The default is worked out on first need. An empty folder counts as unset, so setting an
    // empty one brings the default back.
    if (State().outputFolder.empty())
        State().outputFolder = (fs::path(Application::DataPath()) / "tester").string();
    return State().outputFolder;
}

void SetOutputFolder(std::string folder)
{
    std::scoped_lock lock(State().mutex);
    State().outputFolder = std::move(folder);
}

std::string SeedRecordsFolder(std::string_view journeyName)
{
    return (fs::path(OutputFolder()) / "Automatic Distributions" / PlainName(journeyName, "journey")).string();
}

std::string SeedComparisonFolder()
{
    return (fs::path(OutputFolder()) / "Seed Comparison").string();
}

std::string PlayValidatorsFolder()
{
    return (fs::path(OutputFolder()) / "Play Validators").string();
}

std::string LevelBlueprintsFolder()
{
    return (fs::path(OutputFolder()) / "Level Blueprints").string();
}

void WriteLevelSeedJson(const LevelSeedData& levelSeedData, std::string_view fileName, std::string_view journeyName)
{
    // The text and both checked names are made before the disk is touched, so a refused name
    // throws while the "Binary" folder still has its contents.
    const std::string text = levelSeedData.ToJson().ToString() + std::string(LineEnd);
    const std::string folder = SeedRecordsFolder(journeyName);
    const std::string name = Format("{0}_{1}.json", levelSeedData.displayLevelIndex, PlainName(fileName, "level"));
    fs::create_directories(folder);
    const fs::path binary = fs::path(folder) / BinaryFolderName;
    // Removing and recreating the folder empties it; remove_all accepts a folder that is not there
    // yet.
    fs::remove_all(binary);
    fs::create_directories(binary);
    WriteWhole(Inside(folder, name), text);
}

void WriteSeedComparisonSheet(const LevelSeedData& levelData, [[maybe_unused]] TimeSpan elapsedTime)
{
    const DateTime now = DateTime::Now();
    const std::string name = Format("{0}  [{1}-{2}-{3}]  ({4}-{5}).txt", levelData.displayLevelIndex, now.Month(),
                                    now.Day(), now.Year(), now.Hour(), now.Minute());
    std::string text;
    double sum = 0;
    std::size_t count = 0;
    if (!levelData._seedData.empty())
    {
        // Only the first entry of the map is listed. Rates of 0.5 and 0.7 give two lines and a
        // mean of 0.6.
        for (const SeedData& seed : levelData._seedData.begin()->second)
        {
            text += Format("{0} : {1}", seed.Seed, seed.SuccessRate) + std::string(LineEnd);
            sum += seed.SuccessRate;
            ++count;
        }
    }
    text += "----------" + std::string(LineEnd);
    // With no seeds the mean is written as 0, which avoids dividing by zero.
    text += ToText(count == 0 ? 0.0 : sum / static_cast<double>(count)) + std::string(LineEnd);
    WriteWhole(Inside(SeedComparisonFolder(), name), text);
}

void WriteSolvedLevelPlay(std::string_view name, int seed, int uniqueTiles, const SolvedLevelPlay& plays)
{
    // The name holds a 1-based level number and the file a 0-based position: "12" with seed 345
    // and 6 kinds becomes "11,345,6.txt". The replay uses that 11 as an index into the
    // progression's levels. A name that is not a number gives -1.
    const int level = TryParse<int>(Strings::Trim(name)).value_or(0) - 1;
    // Waiting in place of skipping: a skipped replay would be lost, since its solver ends after writing it.
    std::scoped_lock writing(State().replayWriting);
    const std::string text = Join("\n", plays) + std::string(LineEnd);
    WriteWhole(Inside(PlayValidatorsFolder(), Format("{0},{1},{2}.txt", level, seed, uniqueTiles)), text);
}

void WritePlayLog(std::string_view log)
{
    std::scoped_lock lock(State().playLog);
    AppendLine(Inside(PlayValidatorsFolder(), "playLog.txt"), log);
}

// Lists the kinds in the order dealt, then how often each occurs: 3, 5, 3 gives those three lines,
// the rule, "3 = 2" and "5 = 1".
void WriteDistributionLog(const std::vector<int>& tileIds, std::string_view prefix, int seed, int uniqueTiles,
                          int index)
{
    OrderedMap<int, int> counts;
    std::string text;
    for (const int id : tileIds)
    {
        text += ToText(id) + std::string(LineEnd);
        if (int* count = counts.Find(id))
            ++*count;
        else
            counts.Set(id, 1);
    }
    text += "---------------" + std::string(LineEnd);
    for (const auto& [id, count] : counts)
        text += Format("{0} = {1}", id, count) + std::string(LineEnd);
    // The "Dist " at the start matters: these names also hold two commas, and LatestReplay() tells
    // them from replays by that prefix.
    const std::string name =
        Format("Dist {0} {1} , {2} , {3}.txt", index, PlainName(prefix, "distribution"), seed, uniqueTiles);
    WriteWhole(Inside(PlayValidatorsFolder(), name), text);
}

std::vector<std::string> GetLevelBlueprints(const std::string& path)
{
    std::vector<std::string> texts;
    for (const fs::path& file : FilesMatching(path, ".txt"))
        texts.push_back(File(file.string(), File::Mode::Read).ReadAll());
    return texts;
}

OrderedMap<int, std::string> GetLevelJsonsNamesByIndexHack(const std::string& path)
{
    OrderedMap<int, std::string> names;
    for (const fs::path& file : FilesMatching(path, ".json"))
    {
        const std::string name = file.filename().string();
        const std::size_t mark = name.find('_');
        // The 5 is the length of ".json". This check also keeps the unsigned subtraction below
        // from wrapping round.
        if (mark == std::string::npos || name.size() < mark + 1 + 5)
            throw FormatException(Format("'{0}' is not named as a seed record.", name));
        const int level = Parse<int>(name.substr(0, mark));
        // "12_abc.json" has 11 characters and its mark at 2, so the level is 12 and the name takes
        // 11 - 2 - 1 - 5 = 3 characters, "abc". Only the first underscore splits, so the name may
        // contain more.
        names.Add(level, name.substr(mark + 1, name.size() - mark - 1 - 5));
    }
    return names;
}

std::vector<std::string> ParseLevelBlueprintName(std::string_view name)
{
    std::vector<std::string> parts;
    for (const std::string_view part : Strings::Split(name, ','))
        parts.emplace_back(Strings::Trim(part));
    return parts;
}

std::optional<LevelSeedData> TryToReadLevelSeedJson([[maybe_unused]] std::string_view fileName,
                                                    [[maybe_unused]] int index,
                                                    [[maybe_unused]] std::string_view journeyName)
{
    return std::nullopt;
}

OrderedMap<int, int> ParseTargetLevelGroups()
{
    return {};
}

BlueprintRecorder& BlueprintRecorder::Instance()
{
    static BlueprintRecorder recorder;
    return recorder;
}

// Makes the next created tile take its kind from the front of `rawImages` again. Tiles already
// noted stay until a blueprint is written.
void BlueprintRecorder::PrepareNewLevelToBeRecorded(std::optional<int> seed, const std::vector<int>& rawImages)
{
    if (!Record)
        return;
    _levelPrepared = true;
    _rawImagesUsedInBlueprint = 0;
    _rawLevelImages = rawImages;
    _levelSeed = seed;
}

void BlueprintRecorder::CreateNewTileInLevelBlueprint(int uniqueID)
{
    if (!Record)
        return;
    // Kinds are handed out in order of creation: with images 4 and 9 the first tile gets 4, the
    // second 9, and a third throws. Tiles must therefore be created in the order the images were
    // dealt.
    if (_rawImagesUsedInBlueprint >= std::ssize(_rawLevelImages))
        throw InvalidOperationException(Format("No kind is left for tile {0}.", uniqueID));
    TesterTile tile;
    tile.uniqueId = uniqueID;
    tile.sharedId = _rawLevelImages[static_cast<std::size_t>(_rawImagesUsedInBlueprint)];
    ++_rawImagesUsedInBlueprint;
    _levelTiles.push_back(std::move(tile));
}

void BlueprintRecorder::TryToAddBlockerToLevelBlueprint(const ITileView& originalTile, const ITileView& blockerTile)
{
    if (!Record || !_levelPrepared)
        return;
    const auto covered = std::ranges::find(_levelTiles, originalTile.UniqueId(), &TesterTile::uniqueId);
    if (covered == _levelTiles.end())
        throw KeyNotFoundException(Format("Tile {0} has not been recorded.", originalTile.UniqueId()));
    // Each pair of tiles has one entry. Reporting the same blocker twice raises its contacts to 2
    // and adds no second entry.
    const auto edge = std::ranges::find(covered->blockedBy, blockerTile.UniqueId(), &Blocker::tile);
    if (edge != covered->blockedBy.end())
        ++edge->contacts;
    else
        covered->blockedBy.push_back({.tile = blockerTile.UniqueId(), .contacts = 1});
}

void BlueprintRecorder::WriteLevelBlueprint(std::string_view hash, int uniqueTiles)
{
    Debug::LogError(Format("{0}, {1}", Record, hash));
    // Without a seed nothing is written, and nothing is cleared either.
    if (!Record || !_levelSeed)
        return;
    std::string text;
    for (const TesterTile& tile : _levelTiles)
    {
        if (!text.empty())
            text += "\n";
        // A tile is one line: tile 7 of kind 3, touched twice by tile 9 and once by tile 12, reads
        // "7,3|9;2,12;1". An uncovered tile ends at the bar.
        text += Format("{0},{1}|", tile.uniqueId, tile.sharedId);
        std::string covers;
        for (const Blocker& blocker : tile.blockedBy)
            covers += (covers.empty() ? "" : ",") + Format("{0};{1}", blocker.tile, blocker.contacts);
        text += covers;
    }
    const std::string name = Format("{0}_{1}.txt", PlainName(hash, "level"), uniqueTiles);
    // The recorder starts afresh even when the file cannot be written.
    const auto reset = [this] {
        _levelTiles.clear();
        _rawLevelImages.clear();
        _levelSeed.reset();
        _levelPrepared = false;
    };
    try
    {
        WriteWhole(Inside(LevelBlueprintsFolder(), name), text + std::string(LineEnd));
    }
    catch (...)
    {
        reset();
        throw;
    }
    reset();
}

}
