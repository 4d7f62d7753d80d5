/*
 * Checks how completion times sort a player into a skill group, and how remote values change the
 * groups and other difficulty settings. The fixture works on the shared SkillCategorization and
 * DifficultyMultiplier objects, the same ones that it hands to the updater. Tests of the sorting
 * call the categorization directly, while remote tests go through StartUpdater and then look at
 * those shared objects. A later Fetch replaces the remote config within the same run.
 */
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "metagame/progression/level_data_for_skill.h"
#include "support/game_backend_test.h"
#include "tile_match/gameplay/skill/difficulty_multiplier.h"
#include "tile_match/gameplay/skill/gameplay_multipliers_configs.h"
#include "tile_match/gameplay/skill/krl_configs_updater.h"
#include "tile_match/gameplay/skill/skill_categorization.h"
#include "tile_match/gameplay/skill/skill_profile_data.h"
#include "tile_match/pile_2d/safeguard_configuration.h"

namespace Tumbletile
{

namespace
{

class Skill : public BackendTest
{
protected:
    void StartUpdater(std::string_view remoteConfig)
    {
        // The updater is added before the backend starts, so it is already there when the first
        // config arrives; the short run afterwards gives it time to apply the values.
        SceneObject::Create("Updater")->Add<KRLConfigsUpdater>({
            .gameplayMultipliers = GameplayMultipliersConfigs::Get(),
            .skillCategorizationMaster = skill,
            .safeguardConfiguration = SafeguardConfiguration::Get(),
            .difficultyMultiplier = difficulty,
        });
        StartBackend(remoteConfig);
        RunSeconds(0.3f);
    }

    Ref<SkillCategorization> skill = SkillCategorization::Get();
    Ref<DifficultyMultiplier> difficulty = DifficultyMultiplier::Get();
};

TEST_F(Skill, TheTrackedBandDecidesTheGroup)
{
    EXPECT_EQ(skill->GetPlayerSkill(), "3");
    const int first = skill->durationTrackingMinimumLevel;
    const int last = skill->durationTrackingMaximumLevel;
    const auto quickest = static_cast<float>(skill->groups[0].durationThreshold);

    // The two levels at the ends of the band add up to 1 + (quickest - 1), exactly the first
    // group's threshold, and still land in group 1, so the threshold is inclusive. The 900 second
    // levels just outside the band must not count.
    skill->CalculateSkill({{first - 1, 900}, {first, 1}, {last, quickest - 1}, {last + 1, 900}});
    EXPECT_EQ(skill->GetPlayerSkill(), "1");
    skill->OnCalculateCompletionTime(quickest + 1);
    EXPECT_EQ(skill->GetPlayerSkill(), "2");
    skill->OnCalculateCompletionTime(1e6f);
    EXPECT_EQ(skill->GetPlayerSkill(), "5");
}

TEST_F(Skill, ACalculatedSkillIsStoredAtOnceAndReadBack)
{
    SkillProfileData profile;
    profile.OnSkillCalculated(321.5f);
    EXPECT_EQ(Prefs::GetString("skill-profile-data"), R"({"totalCompletionTime":321.5,"skillCalculated":true})");

    // A second object stands in for the next launch: it shares nothing with the first except the
    // stored text, which was written without a separate save call.
    SkillProfileData nextLaunch;
    nextLaunch.Load();
    EXPECT_TRUE(nextLaunch.skillCalculated);
    EXPECT_EQ(nextLaunch.totalCompletionTime, 321.5f);
}

TEST_F(Skill, RemoteGroupsWithoutACatchAllLeaveTheLastGroup)
{
    const int quickest = skill->groups[0].durationThreshold;
    // A threshold of 0 is ignored while the multiplier beside it is still taken, so a group can be
    // updated in part. With group 5 now limited to 2000, a time of 3000 is over every limit and
    // falls to the last group.
    StartUpdater(R"({"skill_categorization": [
        {"group": "1", "nonTargetItemsMultiplier": 2, "durationThresholdInSeconds": 0},
        {"group": "5", "nonTargetItemsMultiplier": 0.5, "durationThresholdInSeconds": 2000}]})");
    EXPECT_EQ(skill->groups[0].durationThreshold, quickest);
    EXPECT_EQ(skill->groups[0].nonTargetItemsMultiplier, 2);
    skill->OnCalculateCompletionTime(3000);
    EXPECT_EQ(skill->GetNonTargetItemMultiplier(), 0.5f);
}

TEST_F(Skill, ARemoteThresholdOfMinusOneMakesItsGroupTheCatchAll)
{
    // Group 4 comes first in the list, yet 1000 seconds still go to group 5, whose limit of 2000
    // covers them. Only a time beyond the limits, such as 3000, reaches the catch-all.
    StartUpdater(R"({"skill_categorization": [
        {"group": "4", "nonTargetItemsMultiplier": 0.7, "durationThresholdInSeconds": -1},
        {"group": "5", "nonTargetItemsMultiplier": 0.5, "durationThresholdInSeconds": 2000}]})");
    skill->OnCalculateCompletionTime(1000);
    EXPECT_EQ(skill->GetNonTargetItemMultiplier(), 0.5f);
    skill->OnCalculateCompletionTime(3000);
    EXPECT_EQ(skill->GetPlayerSkill(), "4");
    EXPECT_EQ(skill->GetNonTargetItemMultiplier(), 0.7f);
}

TEST_F(Skill, EveryFetchAppliesItsSoundValues)
{
    StartUpdater(R"({"pwx_difficulty_mult": 1.5, "pwx_gameplay_multipliers": {"TargetMultiplier": 2}})");
    EXPECT_EQ(GameplayMultipliersConfigs::Get()->targetMultiplier, 2);
    // Zero, text in place of a number and a malformed safeguard list must leave the earlier 1.5
    // standing. The fetch after the loop shows that a rejected config does not stop later ones
    // from being applied.
    for (const char* ignored :
         {R"({"pwx_difficulty_mult": 0})", R"({"pwx_difficulty_mult": "hard", "pwx_safeguard": "["})"})
    {
        Fetch(ignored);
        EXPECT_EQ(difficulty->floatValue, 1.5f);
    }
    Fetch(R"({"pwx_difficulty_mult": 0.5, "pwx_safeguard": [{"overTierAttempt": 1, "multiplier": 0.25}]})");
    EXPECT_EQ(difficulty->floatValue, 0.5f);
    EXPECT_EQ(SafeguardConfiguration::Get()->Safeguards().at(0).multiplier, 0.25f);
}

}

}
