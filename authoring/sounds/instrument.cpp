/*
 * Synthesises single notes as float samples. Play allocates a silent buffer, each overtone and
 * then the noise is added onto it, and the envelope finally scales the sum. The envelope has to
 * come last, because anything added after it would start and end abruptly.
 */
#include "instrument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Tumbletile::Sounds
{
namespace
{

constexpr double pi = std::numbers::pi;
constexpr double shortestAttackSeconds = 0.004;
constexpr double releaseShare = 0.3;
constexpr double highestFrequency = 9000;

/// The factor by which something changes each sample, in order to change by `total` over the note.
double PerSample(double total, std::size_t count)
{
    return std::pow(total, 1.0 / static_cast<double>(count));
}

double GlidePerSample(const Note& note, std::size_t count)
{
    // The glide is in semitones, so 12 ends an octave higher and -12 an octave lower.
    return PerSample(std::exp2(note.glide / 12), count);
}

void AddOvertone(Samples& samples, const Note& note, const Overtone& overtone)
{
    const double frequency = note.frequency * overtone.ratio;
    // Looks at the starting pitch only. On a note of 2500 Hz an overtone of ratio 4 would lie at
    // 10000 Hz and is dropped.
    if (frequency > highestFrequency)
        return;
    const double glide = GlidePerSample(note, samples.size());
    const double fade = PerSample(std::exp(-overtone.decay), samples.size());
    double step = 2 * pi * frequency / SampleRate;
    double phase = 0;
    double gain = overtone.gain;
    for (float& sample : samples)
    {
        sample += static_cast<float>(gain * std::sin(phase));
        // Adding up the phase keeps the wave continuous while the step changes with the glide.
        phase += step;
        step *= glide;
        gain *= fade;
    }
}

/// White noise through a state-variable band-pass filter. The generator is its own, so that every build is alike.
void AddNoise(Samples& samples, const Note& note)
{
    constexpr double damping = 0.6;
    const double glide = GlidePerSample(note, samples.size());
    const double fade = PerSample(std::exp(-note.instrument->noiseDecay), samples.size());
    // Seeded from pitch and start time, so the same note always gets the same noise, while notes
    // that begin at other times generally differ.
    auto random = static_cast<std::uint32_t>(note.frequency + note.start * SampleRate);
    double tuning = 2 * std::sin(pi * note.frequency / SampleRate);
    double gain = note.instrument->noise;
    double low = 0;
    double band = 0;
    double softened = 0;
    for (float& sample : samples)
    {
        random = random * 1664525 + 1013904223;
        // Reading the bits as signed spreads the values from -1 to just under 1.
        const double white = static_cast<std::int32_t>(random) / 2147483648.0;
        low += tuning * band;
        // Uses the low value updated on the line above, so the order of the two matters.
        band += tuning * (white - low - damping * band);
        softened += tuning * (band - softened);
        sample += static_cast<float>(gain * softened);
        // The cap keeps a rising glide from pushing the filter's feedback so far that it runs
        // away.
        tuning = std::min(tuning * glide, 1.0);
        gain *= fade;
    }
}

void ApplyEnvelope(Samples& samples, double swell)
{
    const auto count = static_cast<double>(samples.size());
    // At least 4 ms, so that the note does not click, but never more than the whole note.
    const double attack = std::min(count, std::max(shortestAttackSeconds * SampleRate, swell * count));
    // With a swell of 0.45 the note rises for 45 percent, holds for 10 and falls for 45; with
    // none, the fall takes the last 30 percent.
    const double release = std::max(releaseShare, swell) * count;
    // Half a cosine wave: 0 at the start, 0.5 halfway and 1 at the end, with no corner at either
    // end.
    const auto ramp = [](double share) { return static_cast<float>(0.5 - 0.5 * std::cos(pi * share)); };
    for (std::size_t index = 0; index < attack; ++index)
        samples[index] *= ramp(index / attack);
    for (std::size_t index = 0; index < release; ++index)
        samples[samples.size() - 1 - index] *= ramp(index / release);
}

}

// Returns null for an unknown name. The table is static, so a pointer into it stays valid in the
// notes that hold it.
const Instrument* FindInstrument(std::string_view name)
{
    static const std::vector<Instrument> instruments = {
        {.name = "bubble", .overtones = {{1, 1, 3}, {2, 0.08, 6}}},
        {.name = "marimba", .overtones = {{1, 1, 5}, {4, 0.22, 16}}},
        {.name = "pluck", .overtones = {{1, 1, 4}, {2, 0.4, 7}, {3, 0.15, 10}}},
        {.name = "bell", .overtones = {{1, 1, 5}, {2, 0.25, 8}, {3, 0.08, 12}, {5.4, 0.04, 22}}},
        {.name = "wood", .overtones = {{1, 1, 7}, {2.6, 0.35, 14}}, .noise = 1, .noiseDecay = 18},
        {.name = "horn", .swell = 0.1, .overtones = {{1, 1, 1}, {2, 0.5, 1.6}, {3, 0.28, 2.4}, {4, 0.12, 3}}},
        {.name = "pad", .swell = 0.4, .overtones = {{1, 1, 0}, {2.003, 0.15, 0}}},
        {.name = "whoosh", .swell = 0.45, .noise = 4},
        {.name = "puff", .noise = 4, .noiseDecay = 5},
    };
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    return found == instruments.end() ? nullptr : &*found;
}

Samples Play(const Note& note)
{
    // The extra sample means that even a note of length 0 has one, which PerSample and the
    // envelope's indexing depend on. The note's instrument must not be null.
    Samples samples(static_cast<std::size_t>(note.length * SampleRate) + 1);
    for (const Overtone& overtone : note.instrument->overtones)
        AddOvertone(samples, note, overtone);
    if (note.instrument->noise > 0)
        AddNoise(samples, note);
    ApplyEnvelope(samples, note.instrument->swell);
    return samples;
}

}
