/*
 * Brings a component's hooks in line with its state: Refresh compares the enabled, held and dying
 * flags and the owner's activity with what has already run. Each flag is switched before its hook
 * is called, so a hook that leads back into Refresh does not run twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_isEnabled, enabled) == enabled)
        return;
    World::MarkChanged();
    Refresh();
}

void Component::DestroyComponent()
{
    if (IsAlive())
        Lifecycle::Get().DestroyLater(*this);
}

Routine Component::StartRoutine(TaskBase task)
{
    task.Forget();
    Routine routine(std::move(task));
    // The first step has already run, so a coroutine started on an inactive or dying component is
    // stopped here at once.
    if (_isDying || !_owner || !_owner->ActiveInHierarchy())
        routine.Stop();
    std::erase_if(_routines, [](const Routine& other) { return !other.IsRunning(); });
    if (routine.IsRunning())
        _routines.push_back(routine);
    return routine;
}

void Component::StopAllRoutines()
{
    // The list is emptied first, so that stopping a routine cannot disturb the loop if it changes
    // _routines.
    for (const auto& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Refresh()
{
    // Asked anew after OnCreate, because that hook may deactivate or destroy the object.
    const auto isActive = [this] { return !_isDying && _owner && _owner->ActiveInHierarchy(); };
    if (isActive() && !_isHeld && !std::exchange(_isCreated, true))
        Guarded([this] { OnCreate(); });

    if (!isActive())
        StopAllRoutines();
    if (!isActive() || !_isEnabled)
        Disable();
    else if (!_isHeld && !std::exchange(_isRunning, true))
    {
        Lifecycle::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    }
}

void Component::Disable()
{
    if (std::exchange(_isRunning, false))
        Guarded([this] { OnDisable(); });
}

}
