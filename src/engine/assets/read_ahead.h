#pragma once

#include <string_view>

namespace Tumbletile::Assets
{

/// Starts reading and parsing a large JSON file on a worker, for one that will soon be loaded: the next `WithJson`
/// of it takes what the worker made, and waits for it only if it has not yet ended.
void ReadAhead(std::string_view file);

}
