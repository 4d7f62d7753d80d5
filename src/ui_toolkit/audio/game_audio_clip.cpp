/*
 * Ties a sound's clip and volume to their keys, of which Volume is capitalised.
 */
#include "ui_toolkit/audio/game_audio_clip.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void GameAudioClip::Fields(JsonFields& field)
{
    field("audioToPlay", audioToPlay);
    field("Volume", volume);
}

}
