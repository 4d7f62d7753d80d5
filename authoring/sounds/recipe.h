#pragma once

#include "instrument.h"

#include <string>

namespace Tumbletile::Sounds
{

/// The description of one sound; assets/sound/README.md gives its written form.
struct Recipe
{
    std::string name;
    double peakDecibels = -9;
    /// The length of a loop in seconds, or 0 for a sound that ends.
    double loop = 0;
    double echo = 0;
    std::vector<Note> notes = {};
};

/// Throws an error that names the file and the line.
std::vector<Recipe> ReadRecipes(const std::string& file);

}
