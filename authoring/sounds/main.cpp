/*
 * Turns recipe files into 16-bit WAV files in one output folder, one for each sound. `main` hands
 * its arguments to `RenderAll`, which reads, mixes and writes each sound in turn. An error thrown
 * anywhere along that path is printed by `main` and ends the run with status 1, but the files
 * written before it stay.
 */
#include "engine/audio/wave_header.h"
#include "mix.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace Tumbletile::Sounds
{
namespace
{

void WriteWave(const std::filesystem::path& path, const Samples& samples)
{
    std::vector<std::int16_t> data(samples.size());
    // The mix's peak is below full scale, so the product fits 16 bits: at -9 dB it is 0.355 *
    // 32767, about 11626.
    for (std::size_t index = 0; index < data.size(); ++index)
        data[index] = static_cast<std::int16_t>(std::lround(samples[index] * INT16_MAX));
    const auto header = WaveHeader::For(SampleRate, static_cast<std::uint32_t>(data.size() * sizeof(std::int16_t)));

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof(header));
    file.write(reinterpret_cast<const char*>(data.data()), header.dataBytes);
    // A failed open or write leaves the stream failed, so this one check covers them all.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

void RenderAll(const std::filesystem::path& folder, const std::vector<std::string>& recipeFiles)
{
    std::filesystem::create_directories(folder);
    std::set<std::string> names;
    for (const std::string& file : recipeFiles)
    {
        for (const Recipe& recipe : ReadRecipes(file))
        {
            // The set spans all the recipe files, since a second sound of the same name would
            // overwrite the first one's output.
            if (!names.insert(recipe.name).second)
                throw std::runtime_error(file + ": there is already a sound named " + recipe.name);
            WriteWave(folder / (recipe.name + ".wav"), Mix(recipe));
        }
    }
}

}
}

int main(int argc, char** argv)
{
    try
    {
        if (argc < 3)
            throw std::runtime_error("usage: render_sounds OUTPUT_FOLDER RECIPE_FILE...");
        Tumbletile::Sounds::RenderAll(argv[1], {argv + 2, argv + argc});
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
