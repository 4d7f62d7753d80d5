#pragma once

#include <string_view>
#include <vector>

namespace Tumbletile::Sounds
{

constexpr int SampleRate = 32000;

using Samples = std::vector<float>;

/// One sine wave of an instrument's tone.
struct Overtone
{
    /// Its frequency as a multiple of the note's.
    double ratio;
    double gain;
    /// How often it falls to about a third during the note.
    double decay;
};

/// A kind of tone: overtones, and noise that is filtered round the note's pitch.
struct Instrument
{
    std::string_view name;
    /// The share of the note in which it swells. No note starts faster than a few milliseconds.
    double swell = 0;
    std::vector<Overtone> overtones = {};
    double noise = 0;
    double noiseDecay = 0;
};

struct Note
{
    const Instrument* instrument = nullptr;
    double frequency = 0;
    double start = 0;
    double length = 0.3;
    double gain = 1;
    /// The semitones by which the pitch moves during the note.
    double glide = 0;
};

/// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

/// The note from its start. It begins and ends in silence.
Samples Play(const Note& note);

}
