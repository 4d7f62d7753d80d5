/*
 * Checks playback positions, overlapping sounds and the rendered sound files. Without a device a
 * source's position follows the engine's frames, so the tests can predict it to the sample; with
 * one open, the device moves it. The fixture's clip lasts one second at 8000 samples a second, so
 * a quarter second at normal pitch is 2000 samples.
 */
#include "engine/assets/asset_files.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace Tumbletile
{
namespace
{

class AudioTest : public testing::Test
{
protected:
    static void RunQuarterSeconds(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            World::RunFrame(0.25f);
    }

    /// Runs frames in which none of the engine's time passes, for ten real seconds at most.
    static bool Eventually(const std::function<bool()>& holds)
    {
        for (int frame = 0; frame < 2000 && !holds(); ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            World::RunFrame(0);
        }
        // The condition is asked once more after it has held, so it must give the same answer when
        // called twice in a row.
        return holds();
    }

    std::shared_ptr<AudioClip> _second = std::make_shared<AudioClip>("second", 8000, std::vector<std::int16_t>(8000));
    Ref<AudioSource> _source = SceneObject::Create("Speaker")->Add<AudioSource>();
};

TEST_F(AudioTest, ALoopKeepsTimeWithoutADevice)
{
    _source->SetClip(_second);
    _source->SetLoop(true);
    _source->SetTimeSamples(1000);
    _source->Play();
    // From 1000, five quarters add 10000 samples; 11000 wraps round the 8000 of the clip to 3000.
    RunQuarterSeconds(5);
    EXPECT_EQ(_source->TimeSamples(), 3000);

    _source->Pause();
    RunQuarterSeconds(1);
    _source->UnPause();
    Audio::SetPaused(true);
    RunQuarterSeconds(1);
    EXPECT_EQ(_source->TimeSamples(), 3000);

    Audio::SetPaused(false);
    _source->SetPitch(2);
    // At double pitch a quarter second covers 4000 samples, from 3000 to 7000.
    RunQuarterSeconds(1);
    EXPECT_EQ(_source->TimeSamples(), 7000);

    _source->Owner()->SetActive(false);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEachKeepsItsPitch)
{
    _source->PlayOneShot(_second);
    _source->SetPitch(2);
    _source->PlayOneShot(_second);

    // The second sound ends after half a second. The first still plays at 0.75 s only because the
    // later pitch did not touch it.
    RunQuarterSeconds(3);
    EXPECT_TRUE(_source->IsPlaying());
    RunQuarterSeconds(1);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioTest, ADeviceTakesOverWhereTheClockHadGotTo)
{
    // Selects OpenAL Soft's null output, which needs no sound hardware. It has to be set before
    // the device is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    _source->SetClip(_second);
    _source->Play();
    RunQuarterSeconds(1);
    _source->Pause();

    Audio::OpenDevice();
    ASSERT_TRUE(Eventually(Audio::HasDevice));
    Audio::Reset();
    ASSERT_TRUE(Eventually(Audio::HasDevice));
    EXPECT_EQ(_source->TimeSamples(), 2000);

    _source->UnPause();
    int moved = 2000;
    // Frames here pass no engine time, so a position that moves was moved by the device.
    EXPECT_TRUE(Eventually([&] {
        moved = _source->TimeSamples();
        return moved != 2000;
    }));
    // Three quarters of the clip are left, so it is still playing: on from where it was, not from the start.
    EXPECT_GT(moved, 2000);
    EXPECT_TRUE(Eventually([&] { return !_source->IsPlaying(); }));
    Audio::CloseDevice();
}

TEST(RenderedSounds, AreAudibleUnderThreeDecibelsAndDoNotClickAtTheirEnds)
{
    const auto files = AssetFiles::List("sound", ".wav");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
    {
        const std::size_t nameStart = file.find('/') + 1;
        const std::string name = file.substr(nameStart, file.rfind('.') - nameStart);
        const auto samples = AudioClip::Load(name)->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating happens in int, so a lowest sample of -32768 becomes 32768 and does not
        // overflow.
        const int peak = std::max<int>(-lowest, highest);

        EXPECT_GT(peak, 1000) << name;
        // Three decibels below the full 32767 is a factor of about 0.708, or 23198.
        EXPECT_LT(peak, 23198) << name;
        // A loop's first sample follows its last, while other sounds begin and end in silence, at
        // 0. With a peak of 20000 the step must stay under 2000.
        const int before = name.ends_with("_loop") ? samples.back() : 0;
        const int after = name.ends_with("_loop") ? samples.front() : 0;
        EXPECT_LT(std::abs(samples.front() - before), peak / 10) << name;
        EXPECT_LT(std::abs(samples.back() - after), peak / 10) << name;
    }
}

}
}
