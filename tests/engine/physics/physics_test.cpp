/*
 * Checks the overlap of outlines by itself, then picking and overlapping with box colliders placed
 * in a world.
 */
#include "engine/physics/physics.h"
#include "engine/physics/polygon.h"
#include "support/world_test.h"

namespace Tumbletile
{
namespace
{

using PhysicsTest = WorldTest;

Ref<Collider> BoxAt(Vector3 position, int layer = 0)
{
    const auto object = SceneObject::Create("Box");
    object->SetPosition(position);
    object->SetLayer(layer);
    return object->Add<BoxCollider>(Vector2{2, 2});
}

TEST(Polygon, OverlapFollowsTheOutlines)
{
    using Points = std::vector<Vector2>;
    // A cup with walls from x = 0 to 2 and 4 to 6 on a floor 2 high. The hollow between them lies
    // within its bounds but outside its outline.
    const Points cup = {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    const std::tuple<const char*, Points, bool> cases[] = {
        {"in the hollow", {{2.5f, 3}, {3.5f, 3}, {3, 5}}, false},
        {"wholly inside", {{1, 0.5f}, {5, 0.5f}, {3, 1.5f}}, true},
        {"across, no corner inside", {{-1, 3}, {7, 3}, {7, 4}, {-1, 4}}, true},
        {"in line with an edge", {{7, 0}, {9, 0}, {8, 1}}, false},
        {"the same", cup, true},
        {"empty", {}, false},
    };
    for (const auto& [name, other, expected] : cases)
    {
        // Asked both ways round, as the answer must not depend on which polygon comes first.
        EXPECT_EQ(Polygon::Overlap(cup, other), expected) << name;
        EXPECT_EQ(Polygon::Overlap(other, cup), expected) << name;
    }
}

TEST_F(PhysicsTest, PicksTheTopMostOnTheLayersAndSeesChangesAtOnce)
{
    const auto top = BoxAt({0, 0, -2}, 8);
    const auto bottom = BoxAt({0, 0, 0}, 8);
    const auto other = BoxAt({0, 0, -5}, 31);
    // The lowest z comes first: -5, then -2, then 0.
    EXPECT_EQ(Physics::PickAll({}), (std::vector{other, top, bottom}));
    EXPECT_EQ(Physics::Pick({0.9f, 0.9f}, 1 << 8), top);

    // Turned by 45 degrees, the box reaches 1.41 along the axes, so (1.3, 0) is inside. At (0.9,
    // 0.9) the sum of 1.8 is beyond 1.41, so the box below is picked.
    top->Owner()->SetEulerAngles({0, 0, 45});
    EXPECT_EQ(Physics::Pick({0.9f, 0.9f}, 1 << 8), bottom);
    EXPECT_EQ(Physics::Pick({1.3f, 0}), top);
    top->Owner()->SetActive(false);
    bottom->Owner()->DestroyNow();
    EXPECT_FALSE(Physics::Pick({}, 1 << 8));
}

TEST_F(PhysicsTest, OverlappingLeavesOutItselfAndWhatOnlyItsBoundsReach)
{
    const auto diamond = BoxAt({});
    diamond->Owner()->SetEulerAngles({0, 0, 45});
    // It begins at x = 1.2, short of the diamond's tip at 1.41, and its other z does not matter.
    const auto beside = BoxAt({2.2f, 0, 3});
    // Its corner (1, 1) is within the diamond's bounds but outside its edge, where x + y = 1.41.
    BoxAt({2, 2});
    EXPECT_EQ(Physics::Overlapping(*diamond), std::vector{beside});
}

}
}
