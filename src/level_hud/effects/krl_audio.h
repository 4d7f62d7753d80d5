#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"

#include <vector>

namespace Tumbletile
{

class KRLSoundsConfiguration;
struct GameAudioClip;

/// The puzzle's sound cues. Without a `KRLSoundsConfiguration` in the game's configuration they are silent.
class KrlAudio final : public SingletonBehaviourWithGet<KrlAudio>
{
public:
    void TileSelected() const;
    void GrabItem() const;
    void PlayerScored(int combos) const;
    void LightningBolt(int index) const;
    void TileReveal() const;
    void Undo() const;

    void OnCreate() override;

private:
    void PlayAnyOf(std::vector<GameAudioClip> KRLSoundsConfiguration::* clips) const;

    Ref<KRLSoundsConfiguration> _soundsConfig;
};

}
