/*
 * Runs emitters for set times and checks how many particles there are, where they are, and that a
 * finished emitter leaves World::Revision alone.
 */
#include "engine/particles/particle_emitter.h"
#include "support/world_test.h"

namespace Tumbletile
{
namespace
{

using ParticleEmitterTest = WorldTest;

TEST_F(ParticleEmitterTest, ABurstFliesFallsAndThenLeavesTheScreenAtRest)
{
    const auto emitter =
        object->Add<ParticleEmitter>({.bursts = {{5}}, .direction = 0, .speed = 4, .gravity = {0, -8}, .lifetime = 1});
    RunFor(Frame + 0.5f);
    ASSERT_EQ(emitter->ParticleCount(), 5);
    // Half a second at speed 4 gives x = 2, and gravity gives y = -8 * 0.5 * 0.5 / 2 = -1.
    EXPECT_TRUE(Approximately(emitter->Cloud().Particles()[0].position, Vector2{2, -1}));

    RunFor(0.5f);
    EXPECT_FALSE(emitter->IsPlaying());
    const auto revision = World::Revision();
    RunFor(0.5f);
    EXPECT_EQ(World::Revision(), revision);
}

TEST_F(ParticleEmitterTest, ALoopRepeatsItsRateAndBurstsUpToTheLimit)
{
    const auto emitter = object->Add<ParticleEmitter>(
        {.rate = 4, .bursts = {{3, 0.5f}}, .loop = true, .maxParticles = 20, .lifetime = 100});
    RunFor(2);
    // The rate gives 4 * 2 = 8 and two bursts of 3 give 6. Two more seconds would make 28, which
    // the limit holds at 20.
    EXPECT_EQ(emitter->ParticleCount(), 14);
    RunFor(2);
    EXPECT_EQ(emitter->ParticleCount(), 20);

    object->SetActive(false);
    EXPECT_FALSE(emitter->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(emitter->IsEmitting());
}

}
}
