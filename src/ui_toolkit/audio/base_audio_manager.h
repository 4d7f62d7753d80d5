#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"

namespace Tumbletile
{

class AudioSource;

/// Plays a puzzle's own effects, apart from `DezAudioManager`. Its switch sets the master volume.
class BaseAudioManager : public SingletonBehaviourWithGet<BaseAudioManager>
{
public:
    struct Wiring
    {
        Ref<AudioSource> sfxSource;
        Ref<AudioSource> tileRevealSource;
        Ref<AudioSource> matchClearedSource;
        Ref<AudioClip> jokerReveal;
        Ref<AudioClip> questionMarkReveal;
        Ref<AudioClip> tripleMatchCleared;
        Ref<AudioClip> bigStar;
    };

    explicit BaseAudioManager(Wiring wiring) : _parts(std::move(wiring)) {}

    virtual void ToggleAudio(bool soundEnable);

    void TileReveal();
    void JokerReveal();
    void BigStar();

    /// The pitch rises with the combo.
    void PlayerScored(int combos);

    void OnCreate() override;

private:
    Wiring _parts;
    bool _soundOn = false;
};

}
