/*
 * Parses the text of recipe files into `Recipe` values, line by line. A line that starts with
 * `sound` opens a new recipe, and any other line adds a phrase of notes to the latest one, so the
 * heading has to come first. Both kinds share `ReadOptions`, which writes numbers straight into
 * the caller's variables and hands back the remaining words. Helpers throw bare messages, to which
 * `ReadRecipes` adds the file and line.
 */
#include "recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Tumbletile::Sounds
{
namespace
{

using Words = std::vector<std::string>;
using Options = std::map<std::string, double*>;

constexpr double loudestPeakDecibels = -3;

void Require(bool holds, const std::string& problem)
{
    if (!holds)
        throw std::runtime_error(problem);
}

/// Reads the words of the form name=number, and returns the others.
Words ReadOptions(std::istream& line, const Options& options)
{
    Words others;
    for (std::string word; line >> word;)
    {
        const std::size_t sign = word.find('=');
        if (sign == std::string::npos)
        {
            others.push_back(word);
            continue;
        }
        // The lookup is tested before the pointer is followed. The number must use up the whole
        // text, so `step=0.1x` and `step=` both fail. An option given twice keeps its last value.
        const auto option = options.find(word.substr(0, sign));
        std::istringstream number(word.substr(sign + 1));
        Require(option != options.end() && number >> *option->second && number.eof(), "cannot read " + word);
    }
    return others;
}

double FrequencyOf(const std::string& pitch)
{
    static const std::map<char, int> semitonesFromA = {{'C', -9}, {'D', -7}, {'E', -5}, {'G', -2}, {'A', 0}};
    const bool isInKey = pitch.size() == 2 && semitonesFromA.contains(pitch[0]) && pitch[1] >= '1' && pitch[1] <= '7';
    Require(isInKey, "\"" + pitch + "\" is not one of C, D, E, G and A with an octave from 1 to 7");
    // Octaves begin at C, and A4 is 440 Hz. For C4 the exponent is 0 - 9 / 12, which gives about
    // 261.6 Hz.
    return 440 * std::exp2(pitch[1] - '4' + semitonesFromA.at(pitch[0]) / 12.0);
}

Recipe ReadHeading(std::istream& line)
{
    Recipe recipe;
    const Words names =
        ReadOptions(line, {{"peak", &recipe.peakDecibels}, {"loop", &recipe.loop}, {"echo", &recipe.echo}});
    Require(names.size() == 1, "a sound needs one name");
    // This keeps every sample well inside the 16-bit range when the sound is written.
    Require(recipe.peakDecibels < loudestPeakDecibels, "the peak must be under -3 dB");
    Require(recipe.loop >= 0, "a loop cannot be shorter than nothing");
    recipe.name = names.front();
    return recipe;
}

void ReadPhrase(const std::string& instrument, std::istream& line, Recipe& recipe)
{
    Note note{.instrument = FindInstrument(instrument)};
    Require(note.instrument, "there is no instrument named " + instrument);
    double step = 0.08;
    double times = 1;
    const Words chords = ReadOptions(line, {{"at", &note.start},
                                            {"step", &step},
                                            {"length", &note.length},
                                            {"gain", &note.gain},
                                            {"glide", &note.glide},
                                            {"times", &times}});
    // A step of zero would put all the beats at the same moment. The defaults hold for whatever
    // the line leaves out.
    Require(note.start >= 0 && step > 0 && note.length > 0, "times must be positive");
    // `times` may be a fraction: three chords with `times=1.5` give a limit of 4.5, so beats 0 to
    // 4 play and the last two repeat the first two chords. With no chords the limit is 0, and the
    // remainder below is never taken.
    for (std::size_t beat = 0; beat < times * chords.size(); ++beat, note.start += step)
    {
        std::istringstream chord(chords[beat % chords.size()]);
        // `C4+E4` adds two notes with the same start. A lone `.` adds none, yet the beat still
        // moves the start on, which makes a rest.
        for (std::string pitch; std::getline(chord, pitch, '+') && pitch != ".";)
        {
            note.frequency = FrequencyOf(pitch);
            recipe.notes.push_back(note);
        }
    }
}

void ReadLine(const std::string& text, std::vector<Recipe>& recipes)
{
    // Without a `#`, `find` gives `npos` and the whole line is kept. A line that is blank or only
    // a comment is skipped.
    std::istringstream line(text.substr(0, text.find('#')));
    std::string first;
    if (!(line >> first))
        return;
    if (first == "sound")
    {
        recipes.push_back(ReadHeading(line));
        return;
    }
    Require(!recipes.empty(), "expected \"sound NAME\"");
    ReadPhrase(first, line, recipes.back());
}

}

std::vector<Recipe> ReadRecipes(const std::string& file)
{
    std::ifstream input(file);
    Require(input.good(), "cannot read " + file);
    std::vector<Recipe> recipes;
    std::string text;
    for (int number = 1; std::getline(input, text); ++number)
    {
        try
        {
            ReadLine(text, recipes);
        }
        catch (const std::runtime_error& error)
        {
            throw std::runtime_error(file + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return recipes;
}

}
