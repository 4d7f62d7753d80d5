#pragma once

#include "runtime/ref.h"

#include <span>
#include <string>
#include <string_view>

namespace Tumbletile
{

class ITileView;

namespace ByteArrayExtensions
{
/// The SHA-1, in upper-case hexadecimal.
std::string CreateHash(std::string_view buffer);
}

namespace TileViewExtensions
{
/// The tiles trade places in the world, and keep theirs in the list.
void ShufflePositions(std::span<const Ref<ITileView>> tiles);
}

}
