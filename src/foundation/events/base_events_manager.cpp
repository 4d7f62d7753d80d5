/*
 * Finds the manager through the singleton lookup and owns the two input events, each built on
 * first use and independent of any manager's lifetime.
 */
#include "foundation/events/base_events_manager.h"

#include "foundation/singletons/singleton_behaviour_with_get.h"

namespace Tumbletile
{

Ref<BaseEventsManager> BaseEventsManager::Get()
{
    return SingletonBehaviourWithGet<BaseEventsManager>::Get();
}

SimpleEvent& BaseEventsManager::EnableInputEvent()
{
    static SimpleEvent onEnableInput;
    return onEnableInput;
}

SimpleEvent& BaseEventsManager::DisableInputEvent()
{
    static SimpleEvent onDisableInput;
    return onDisableInput;
}

}
