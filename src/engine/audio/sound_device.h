#pragma once

#include "engine/audio/voice.h"

#include <map>
#include <memory>

namespace Tumbletile
{

/// The sound card, through OpenAL. The mixer owns it.
class SoundDevice
{
public:
    /// Null when there is no device. This can take a while, and may be done on any thread.
    static std::unique_ptr<SoundDevice> Open();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Makes the voice sound as its controls say, and updates its position. False when the device has no room for it.
    bool Follow(Voice& voice, float masterVolume, bool allPaused);

    /// Silences a voice. Following it again goes on from its position.
    void Release(const Voice& voice);

private:
    struct Channel
    {
        unsigned source = 0;
        bool hasStarted = false;
        /// What the source was last told, so that it is told again only of a change: each setting makes the device
        /// work out the voice's mix anew.
        float gain = -1;
        float pitch = -1;
        int loops = -1;
    };

    struct Output;

    explicit SoundDevice(std::unique_ptr<Output> output);
    Channel* ChannelOf(const Voice& voice);
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<Output> _output;
    std::map<const Voice*, Channel> _channels;
    std::map<std::shared_ptr<const AudioClip>, unsigned> _buffers;
};

}
