/*
 * Checks how three kinds of singleton choose, keep and lose their instance as objects are created
 * and scenes change. Each test adds components to scene objects, then loads the empty scene again
 * or runs frames, and looks at which reference is still alive.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/singletons/persistent_singleton_behaviour.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "support/engine_test.h"

namespace Tumbletile
{

namespace
{

struct Registered : Singletons::SingletonBehaviour<Registered>
{
    // Static, so it counts over all instances. A duplicate that was awakened before its removal
    // would raise it to 2.
    static inline int awakenings = 0;

    void OnAwake() override { ++awakenings; }
};

struct Persistent : PersistentSingletonBehaviour<Persistent>
{
    int awakenings = 0;

    void OnAwake() override { ++awakenings; }
};

struct Found : SingletonBehaviourWithGet<Found>
{
};

class SingletonsTest : public EngineTest
{
protected:
    SingletonsTest()
    {
        // The scene must be registered before it can be loaded by name.
        Scenes::Register("Empty", [] {});
        LoadAnotherScene();
    }

    static void LoadAnotherScene() { Scenes::LoadNow("Empty"); }
};

TEST_F(SingletonsTest, TheFirstCreatedStaysAndCanLeaveItsParentToSurvive)
{
    const auto first = Instantiate([] {
        const auto component = SceneObject::Create("first", SceneObject::Create("parent"))->Add<Registered>();
        // Lets the component outlive the scene. The check below that the owner has no parent shows
        // that it was detached from "parent", which goes with the scene.
        component->SetDontDestroyOnSceneLoad(true);
        return component;
    });
    const auto second = SceneObject::Create("second")->Add<Registered>();
    // The duplicate is looked at only after frames have run, by which time it must be gone.
    RunFrames();
    EXPECT_FALSE(second);
    LoadAnotherScene();

    ASSERT_TRUE(first);
    EXPECT_FALSE(first->Owner()->Parent());
    EXPECT_EQ(Registered::Instance(), first);
    EXPECT_EQ(Registered::awakenings, 1);
}

TEST_F(SingletonsTest, APersistentOneIsMadeOnDemandUntilTheGameQuits)
{
    // UnsafeInstance only looks, so it is empty until Create has made one.
    EXPECT_FALSE(Persistent::UnsafeInstance());
    Persistent::Create();
    LoadAnotherScene();
    ASSERT_TRUE(Persistent::UnsafeInstance());
    EXPECT_EQ(Persistent::Instance()->awakenings, 1);

    Quit();
    // Instance must not make a new object once the game has quit.
    EXPECT_FALSE(Persistent::Instance());
}

TEST_F(SingletonsTest, APersistentOneInTheSceneIsTheInstanceAndALaterOneGoes)
{
    const auto placed = SceneObject::Create("placed")->Add<Persistent>();
    // The component already placed is taken, and no second one is made on demand.
    EXPECT_EQ(Persistent::Instance(), placed);
    const auto second = SceneObject::Create("second")->Add<Persistent>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Persistent::Instance(), placed);
}

TEST_F(SingletonsTest, ASceneSingletonIsSoughtAgainAfterItsSceneHasGone)
{
    SceneObject::Create("old")->Add<Found>();
    EXPECT_TRUE(Found::Get());
    LoadAnotherScene();
    // Neither the destroyed component nor this empty answer may be remembered, or the new one
    // would not be found below.
    EXPECT_FALSE(Found::Get());
    SceneObject::Create("new")->Add<Found>();
    EXPECT_EQ(Found::Get()->Owner()->Name(), "new");
}

}

}
