#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace BehaviourExtensions
{

/// Makes the coroutines routines of `owner`, and ends when all of them have.
inline Task<> WaitForAllRoutines(Ref<Component> owner, std::vector<Task<>> yieldables)
{
    std::vector<Routine> routines;
    for (const Task<>& task : yieldables)
        routines.push_back(owner->StartRoutine(task));
    for (const Routine& routine : routines)
        co_await routine;
}

}

}
