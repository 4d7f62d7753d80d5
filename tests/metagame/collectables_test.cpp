#include "hub_fixture.h"

#include "foundation/events/game_event_listener.h"
#include "kit/canvases.h"
#include "metagame/collectables/collectable_templates.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/events/meta_game_events.h"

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
    group->Setup(kind->GroupIcon(), 5, true, {{0, kind, 2, 2, 1, true}, {1, kind, 3, 3, 1, true}});
    RunFrames();
    EXPECT_FALSE(Shows("3"));
    Tap("CollectableGroup");
    Until("3");
    Gone("3");
    EXPECT_TRUE(Shows("5"));
}

}

}
