#pragma once

#include "runtime/event.h"

namespace Tumbletile
{
class AudioClip;
}

/// What all audio sources share: the output device and the master controls. Without a device everything is silent,
/// and sounds still run their course on the engine's clock. Main thread only.
namespace Tumbletile::Audio
{

/// Starts opening the sound device in the background; sounds already under way join in when it is ready.
void OpenDevice();

/// The host calls this before the program ends.
void CloseDevice();
bool HasDevice();

/// Restarts the output, if there is one. Volumes, pauses and positions stay as they are.
void Reset();

float MasterVolume();
void SetMasterVolume(float volume);

/// Holds every sound where it is. So does a pause of the application.
void SetPaused(bool paused);

/// Raised whenever a clip starts, with its volume before the master volume.
Event<const AudioClip&, float>& OnClipStarted();

}
