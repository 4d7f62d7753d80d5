/*
 * Loads the tester's settings in two layers and maps them to JSON. Load reads the asset first,
 * then lets an optional file in the data folder write over the same object, and checks the level
 * range last. The Fields methods name the keys for both structs.
 */
#include "tools/tester/classifier_input_config.h"

#include "engine/assets/json_asset.h"
#include "engine/host/application.h"
#include "engine/storage/file.h"
#include "runtime/json_record.h"

#include <filesystem>

namespace Tumbletile::Tester
{

std::string ClassifierInputConfig::JourneyName() const
{
    // "levels/main.json" gives "main".
    return std::filesystem::path(mainProgression).stem().string();
}

void ClassifierInputConfig::Fields(JsonFields& field)
{
    field("mainProgression", mainProgression);
    field("minClearanceOnLoss", minClearanceOnLoss);
    field("uniqueTilesAdjConstraints", uniqueTilesAdjConstraints);
}

TesterSettings TesterSettings::Load()
{
    auto settings = Assets::Load<TesterSettings>(File);
    const std::string local = PathInside(Application::DataPath(), LocalFile);
    if (std::filesystem::exists(local))
    {
        try
        {
            // Must come after the asset is loaded, as it reads into that object.
            ReadJson(Json::Parse(Tumbletile::File(local, Tumbletile::File::Mode::Read).ReadAll()), settings,
                     JsonMode::Strict);
        }
        catch (const JsonException& error)
        {
            // Puts the file's name before the JSON path, so the message tells which file to
            // correct; exceptions of other types pass through unchanged.
            throw JsonException(error.Problem(), std::string(LocalFile) + ": " + error.Path());
        }
    }
    // Checked once both layers are in, so a list of the wrong length from either one is caught.
    if (settings.rangeOfLevels.size() != 2)
        throw JsonException("expected the first and the last level", std::string(LocalFile) + ": rangeOfLevels");
    return settings;
}

void TesterSettings::Fields(JsonFields& field)
{
    // These strings are the keys in the settings files, so renaming one means changing those files
    // too.
    field("classifierInputConfig", classifierInputConfig);
    field("maxConcurrentFiles", maxConcurrentFiles);
    field("maxUniqueTileAdjustments", maxUniqueTileAdjustments);
    field("attemptsPerSeed", attemptsPerSeed);
    field("totalSeeds", totalSeeds);
    field("rangeOfLevels", rangeOfLevels);
    field("specificLevelsOVERRIDE", specificLevelsOVERRIDE);
    field("breakOnSeedsFound", breakOnSeedsFound);
    field("writePlayValidator", writePlayValidator);
    field("writeSeedComparisonSheet", writeSeedComparisonSheet);
    field("showPlayLogs", showPlayLogs);
    field("useHardAI", useHardAI);
    field("deterministicAI", deterministicAI);
    field("timeToStart", timeToStart);
    field("timeBetweenPlays", timeBetweenPlays);
}

}
