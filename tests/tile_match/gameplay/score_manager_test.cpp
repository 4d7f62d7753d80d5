/*
 * Checks how the score manager turns cleared triples into points, combos and wisdom. Scoring takes
 * two steps that ClearTriple joins: OnPlayerScoreForData counts the triple, then OnPlayerScored on
 * the events manager makes the points show. The fixture records what onPlayerScored reports, so
 * most tests compare the whole list of popups. Some tests call the two steps apart to see what
 * happens to points that are still waiting.
 */
#include "metagame/config/game_features.h"
#include "support/engine_test.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/gameplay/score_manager.h"

namespace Tumbletile
{

namespace
{

class Score : public EngineTest
{
protected:
    Score()
    {
        Listen(root, MahjongEventsManager::Events().onPlayerScored, [this](float points, Vector2 place) {
            shown.push_back(points);
            places.push_back(place);
        });
    }

    void ClearTriple()
    {
        score->OnPlayerScoreForData();
        events->OnPlayerScored(Vector3());
    }

    // Members are built in this order: the object has to exist before the managers are added to
    // it, and all three before the constructor's body listens.
    Ref<SceneObject> root = SceneObject::Create("Managers");
    Ref<MahjongEventsManager> events = root->Add<MahjongEventsManager>();
    Ref<ScoreManager> score = root->Add<ScoreManager>();
    std::vector<float> shown;
    std::vector<Vector2> places;
};

TEST_F(Score, AComboGrowsUntilFourSecondsPass)
{
    // The pauses follow the clears: 3 and 3.5 seconds keep the combo, giving 30, 60 and 90, while
    // 4.5 seconds end it and the fourth clear is back at 30.
    for (const float pause : {3.0f, 3.5f, 4.5f, 0.0f})
    {
        ClearTriple();
        RunSeconds(pause);
    }
    EXPECT_EQ(shown, (std::vector<float>{30, 60, 90, 30}));
}

TEST_F(Score, ACollectableTakenInTheWindowKeepsARunningComboGoing)
{
    // After a single triple there is no combo yet to keep.
    for (const int triples : {1, 2})
    {
        for (int triple = 0; triple < triples; ++triple)
            ClearTriple();
        RunSeconds(3);
        events->OnCollectCollectableKeepCombo();
        RunSeconds(3);
        ClearTriple();
        // Longer than the window, so the second pass starts without a combo. The passes show 30,
        // 30 and then 30, 60, 90: six seconds lie before the last clear in both, but only the
        // second had a combo to prolong.
        RunSeconds(5);
    }
    EXPECT_EQ(shown, (std::vector<float>{30, 30, 30, 60, 90}));
}

TEST_F(Score, ThePointsShowWhereTheTripleWas)
{
    score->OnPlayerScoreForData();
    events->OnPlayerScored(Vector3(1, 2, 3));
    EXPECT_EQ(places, std::vector{Vector2(1, 2)});
}

TEST_F(Score, PointsAndWisdomStopGrowingAtTen)
{
    GameFeatures::SetWisdomFeature(true);
    for (int triple = 0; triple < 12; ++triple)
        ClearTriple();
    EXPECT_EQ(shown.back(), 300);
    // Wisdom grows by the combo's length up to ten: 1 + 2 + ... + 10 is 55, and the eleventh and
    // twelfth triples add 10 each. Points stop likewise at 10 * 30.
    EXPECT_EQ(score->GetWisdomPoints(), 55 + 20);
    score->ResetWhenOpeningLevel();
    EXPECT_EQ(score->GetWisdomPoints(), 0);
}

TEST_F(Score, NoPointsWaitForALaterPopup)
{
    // This triple counts towards the combo but its 30 points are not shown later, so the next
    // clear shows 60. The one counted before the reset is dropped with its combo, and the last
    // OnPlayerScored finds nothing waiting and adds no popup.
    score->OnPlayerScoreForData(true);
    ClearTriple();
    score->OnPlayerScoreForData();
    score->ResetWhenOpeningLevel();
    ClearTriple();
    events->OnPlayerScored(Vector3());
    EXPECT_EQ(shown, (std::vector<float>{60, 30}));
}

}

}
