/*
 * Plays voices through OpenAL, with one source for each voice and one buffer for each clip. `Open`
 * loads the library and makes a context current. `Follow`, called again and again for a voice,
 * makes its source the first time, sends the controls that changed and reads the position back.
 * Sources are found by the voice's address, so a voice must be released before it is destroyed, or
 * a later one at that address would take over its source. Buffers are shared between voices and
 * stay until the device goes.
 */
#include "engine/audio/sound_device.h"

#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/shared_library.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

namespace Tumbletile
{
namespace
{

/// The sound library's functions. It is loaded when the device is opened, on a worker, rather than with the program,
/// which has no sound to play before its first picture.
struct OpenAl : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    Function<decltype(alcOpenDevice)> openDevice{this, "alcOpenDevice"};
    Function<decltype(alcCloseDevice)> closeDevice{this, "alcCloseDevice"};
    Function<decltype(alcCreateContext)> createContext{this, "alcCreateContext"};
    Function<decltype(alcDestroyContext)> destroyContext{this, "alcDestroyContext"};
    Function<decltype(alcMakeContextCurrent)> makeContextCurrent{this, "alcMakeContextCurrent"};
    Function<decltype(alGenBuffers)> genBuffers{this, "alGenBuffers"};
    Function<decltype(alDeleteBuffers)> deleteBuffers{this, "alDeleteBuffers"};
    Function<decltype(alBufferData)> bufferData{this, "alBufferData"};
    Function<decltype(alGenSources)> genSources{this, "alGenSources"};
    Function<decltype(alDeleteSources)> deleteSources{this, "alDeleteSources"};
    Function<decltype(alGetSourcei)> getSourcei{this, "alGetSourcei"};
    Function<decltype(alSourcei)> sourcei{this, "alSourcei"};
    Function<decltype(alSourcef)> sourcef{this, "alSourcef"};
    Function<decltype(alSourcePlay)> sourcePlay{this, "alSourcePlay"};
    Function<decltype(alSourcePause)> sourcePause{this, "alSourcePause"};
};

/// Loads the library once. Throws `IOException` when it is missing.
const OpenAl& Al()
{
    return FunctionsOf<OpenAl>("libopenal.so.1");
}

int Query(ALuint source, ALenum property)
{
    ALint value = 0;
    Al().getSourcei(source, property, &value);
    return value;
}

}

struct SoundDevice::Output
{
    ~Output()
    {
        // OpenAL does not let a current context be destroyed, nor a device be closed while it has
        // contexts, so the order here matters.
        Al().makeContextCurrent(nullptr);
        if (context)
            Al().destroyContext(context);
        if (device)
            Al().closeDevice(device);
    }

    // The null name asks for the default device. Members are initialised in the order they are
    // declared, so `device` must stay above `context`, which tests it.
    ALCdevice* device = Al().openDevice(nullptr);
    ALCcontext* context = device ? Al().createContext(device, Attributes) : nullptr;

private:
    // The sounds peak 7 dB or more below full scale, so the limiter, which works out a gain for every sample that the
    // device plays, silence and music alike, would never act: it took half of the game's processor time on a still
    // screen.
    static constexpr ALCint Attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
};

std::unique_ptr<SoundDevice> SoundDevice::Open()
{
    try
    {
        // Called only for its exception: `Output` calls `Al` in its initialisers, outside this
        // `try`.
        Al();
    }
    catch (const IOException& error)
    {
        Log::Error(error.what());
        return nullptr;
    }
    auto output = std::make_unique<Output>();
    // Returning here destroys `output`, which closes whatever part of it was opened.
    if (!output->context || !Al().makeContextCurrent(output->context))
        return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(output)));
}

SoundDevice::SoundDevice(std::unique_ptr<Output> output) : _output(std::move(output)) {}

SoundDevice::~SoundDevice()
{
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. `_output` is destroyed after this body, so the context is still there for both.
    while (!_channels.empty())
        Release(*_channels.begin()->first);
    for (const auto& [clip, buffer] : _buffers)
        Al().deleteBuffers(1, &buffer);
}

bool SoundDevice::Follow(Voice& voice, float masterVolume, bool allPaused)
{
    Channel* channel = ChannelOf(voice);
    if (!channel)
        return false;
    const ALuint source = channel->source;
    // `exchange` stores the new value and returns the old one. Volume 0.5 under a master volume of
    // 0.8 sends 0.4 once, then nothing until the product changes.
    if (const float gain = voice.volume * masterVolume; std::exchange(channel->gain, gain) != gain)
        Al().sourcef(source, AL_GAIN, gain);
    if (std::exchange(channel->pitch, voice.pitch) != voice.pitch)
        Al().sourcef(source, AL_PITCH, voice.pitch);
    if (const int loops = voice.loops ? 1 : 0; std::exchange(channel->loops, loops) != loops)
        Al().sourcei(source, AL_LOOPING, loops);

    // Before its first play the source has no progress to report, and reading it could overwrite
    // the position that the voice is to start from.
    if (channel->hasStarted)
        voice.position = Query(source, AL_SAMPLE_OFFSET);
    const int state = Query(source, AL_SOURCE_STATE);
    const bool isHeld = voice.isPaused || allPaused;
    // A new source is in its initial state, not stopped, so it falls through to be played. A held
    // voice that has not started matches no branch and waits.
    if (channel->hasStarted && state == AL_STOPPED)
        voice.isOver = true;
    else if (isHeld && state == AL_PLAYING)
        Al().sourcePause(source);
    else if (!isHeld && state != AL_PLAYING)
    {
        Al().sourcePlay(source);
        channel->hasStarted = true;
    }
    return true;
}

void SoundDevice::Release(const Voice& voice)
{
    // For a voice without a channel `extract` gives an empty node, so releasing it twice does
    // nothing.
    if (const auto channel = _channels.extract(&voice))
        Al().deleteSources(1, &channel.mapped().source);
}

SoundDevice::Channel* SoundDevice::ChannelOf(const Voice& voice)
{
    if (const auto known = _channels.find(&voice); known != _channels.end())
        return &known->second;
    ALuint source = 0;
    Al().genSources(1, &source);
    // The 0 is still there when no source could be made. No channel is stored, so the next
    // `Follow` tries again.
    if (source == 0)
        return nullptr;
    Al().sourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    // The offset takes effect when the source starts: a voice released at sample 44100 goes on
    // from there.
    Al().sourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(voice.position));
    return &(_channels[&voice] = {.source = source});
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip)
{
    // A clip not seen before gets 0 here, which OpenAL never gives out as a buffer's name, so 0
    // means still to be filled. `bufferData` copies the samples.
    ALuint& buffer = _buffers[clip];
    if (buffer == 0)
    {
        const auto samples = clip->Samples();
        Al().genBuffers(1, &buffer);
        Al().bufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                        clip->Frequency());
    }
    return buffer;
}

}
