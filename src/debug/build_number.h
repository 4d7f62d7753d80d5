#pragma once

#include <string>

/// What tells one build from another.
namespace Tumbletile::BuildNumber
{

/// Read once from config/build_number.txt. Zero, with a logged error, when that holds no number.
int GetBuildNumber();

/// 32 hexadecimal digits that change whenever the program's file does.
std::string GetBuildGuid();

}
