/*
 * Ties SDL's function table to one library name, for loading ahead or on demand.
 */
#include <SDL.h>

#include "engine/render/sdl_library.h"

namespace Tumbletile
{
namespace
{

constexpr const char* SdlName = "libSDL2-2.0.so.0";

}

const SdlFunctions& Sdl()
{
    return FunctionsOf<SdlFunctions>(SdlName);
}

void LoadSdlAhead()
{
    LoadAhead<SdlFunctions>(SdlName);
}

}
