/*
 * Describes the sample's levels: numbers up to 100 keep their own index, while 101 and above are
 * endless and draw a random index at each call.
 */
#include "metagame/sample/foo_data_manager.h"

#include "runtime/date_time.h"
#include "runtime/random.h"

namespace Tumbletile::Foo::Core
{

LevelRuntimeInformation FooDataManager::GetLevelInformation(int levelNumber)
{
    const bool isEndless = levelNumber > ProgressionLevelsCount;
    return {
        .indexInProgression = isEndless ? Random::Range(1, ProgressionLevelsCount) : levelNumber,
        .isEndless = isEndless,
        .hashcode = DateTime::Now().ToString("t"),
        .defaultLevelTimeDuration = Random::Range(30, 60),
    };
}

}
