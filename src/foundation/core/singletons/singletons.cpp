/*
 * Supplies the host object that singleton components are added to, and the messages their
 * templates log.
 */
#include "foundation/core/singletons/singletons.h"

#include "foundation/singletons/instance_slot.h"
#include "runtime/log.h"

namespace Tumbletile::Tarvella::Core
{

Ref<SceneObject> SingletonHostObject()
{
    static Ref<SceneObject> host;
    // Tested on each call instead of created in the static's initialiser, so that an empty
    // reference is filled again.
    if (!host)
        host = CreatePersistentObject("Singletons");
    return host;
}

void SingletonLog::WarnOfDestroyed(const std::type_info& type)
{
    Log::Warning("[SingletonEngineObject] Instance '" + FullTypeName(type) +
                 "' already destroyed on application quit. Won't create again - returning null.");
}

void SingletonLog::ReportSecond(const std::type_info& type)
{
    Log::Error("[SingletonEngineObject] Something went really wrong  - there should never be more than 1 " +
               FullTypeName(type) + " singleton!");
}

}
