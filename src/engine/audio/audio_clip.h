#pragma once

#include "runtime/ref.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

class Json;

template <class T>
struct JsonConverter;

/// A sound: one channel of 16-bit samples. Main thread only.
class AudioClip : public Object
{
public:
    /// The clip that the build rendered from the recipe of this name in assets/sound/ ("close_button"). It is the same
    /// object each time, and its file is read when it is first needed. Throws `AssetException` if there is none.
    static Ref<AudioClip> Load(std::string_view name);

    AudioClip(std::string name, int frequency, std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }

    /// Samples a second.
    int Frequency() const;
    std::span<const std::int16_t> Samples() const;

    /// Starts reading the file on a worker, for a long clip that will soon be heard: the first of the two above then
    /// waits for that only if it has not yet ended.
    void ReadAhead();

private:
    struct Ahead;

    void ReadFileOnce() const;

    std::string _name;
    mutable int _frequency = 0;
    mutable std::vector<std::int16_t> _samples;
    mutable std::shared_ptr<Ahead> _ahead;
};

/// A field that refers to a clip holds the clip's name, or null.
template <>
struct JsonConverter<Ref<AudioClip>>
{
    static Json Write(const Ref<AudioClip>& clip);
    static Ref<AudioClip> Read(const Json& json);
};

}
