#include "../scenes/home_test.h"

#include "drive/puzzle_player.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "level_hud/pause/pause_panel.h"
#include "metagame/hub/game_flow_state.h"
#include "metagame/progression/level_attempt_data.h"
#include "scenes/lives/level_failed_lives_panel.h"
#include "scenes/results/a_results_panel.h"
#include "scenes/revive/a_revive_panel.h"

namespace Tumbletile
{
namespace
{

using enum GameFlowState;

/// The seed panel's Restart at each moment of a level on a test device: one level is in play afterwards, nothing is
/// left over the board that was given up, and the flow refuses no step on the way to the next win.
class RestartTest : public HomeTest, public testing::WithParamInterface<std::tuple<int, GameConfig>>
{
protected:
    bool Ads() const { return std::get<1>(GetParam()) == GameConfig::Ad; }

    void Launch()
    {
        Options().launch.config = std::get<1>(GetParam());
        DataFolder::Write("device.json", R"({"test_device": true})");
        LaunchAtHome(30);
    }

    void OpenLevel()
    {
        PlayUntil([] { return Hub().GetGameFlowState() == LevelTimerRunning; }, "a level being played");
    }

    void Restart()
    {
        Tap("Seed");
        Tap("SeedRestart");
        Tap("Seed");
    }

    template <class Panel>
    static bool Open()
    {
        const auto panel = World::Find<Panel>(Inactive::Include);
        return panel && panel->IsOpen();
    }

    static bool LevelScreenOpen()
    {
        return Open<PausePanel>() || Open<ARevivePanel>() || Open<AResultsPanel>() || Open<LevelFailedLivesPanel>();
    }

    /// The restarted level has opened, or waits behind the booster panel over the home screen.
    void ExpectOneLevel()
    {
        if (Ads())
        {
            RunUntil([] { return Hub().GetGameFlowState() == LevelTimerRunning; }, "the level again");
            EXPECT_TRUE(Hub().LevelIsActive());
            // The seed's restart takes back an attempt, and the same level's opening counts it again.
            if (_attemptBefore)
                EXPECT_EQ(Hub().GetLevelAttemptData().AttemptNumber(), *_attemptBefore);
        }
        else
        {
            Until("BoosterPlayButton");
            RunSeconds(1);
            // The level given up is closed: its board is gone, and the home screen waits behind the booster panel.
            EXPECT_EQ(Hub().GetGameFlowState(), GameFlowState::Home);
            EXPECT_FALSE(Hub().CurrentLevelRuntimeData());
            EXPECT_FALSE(Hub().LevelIsActive());
        }
        EXPECT_FALSE(LevelScreenOpen());
    }

public:
    void OverThePausePanel()
    {
        OpenLevel();
        Tap("PauseButton");
        Until("Resume");
        Restart();
    }

    void OverTheResults()
    {
        OpenLevel();
        PlayUntil([] { return Open<AResultsPanel>(); }, "the results");
        Restart();
    }

    void OverTheReviveOffer()
    {
        Lose();
        RunUntil([] { return Open<ARevivePanel>(); }, "the revive offer");
        Restart();
    }

    void OverTheLevelFailedPanel()
    {
        OpenLevel();
        Tap("PauseButton");
        Tap("Quit");
        Tap("QuitLevel");
        RunUntil([] { return Open<LevelFailedLivesPanel>(); }, "the level-failed panel");
        Restart();
    }

    void AgainWhileTheLevelOpens()
    {
        OverTheResults();
        PlayUntil([] { return Hub().GetGameFlowState() == LevelOpened; }, "the opening");
        Restart();
    }

    void AsTheLastMoveWins()
    {
        OpenLevel();
        PlayUntil([] { return Hub().GetGameFlowState() == LevelWon; }, "the winning move");
        RestartWhile(LevelWon);
    }

    void AsTheLastMoveLoses()
    {
        OpenLevel();
        PlayUntil([] { return Hub().GetGameFlowState() == LevelLost; }, "the move that fills the bar",
                  PuzzlePlayer::Aim::FillTheBar);
        RestartWhile(LevelLost);
    }

    void WhileARevivePlays()
    {
        Lose();
        RunUntil([] { return Open<ARevivePanel>(); }, "the revive offer");
        if (Ads())
        {
            Tap("ReviveVideo");
            Tap("FinishAd");
        }
        else
            Tap("ReviveCoins");
        RunUntil([] { return Hub().GetGameFlowState() == Revive; }, "the revive");
        RestartWhile(Revive);
    }

private:
    /// For a moment that lasts only while an animation plays: the panel is opened by a tap, and Restart is pressed in
    /// the same frame as the moment is seen.
    void RestartWhile(GameFlowState state)
    {
        Tap("Seed");
        ASSERT_EQ(Hub().GetGameFlowState(), state) << "the moment passed while the panel opened";
        // A level still in play opens again, with a seed of its own.
        if (state != LevelWon)
        {
            for (const auto& input : World::FindAll<Ui::TextInput>())
            {
                if (input->Owner()->Name() == "SeedInput")
                    input->SetText("77");
            }
            _attemptBefore = Hub().GetLevelAttemptData().AttemptNumber();
        }
        for (const auto& button : World::FindAll<Ui::Button>())
        {
            if (button->Owner()->Name() == "SeedRestart")
                button->OnClick.Invoke();
        }
        Tap("Seed");
    }

    std::optional<int> _attemptBefore;
};

struct Road
{
    const char* name;
    void (RestartTest::*reach)();
    /// The edition with ads has no lives, and so no level-failed panel.
    bool needsLives = false;
};

const Road Table[] = {
    {"OverThePausePanel", &RestartTest::OverThePausePanel},
    {"OverTheResults", &RestartTest::OverTheResults},
    {"OverTheReviveOffer", &RestartTest::OverTheReviveOffer},
    {"OverTheLevelFailedPanel", &RestartTest::OverTheLevelFailedPanel, true},
    {"AgainWhileTheLevelOpens", &RestartTest::AgainWhileTheLevelOpens},
    {"AsTheLastMoveWins", &RestartTest::AsTheLastMoveWins},
    {"AsTheLastMoveLoses", &RestartTest::AsTheLastMoveLoses},
    {"WhileARevivePlays", &RestartTest::WhileARevivePlays},
};

std::vector<std::tuple<int, GameConfig>> Cases()
{
    std::vector<std::tuple<int, GameConfig>> cases;
    for (int road = 0; road < static_cast<int>(std::size(Table)); ++road)
    {
        cases.emplace_back(road, GameConfig::Iap);
        if (!Table[road].needsLives)
            cases.emplace_back(road, GameConfig::Ad);
    }
    return cases;
}

TEST_P(RestartTest, LeaveOneLevelInPlay)
{
    Launch();
    std::invoke(Table[std::get<0>(GetParam())].reach, this);
    ExpectOneLevel();
    Play(1);
    CheckClean();
}

INSTANTIATE_TEST_SUITE_P(Restart, RestartTest, testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(Table[std::get<0>(info.param)].name) + (std::get<1>(info.param) == GameConfig::Ad ? "_Ad" : "");
});

}
}
