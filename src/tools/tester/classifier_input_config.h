#pragma once

#include <string>
#include <vector>

namespace Tumbletile
{
class JsonFields;
}

namespace Tumbletile::Tester
{

/// What the classifier tests: a progression of layered levels, and the limits of its seed search.
struct ClassifierInputConfig
{
    /// The progression's asset file; its file name without the extension is the journey's name in the output.
    std::string mainProgression = {};
    /// Percent of the board cleared on losses.
    int minClearanceOnLoss = 0;
    /// 0 admits every offset of the number of kinds; a positive c only upward offsets of at least c.
    std::vector<int> uniqueTilesAdjConstraints = {};

    /// The progression's name in file paths.
    std::string JourneyName() const;

    void Fields(JsonFields& field);
};

/// The tester's settings, from the assets, then from the data folder's file where a tester changes them.
struct TesterSettings
{
    static constexpr std::string_view File = "config/tools/tester.json";
    /// In the data folder; optional.
    static constexpr std::string_view LocalFile = "tester_settings.json";

    ClassifierInputConfig classifierInputConfig = {};
    int maxConcurrentFiles = 0;
    int maxUniqueTileAdjustments = 2;
    int attemptsPerSeed = 5000;
    int totalSeeds = 400;
    /// 1-based and inclusive.
    std::vector<int> rangeOfLevels = {0, 0};
    /// Comma-separated 1-based positions; when given it replaces the range.
    std::string specificLevelsOVERRIDE = {};
    bool breakOnSeedsFound = true;
    bool writePlayValidator = false;
    bool writeSeedComparisonSheet = false;
    bool showPlayLogs = false;
    bool useHardAI = true;
    bool deterministicAI = true;
    /// The replay's pace on the game's board, in seconds.
    float timeToStart = 10;
    float timeBetweenPlays = 1;

    /// The assets' settings with the data folder's on top. Throws for a value that cannot be read.
    static TesterSettings Load();

    void Fields(JsonFields& field);
};

}
