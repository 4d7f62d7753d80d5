#pragma once

#include "engine/render/sprite.h"

namespace Tumbletile
{

/// One of the maker's other games.
struct GameEntry
{
    Sprite icon = {};
};

}
