#include "mix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace Tumbletile::Sounds
{
namespace
{

constexpr double echoSeconds[] = {0.083, 0.187, 0.311};

std::size_t SampleAt(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// The samples of a sound in the making, which grow to fit or, in a loop, wrap round.
struct Track
{
    void Add(const Samples& sound, double start, double gain)
    {
        std::size_t position = SampleAt(start);
        if (!loops)
            samples.resize(std::max(samples.size(), position + sound.size()));

        // Plain pointers keep this, the innermost loop, fast in a build without optimisation too.
        const std::size_t size = samples.size();
        float* to = samples.data();
        for (const float *from = sound.data(), *end = from + sound.size(); from != end; ++from)
            to[position++ % size] += static_cast<float>(gain * *from);
    }

    bool loops;
    Samples samples;
};

void AddNotes(Track& track, const std::vector<Note>& notes)
{
    // Music repeats a few notes many times, so each is played once.
    std::map<std::tuple<const Instrument*, double, double, double>, Samples> played;
    for (const Note& note : notes)
    {
        Samples& sound = played[{note.instrument, note.frequency, note.length, note.glide}];
        if (sound.empty())
            sound = Play(note);
        track.Add(sound, note.start, note.gain);
    }
}

void AddEchoes(Track& track, double firstGain)
{
    const Samples dry = track.samples;
    double gain = firstGain;
    for (const double delay : echoSeconds)
    {
        track.Add(dry, delay, gain);
        gain /= 2;
    }
}

void Normalise(Samples& samples, const Recipe& recipe)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0)
        throw std::runtime_error("the sound " + recipe.name + " is silent");
    const auto gain = static_cast<float>(std::pow(10, recipe.peakDecibels / 20) / peak);
    for (float& sample : samples)
        sample *= gain;
}

}

Samples Mix(const Recipe& recipe)
{
    const std::size_t loopLength = SampleAt(recipe.loop);
    Track track{.loops = loopLength > 0, .samples = Samples(loopLength)};
    AddNotes(track, recipe.notes);
    if (recipe.echo > 0)
        AddEchoes(track, recipe.echo);
    Normalise(track.samples, recipe);
    return std::move(track.samples);
}

}
