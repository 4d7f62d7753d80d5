#pragma once

#include "engine/scene/world.h"
#include "runtime/exception.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

/// A bare world with one object and no screen, input or data folder. The test fails if an exception reaches the engine
/// and is still counted in `uncaught` at the end.
class WorldTest : public testing::Test
{
protected:
    /// A power of two, so that frames add up exactly.
    static constexpr float Frame = 1.0f / 64;

    WorldTest()
    {
        OnUncaught().Add(this, [this] { ++uncaught; });
    }

    void TearDown() override
    {
        World::Shutdown();
        EXPECT_EQ(uncaught, 0);
    }

    static void RunFor(float seconds)
    {
        for (float time = 0; time < seconds; time += Frame)
            World::RunFrame(Frame);
    }

    /// A callback that adds a word to `log`.
    std::function<void()> Note(std::string word)
    {
        return [this, word] { log += word + " "; };
    }

    Ref<SceneObject> object = SceneObject::Create("Object");
    std::string log;
    int uncaught = 0;
};

}
