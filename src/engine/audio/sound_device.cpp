#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Tumbletile
{
namespace
{

int Query(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}

struct SoundDevice::Output
{
    ~Output()
    {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, Attributes) : nullptr;

private:
    // The sounds peak 7 dB or more below full scale, so the limiter, which works out a gain for every sample that the
    // device plays, silence and music alike, would never act: it took half of the game's processor time on a still
    // screen.
    static constexpr ALCint Attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
};

std::unique_ptr<SoundDevice> SoundDevice::Open()
{
    auto output = std::make_unique<Output>();
    if (!output->context || !alcMakeContextCurrent(output->context))
        return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(output)));
}

SoundDevice::SoundDevice(std::unique_ptr<Output> output) : _output(std::move(output)) {}

SoundDevice::~SoundDevice()
{
    while (!_channels.empty())
        Release(*_channels.begin()->first);
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
}

bool SoundDevice::Follow(Voice& voice, float masterVolume, bool allPaused)
{
    Channel* channel = ChannelOf(voice);
    if (!channel)
        return false;
    const ALuint source = channel->source;
    alSourcef(source, AL_GAIN, voice.volume * masterVolume);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loops);

    if (channel->hasStarted)
        voice.position = Query(source, AL_SAMPLE_OFFSET);
    const int state = Query(source, AL_SOURCE_STATE);
    const bool isHeld = voice.isPaused || allPaused;
    if (channel->hasStarted && state == AL_STOPPED)
        voice.isOver = true;
    else if (isHeld && state == AL_PLAYING)
        alSourcePause(source);
    else if (!isHeld && state != AL_PLAYING)
    {
        alSourcePlay(source);
        channel->hasStarted = true;
    }
    return true;
}

void SoundDevice::Release(const Voice& voice)
{
    if (const auto channel = _channels.extract(&voice))
        alDeleteSources(1, &channel.mapped().source);
}

SoundDevice::Channel* SoundDevice::ChannelOf(const Voice& voice)
{
    if (const auto known = _channels.find(&voice); known != _channels.end())
        return &known->second;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(voice.position));
    return &(_channels[&voice] = {.source = source});
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip)
{
    ALuint& buffer = _buffers[clip];
    if (buffer == 0)
    {
        const auto samples = clip->Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     clip->Frequency());
    }
    return buffer;
}

}
