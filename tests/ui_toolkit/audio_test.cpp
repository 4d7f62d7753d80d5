/*
 * Checks which clips the audio managers start, when and at what pitch. The fixture builds a
 * manager and listens to the engine's event for started clips, so each test calls a manager or
 * taps a button and then compares the names in heard. The haptics test reads the device's journal
 * of vibrations instead.
 */
#include "device/journal.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "kit/kit.h"
#include "support/engine_test.h"
#include "ui_toolkit/audio/base_audio_manager.h"
#include "ui_toolkit/audio/button_sounds.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/haptics/haptics_manager.h"

namespace Tumbletile
{

namespace
{

using Names = std::vector<std::string>;

class AudioManagerTest : public EngineTest
{
protected:
    AudioManagerTest()
    {
        // The member initializers have already built the manager when this body runs. A frame
        // passes before the listener is added, so that clips started by then do not end up in
        // heard.
        RunFrames();
        Audio::OnClipStarted().Add([this](const AudioClip& clip, float volume) {
            if (volume > 0)
                heard.push_back(clip.Name());
        });
    }

    Ref<DezAudioManager> audio = BuildAudioManager();
    Names heard;
};

TEST_F(AudioManagerTest, IsSilentUntilSwitchedOnAndSkipsWhatIsNotInAList)
{
    audio->BigStar();
    audio->ToggleAudio(true);
    audio->SmallStar();
    // Index 1 alone is within the list and plays the clip numbered 2, as indexes count from zero.
    // Both -1 and 3 fall outside and make no sound.
    for (const int index : {-1, 1, 3})
        audio->ItemLandsOnPlayButton(index);
    audio->PlaySoundPitched({}, 2);
    audio->PlaySoundPitched({AudioClip::Load("gem_collect")}, 2);
    EXPECT_EQ(heard, (Names{"small_star", "item_lands_on_play_button_2", "gem_collect"}));
}

TEST_F(AudioManagerTest, TheDeviceVibratesOnlyWhileVibrationIsOn)
{
    const auto haptics = SceneObject::Create("Haptics")->Add<HapticsManager>();
    haptics->Vibrate(0.1f, 1, 1);
    haptics->ToggleVibration(true);
    haptics->Vibrate(0.1f, 1, 1);
    haptics->ToggleVibration(false);
    haptics->Vibrate(0.1f, 1, 1);
    EXPECT_EQ(Device::Journal::Read("vibrations").size(), 1u);
}

TEST_F(AudioManagerTest, EachClickMakesExactlyOneSound)
{
    audio->ToggleAudio(true);
    const Ui::Node row = Ui::Node::Canvas("Canvas").Row();
    Kit::CloseButton(row, "Plain");
    // A button marked with CloseButtonSound plays its own sound from its handler and must not play
    // action_button as well, or the list below would hold three names.
    Kit::CloseButton(row, "Closing").With<CloseButtonSound>().Get<Ui::Button>()->OnClick.Add(PlayCloseButtonSound);
    Tap("Plain");
    Tap("Closing");
    RunFrames(2);
    EXPECT_EQ(heard, (Names{"action_button", "close_button"}));
}

TEST_F(AudioManagerTest, DelaysCountFromTheCall)
{
    audio->ToggleAudio(true);
    using enum RenovateSoundEnum;
    // Each delay runs from the call and not from the sound before it, so the order is paint at
    // 0.2, clean at 0.5 and drill at 0.9. Added up, drill would come at 1.7 seconds, after the
    // test has ended. The None entry plays nothing.
    audio->RenovateSound({{0.5f, Clean}, {0.2f, Paint}, {0.1f, None}, {0.9f, Drill}});
    RunSeconds(1);
    EXPECT_EQ(heard, (Names{"renovate_paint", "renovate_clean", "renovate_drill"}));
}

TEST_F(AudioManagerTest, TheMusicGoesOnWhereItWasSaved)
{
    const auto sources = audio->Owner()->GetAll<AudioSource>();
    const auto music = *std::ranges::find_if(sources, [](const auto& source) { return source->Loop(); });
    RunSeconds(1);
    const int saved = music->TimeSamples();
    audio->SetMusicTime();
    // The music plays on for a second after its position is saved, so equal samples at the end
    // prove that PlayMusicLoop went back to the saved place.
    RunSeconds(1);
    audio->PlayMusicLoop();
    EXPECT_GT(saved, 0);
    EXPECT_EQ(music->TimeSamples(), saved);
}

TEST_F(AudioManagerTest, ThePuzzlesOwnManagerRaisesThePitchWithTheCombo)
{
    const auto object = SceneObject::Create("Puzzle");
    const auto source = object->Add<AudioSource>();
    const auto clip = AudioClip::Load("triple_match_cleared");
    const auto puzzle = object->Add<BaseAudioManager>({source, source, source, clip, clip, clip, clip});
    puzzle->PlayerScored(1);
    EXPECT_TRUE(heard.empty());
    puzzle->ToggleAudio(true);
    // Combos far outside the usual range still give a usable pitch: -3 stays at 0.6625 and 20
    // reaches 1.0.
    for (const auto& [combos, pitch] : {std::pair(-3, 0.6625f), {1, 0.7f}, {20, 1.0f}})
    {
        puzzle->PlayerScored(combos);
        EXPECT_FLOAT_EQ(source->Pitch(), pitch);
    }
}

}

}
