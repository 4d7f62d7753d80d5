/*
 * Checks collectables against a running hub: what a won level pays to event handlers, and how
 * gathered things are pictured in groups and on the give-up pages. The hub tests start at a level,
 * attach handlers or build a view, then read back what was notified or drawn. GiveUpPageTest
 * reduces a page to plain strings and a spacing, so that a whole row compares in one assertion.
 */
#include "hub_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "foundation/events/game_event_listener.h"
#include "kit/canvases.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectable_templates.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/events/meta_game_events.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/streak/winning_streak_controller.h"
#include "scenes/give_up/collectables_page.h"
#include "scenes/give_up/what_you_will_lose_box.h"
#include "scenes/streak/winning_streak_page.h"

namespace Tumbletile
{

namespace
{

/// An event that wants three double tokens in each level.
class TokenEvent : public Component, public ICollectableHandler
{
public:
    std::vector<int> obtained;

    Ref<Collectable> GetCollectable() override
    {
        return CollectablesManager::CollectablesDatabase()->weeklyChallengeCollectable;
    }
    void NotifyCollectableObtained(int amount, int) override { obtained.push_back(amount); }
    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override
    {
        // Three pickups of 2 each reach the event as a single notification of 6. The second entry
        // asks for 0 of the same kind, and the test below expects one starting collectable, so it
        // must not become another one.
        return {{GetCollectable(), 3, 2}, {GetCollectable(), 0, 1, 1}};
    }
};

/// An event of another kind that places nothing in the level.
class GemEvent : public TokenEvent
{
public:
    Ref<Collectable> GetCollectable() override { return CollectablesManager::CollectablesDatabase()->gemCollectable; }
    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override { return {}; }
};

TEST_F(HubTest, AnEventGetsWhatAWonLevelYieldedOfItsKind)
{
    StartAt(5);
    const auto root = SceneObject::Create("Event");
    const auto event = root->Add<TokenEvent>();
    const auto gems = root->Add<GemEvent>();
    Listen(root, MetaGameEvents::Get().startCollectableHandlers, [event, gems] {
        CollectablesManager::Get()->StartHandler(event);
        CollectablesManager::Get()->StartHandler(gems);
    });
    Listen(root, MetaGameEvents::Get().stopCollectableHandlers, [event, gems] {
        CollectablesManager::Get()->StopHandler(event);
        CollectablesManager::Get()->StopHandler(gems);
    });

    BeginLevel();
    const auto placed = hub->DebugGetStartingCollectables();
    ASSERT_EQ(placed.size(), 1u);
    hub->OnCollectCollectable(placed[0], 3);
    WinLevel();
    EXPECT_EQ(event->obtained, std::vector{6});
    EXPECT_TRUE(gems->obtained.empty());
}

TEST_F(HubTest, OnlyTheKindsWithATutorialAreListedForOne)
{
    const auto kinds = CollectablesManager::Get()->GetAllCollectablesThatHaveTutorial();
    const auto database = CollectablesManager::CollectablesDatabase();
    EXPECT_EQ(std::ranges::count(kinds, database->streakCollectables.at(0)), 1);
    EXPECT_EQ(std::ranges::count(kinds, database->starCollectable), 0);
}

TEST_F(HubTest, AnEventCanGiveItsKindOtherPictures)
{
    const auto kind = CollectablesManager::CollectablesDatabase()->renovateCollectable;
    // Cloned before the kind gets its new pictures, so the checks prove that a placed collectable
    // asks its kind for them and keeps no copies. Variation 1 picks the second icon, the heart;
    // index 0 would be the coin.
    const CollectableData placed = CollectableData({kind, 3, 1, 1}).CreateClone();
    kind->SetIconVariations({Sprite::Load("icons/coin"), Sprite::Load("icons/heart")});
    kind->SetGroupIcon(Sprite::Load("icons/lock"));
    EXPECT_EQ(placed.Icon().Name(), "icons/heart");
    EXPECT_EQ(placed.GroupIcon().Name(), "icons/lock");
}

TEST_F(HubTest, AGroupOfCollectablesOpensForAMomentWhenTapped)
{
    const auto kind = CollectablesManager::CollectablesDatabase()->renovateCollectable;
    const auto group = Instantiate(BuildCollectableGroupView, Kit::Canvas("Box", Kit::Layer::Popups));
    Ui::Node(group).At(Ui::Anchor::Center);
    // The total 5 is the sum of the members, 2 and 3. A closed group shows just the total, which
    // is why the text 3 tells open from closed.
    group->Setup(kind->GroupIcon(), 5, true, {{0, kind, 2, 2, 1, true}, {1, kind, 3, 3, 1, true}});
    RunFrames();
    EXPECT_FALSE(Shows("3"));
    Tap("CollectableGroup");
    Until("3");
    Gone("3");
    EXPECT_TRUE(Shows("5"));
}

/// What a give-up shows on the first page: for each view its picture and amount, and the row's spacing.
class GiveUpPageTest : public HubTest
{
protected:
    GiveUpPageTest() { StartAt(20); }

    std::pair<std::vector<std::string>, float> Shown(const std::vector<CollectableData>& collectables)
    {
        const auto page = Instantiate(BuildCollectablesPage, canvas.Child().Size(1000, 300));
        page->Setup(collectables);
        const auto row = page->Owner()->GetInChildren<Ui::RowLayout>();
        std::vector<std::string> views;
        for (const auto& view : row->Owner()->Children())
        {
            const auto amount = view->GetInChildren<Ui::Label>();
            // A view without a label yields the sprite's name and a trailing space, which is why
            // star and life below end in one.
            views.push_back(view->GetInChildren<Ui::Image>()->GetSprite().Name() + " " +
                            (amount ? amount->Text() : ""));
        }
        return {views, row->Spacing()};
    }

    static CollectableData Gathered(const Ref<Collectable>& kind, int amount)
    {
        return {0, kind, amount, amount, 1, true};
    }

    const CollectablesDatabase& kinds = *CollectablesManager::CollectablesDatabase();
    Ui::Node canvas = Kit::Canvas("Box", Kit::Layer::Popups);
};

TEST_F(GiveUpPageTest, StarsAndALifeFillTheRoomThatTheCollectedThingsLeave)
{
    const std::string star = kinds.starCollectable->Icon(0).Name() + " ";
    const std::string life = kinds.lifeCollectable->Icon(0).Name() + " ";
    const std::string gem = kinds.gemCollectable->Icon(0).Name();
    const std::string token = kinds.weeklyChallengeCollectable->Icon(0).Name();
    const auto& bricks = kinds.renovateCollectable;

    EXPECT_EQ(Shown({}), std::pair(std::vector{star, life}, 46.0f));
    // The three entries of bricks merge into one view with the group's icon and 1 + 2 + 3 = 6,
    // placed last although bricks came second. With gem and token that makes three views; the star
    // takes the fourth place and no room is left for the life. Four views stand 30 apart, fewer
    // stand 46 apart.
    EXPECT_EQ(Shown({Gathered(kinds.gemCollectable, 2), Gathered(bricks, 1),
                     Gathered(kinds.weeklyChallengeCollectable, 4), Gathered(bricks, 2), Gathered(bricks, 3)}),
              std::pair(std::vector{star, gem + " 2", token + " 4", bricks->GroupIcon().Name() + " 6"}, 30.0f));
    EXPECT_EQ(Shown({Gathered(kinds.gemCollectable, 2)}), std::pair(std::vector{star, life, gem + " 2"}, 46.0f));
    // Gems are not merged, and the row stops at four views, without star or life. The group in the
    // next case comes after four single things and is left out for the same reason.
    EXPECT_EQ(Shown(std::vector(6, Gathered(kinds.gemCollectable, 1))), std::pair(std::vector(4, gem + " 1"), 30.0f));
    std::vector<CollectableData> overflowing(4, Gathered(kinds.gemCollectable, 1));
    overflowing.push_back(Gathered(bricks, 5));
    EXPECT_EQ(Shown(overflowing), std::pair(std::vector(4, gem + " 1"), 30.0f));

    // Has to come last: the unlimited hour holds from here on and would take the life out of the
    // cases above.
    hub->DebugChangeUnlimitedItemState(ConstantsDEZ::LIVES_KEY, TimeSpan::FromHours(1));
    EXPECT_EQ(Shown({Gathered(kinds.gemCollectable, 2)}), std::pair(std::vector{star, gem + " 2"}, 46.0f));
}

TEST_F(GiveUpPageTest, EachPressTurnsAPageOfWhatAppliesAndTheLastOneGivesUp)
{
    const auto box = BuildWhatYouWillLoseBox(canvas);
    int givenUp = 0;
    // The callback goes in with each press, but NextPage calls it just when no further page is
    // left, so the counter tells a turned page from a give-up.
    const auto press = [&] { box->NextPage([&] { ++givenUp; }); };

    const auto streakPage = World::Find<WinningStreakPage>(Inactive::Include);
    box->CreateView({});
    EXPECT_FALSE(streakPage->Owner()->ActiveSelf());
    press();
    EXPECT_EQ(givenUp, 1);

    // Past the two wins that start the streak, the third counts towards its first gift.
    for (int win = 0; win < 3; ++win)
        hub->GetWinningStreakController().IncreaseStreak();
    // With the streak running there are two pages: the first press turns to the second and the
    // count stays at 1. The next two presses both land on the last page and both call back, giving
    // 3.
    box->CreateView({});
    box->Show();
    RunSeconds(1);
    press();
    EXPECT_EQ(givenUp, 1);
    RunSeconds(1);
    EXPECT_TRUE(Shows("WinningStreakPage"));
    press();
    press();
    EXPECT_EQ(givenUp, 3);

    // The next give-up starts again from the first page.
    box->CreateView({});
    press();
    EXPECT_EQ(givenUp, 3);
}

}

}
