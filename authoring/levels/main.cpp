#include "curve.h"
#include "level_maker.h"

#include <fstream>
#include <iostream>

/// Writes the built-in levels, one to a line, so that a change shows level by level.
int main(int argumentCount, char** arguments)
{
    using namespace Tumbletile;
    if (argumentCount != 2)
    {
        std::cerr << "usage: make_levels FILE.json\n";
        return 2;
    }

    std::ofstream file(arguments[1]);
    file << "{\"levels\": [\n";
    for (int number = 1; number <= Curve::LevelCount; ++number)
        file << MakeLevel(number).ToString() << (number < Curve::LevelCount ? ",\n" : "\n");
    file << "]}\n";
    file.close();
    if (!file)
    {
        std::cerr << "make_levels: cannot write " << arguments[1] << '\n';
        return 1;
    }
    return 0;
}
