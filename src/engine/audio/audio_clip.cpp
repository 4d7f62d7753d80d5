/*
 * Loads sound clips lazily and decodes their WAV files. `Load` hands out one shared clip per name
 * without reading its samples; the first call of `Frequency` or `Samples` fills it through
 * `ReadFileOnce`. `ReadAhead` moves the decoding to a worker, whose result `ReadFileOnce` then
 * collects. A frequency of `unread` marks a clip that is still to be filled.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_files.h"
#include "engine/audio/wave_header.h"
#include "runtime/jobs.h"
#include "runtime/json.h"

#include <cstring>
#include <future>
#include <map>
#include <optional>

namespace Tumbletile
{
namespace
{

/// The frequency of a clip whose file has not been read yet.
constexpr int unread = 0;

std::string FileOf(std::string_view name)
{
    return "sound/" + std::string(name) + ".wav";
}

struct Decoded
{
    int frequency = unread;
    std::vector<std::int16_t> samples;
};

Decoded Decode(const std::string& name)
{
    const std::string file = AssetFiles::ReadText(FileOf(name));
    WaveHeader header;
    // A file shorter than the header fills only part of it, and the size check below then refuses
    // it.
    std::memcpy(&header, file.data(), std::min(file.size(), sizeof(header)));
    const bool isWhole = header.dataBytes > 0 && file.size() == sizeof(header) + header.dataBytes;
    // Every accepted file has the very header that `For` builds from its frequency and length, so
    // the samples start right after it.
    if (!isWhole || header.frequency == 0 || header != WaveHeader::For(header.frequency, header.dataBytes))
        throw AssetException("assets/" + FileOf(name) + ": expected a WAV file of 16-bit samples in one channel");

    // Two bytes make a sample: 1000 data bytes give 500 samples.
    std::vector<std::int16_t> samples(header.dataBytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), file.data() + sizeof(header), samples.size() * sizeof(std::int16_t));
    return {.frequency = static_cast<int>(header.frequency), .samples = std::move(samples)};
}

}

struct AudioClip::Ahead
{
    std::future<Decoded> decoded;
};

Ref<AudioClip> AudioClip::Load(std::string_view name)
{
    static auto& clips = *new std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;
    if (const auto known = clips.find(name); known != clips.end())
        return known->second;
    // A missing file fails here, but a malformed one only when the clip is first read.
    if (!AssetFiles::Exists(FileOf(name)))
        throw AssetException("There is no sound named \"" + std::string(name) + "\"");
    auto clip = std::make_shared<AudioClip>(std::string(name), unread, std::vector<std::int16_t>());
    clips.emplace(name, clip);
    return clip;
}

// With a frequency other than `unread` the clip keeps the given samples and never looks for a
// file.
AudioClip::AudioClip(std::string name, int frequency, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _frequency(frequency), _samples(std::move(samples))
{
}

int AudioClip::Frequency() const
{
    ReadFileOnce();
    return _frequency;
}

std::span<const std::int16_t> AudioClip::Samples() const
{
    ReadFileOnce();
    return _samples;
}

void AudioClip::ReadAhead()
{
    if (_frequency != unread || _ahead)
        return;
    // The worker gets a copy of the name and never touches the clip, which is the main thread's.
    auto task = std::make_shared<std::packaged_task<Decoded()>>([name = _name] { return Decode(name); });
    _ahead = std::make_shared<Ahead>(Ahead{.decoded = task->get_future()});
    Jobs::Enqueue([task] { (*task)(); });
}

void AudioClip::ReadFileOnce() const
{
    if (_frequency != unread)
        return;
    std::optional<Decoded> decoded;
    // Clearing `_ahead` first means that a failed read is not waited for twice: the next call
    // decodes the file itself.
    if (const auto ahead = std::exchange(_ahead, nullptr))
    {
        try
        {
            decoded = ahead->decoded.get();
        }
        catch (const std::future_error&)
        {
            // The workers stopped before they got to it.
        }
    }
    if (!decoded)
        decoded = Decode(_name);
    _samples = std::move(decoded->samples);
    // Marks the clip as read. `Decode` refuses a frequency of 0, so this cannot leave it at
    // `unread`.
    _frequency = decoded->frequency;
}

Json JsonConverter<Ref<AudioClip>>::Write(const Ref<AudioClip>& clip)
{
    return clip ? Json(clip->Name()) : Json();
}

Ref<AudioClip> JsonConverter<Ref<AudioClip>>::Read(const Json& json)
{
    try
    {
        return json.IsNull() ? Ref<AudioClip>() : AudioClip::Load(json.AsString());
    }
    catch (const AssetException& error)
    {
        throw JsonException(error.Message());
    }
}

}
