/*
 * Launches the whole game at a chosen level and checks which level the data manager hands out and
 * with what tier, time and theme. LaunchAt puts the level number and remote config into storage,
 * where startup finds them, and OpenLevel then plays until the level has targets. The tests cover
 * remote levels, the step from the last built-in level to endless ones, easing after repeated
 * attempts and damaged remote values. Anything a test wants stored must be written before the
 * launch.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "metagame/config/game_configuration.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/level/level_theme.h"
#include "metagame/palette/color_palette_asset.h"
#include "support/game_test.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/progression.h"
#include "tile_match/level_data/remote/rc_level_compression_decompression.h"

namespace Tumbletile
{

namespace
{

class TileGameHub : public GameTest
{
protected:
    void LaunchAt(int levelNumber, const Json& remoteConfig = Json::Object())
    {
        OpenData();
        // The stored number counts from 1, so 12 launches the level at index 11.
        Prefs::SetInt("game-data", levelNumber);
        DataFolder::Write("remote_config.json", remoteConfig.ToString());
        LaunchGame();
    }

    void OpenLevel()
    {
        // The manager does not exist until the level's scene does, so it is tested before it is
        // asked for its targets.
        PlayUntil([] { return LevelManager::Get() && !LevelManager::Get()->GetRemainingTargetTiles().empty(); },
                  "opening the level");
    }

    static const LevelRuntimeInformation& Information()
    {
        return KrlDataManager::Get()->GetLevelInformationForCurrentLevel();
    }
};

TEST_F(TileGameHub, ARemoteLevelIsPlayedAndThenTheBuiltInOnesAgain)
{
    // A copy, so the changes below go into the remote level while the built-in one at the same
    // place keeps its own values.
    LevelData level = *Models::Progression::Get()->targetMatch3ProgressionLevels.at(11);
    level.durationInSeconds = 99;
    level.difficultyTier = 4;
    level.normalDistribution = {.goalTargets = {{42, 6}}, .normalTargets = {{7, 3}}};
    RcProgression progression;
    progression.SetHash("7f3a");
    progression.AddLevel(RcLevelCompressionDecompression::CompressLevel2D(level));
    Json remote = Json::Object();
    remote.Set("custom_progression", progression.Serialize());
    // The remote level has tier 4, so a cap of 3 shows in the reported tier.
    remote.Set("maximum_tier", 3);

    LaunchAt(12, remote);
    OpenLevel();
    EXPECT_EQ(LevelManager::Get()->GetTargetTiles(), (LevelManager::Targets{{42, 6}}));
    EXPECT_EQ(Information().defaultLevelTimeDuration, 99);
    EXPECT_EQ(Information().levelDifficultyTier, 3);

    // The remote progression held a single level. After it the game moves on to index 12 of the
    // built-in levels, and the hash is back to the default one.
    Play(1);
    EXPECT_EQ(Information().indexInProgression, 12);
    EXPECT_EQ(KrlDataManager::Get()->GetProgressionHash(), "Default");
}

TEST_F(TileGameHub, StartsPastTheLastLevelWithDamagedRemoteValues)
{
    Json remote = Json::Object();
    // Both values have the wrong type. The launch must still succeed, on built-in levels and with
    // the default cap of 5, and level 241 is one past the 240 built-in ones, so an endless level
    // is chosen from index 99 or later.
    remote.Set("custom_progression", "no levels here");
    remote.Set("maximum_tier", "many");
    LaunchAt(241, remote);
    OpenLevel();
    EXPECT_TRUE(Information().isEndless);
    EXPECT_GE(Information().indexInProgression, 99);
    EXPECT_EQ(KrlDataManager::Get()->MaximumTier(), 5);
}

TEST_F(TileGameHub, TheLastBuiltInLevelIsPlayedAsItself)
{
    // The other side of that border: with 240 levels, number 240 is index 239 and is not endless
    // yet.
    const int count = static_cast<int>(Models::Progression::Get()->targetMatch3ProgressionLevels.size());
    LaunchAt(count);
    OpenLevel();
    EXPECT_FALSE(Information().isEndless);
    EXPECT_EQ(Information().indexInProgression, count - 1);
}

TEST_F(TileGameHub, ALevelPlayedOnceMoreThanItsTierReportsTierNone)
{
    const auto& levels = Models::Progression::Get()->targetMatch3ProgressionLevels;
    const auto level = std::ranges::find(levels, 2, [](const auto& entry) { return entry->difficultyTier; });
    ASSERT_NE(level, levels.end());
    const int number = (*level)->levelNumber;
    // Storage is opened here because the attempts must be stored before the launch, and LaunchAt
    // opening it again must keep them. In the format string doubled braces stand for single ones,
    // so {0} alone takes the number.
    OpenData();
    Prefs::SetString("level-attempt", Format(R"({{"_currentLevelIndex": {0}, "_attemptNumber": 2}})", number));
    LaunchAt(number);
    OpenLevel();
    const auto played = KrlDataManager::Get()->CurrentLevelRuntimeData();
    // Two attempts are stored and this launch makes the third. As 3 is more than the tier of 2,
    // the eased version is played and reported as tier 0.
    EXPECT_EQ(played->GetRuntimeInformation().levelDifficultyTier, 0) << "the third attempt at a tier 2 level is eased";
}

TEST_F(TileGameHub, EveryLevelComesWithTheOneThemeInTheGameConfigurationsPalette)
{
    LaunchAt(20);
    GoHome();
    const Ref<ILevelTheme> theme = Information().levelTheme;
    ASSERT_TRUE(theme);
    EXPECT_TRUE(theme->BackgroundTexture());
    // The pointers are compared, not the contents: theme and configuration must share one palette
    // object, and the next level must bring the same theme object again.
    EXPECT_EQ(theme->ColorPalette().Get(), GameConfiguration::Get().colorPalette.Get());
    Play(1);
    EXPECT_EQ(Information().levelTheme.Get(), theme.Get());
}

class MaximumTierTest : public TileGameHub, public testing::WithParamInterface<std::int64_t>
{
};

TEST_P(MaximumTierTest, AMaximumTierBelowOneIsIgnoredAndNotReported)
{
    Json remote = Json::Object();
    remote.Set("maximum_tier", GetParam());
    LaunchAt(30, remote);
    OpenLevel();
    EXPECT_EQ(KrlDataManager::Get()->MaximumTier(), 5);
    // A journal that does not exist reads as empty text and counts as having no report.
    EXPECT_EQ(DataFolder::Read("journal/crash_reports.jsonl").value_or("").find("maximum_tier"), std::string::npos);
}

// 0 lies just below the smallest valid cap, and the last value is too small for an int, so it must
// be judged as a 64-bit number.
INSTANTIATE_TEST_SUITE_P(BelowOne, MaximumTierTest, testing::Values(0, -3, std::numeric_limits<std::int64_t>::min()));

}

}
