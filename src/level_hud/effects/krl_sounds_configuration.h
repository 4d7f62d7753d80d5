#pragma once

#include "ui_toolkit/audio/game_sounds_configuration.h"

namespace Tumbletile
{

/// The game's sounds together with the puzzle's own.
class KRLSoundsConfiguration final : public GameSoundsConfiguration
{
public:
    /// A batch of bolts draws one of the first this many clips.
    static constexpr int LightningBoltClips = 3;

    /// Reads the game's sounds as this kind and adds the puzzle's. Call it before anything else reads them.
    static void Load();

    GameAudioClip questionMarkReveal;
    std::vector<GameAudioClip> collectMatch;
    std::vector<GameAudioClip> attachItem;
    std::vector<GameAudioClip> grabItem;
    std::vector<GameAudioClip> lightningBolt;

    void Fields(JsonFields& field);
};

}
