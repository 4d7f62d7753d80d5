/*
 * Renders a level's catalogue entry as one line of text, without its badge, difficulty tier or
 * theme.
 */
#include "metagame/level/level_runtime_information.h"

#include "runtime/format.h"

namespace Tumbletile
{

std::string LevelRuntimeInformation::ToString() const
{
    return Format("IndexInProgression: {0}, IsEndless: {1}, Hashcode: {2}, timeDuration: {3}", indexInProgression,
                  isEndless, hashcode, defaultLevelTimeDuration);
}

}
