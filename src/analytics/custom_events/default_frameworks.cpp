/*
 * Hands one event name to Firebase, Facebook and AppsFlyer in turn, and takes its readiness from
 * the Facebook manager alone. The static sender gets that manager as an argument, so it needs no
 * instance; SendEvent passes on the one that Initialize stored. Until Initialize has run, the
 * status stays at WaitingInitialization.
 */
#include "analytics/custom_events/default_frameworks.h"

#include "analytics/providers/facebook_manager.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "device/backend/crash_reporter.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"

namespace Tumbletile
{

Ref<DefaultFrameworks> DefaultFrameworks::Instance()
{
    return InstanceSlot<DefaultFrameworks>();
}

Ref<DefaultFrameworks> DefaultFrameworks::CreateInstance()
{
    return InstanceOnOwnObject<DefaultFrameworks>("CustomEventLib - DefaultFrameworks");
}

void DefaultFrameworks::SendToAllServices(IFacebookManager& facebook, const std::string& eventName)
{
    Debug::Log("[CEL] sending to Firebase `" + eventName + "`");
    Device::FirebaseAnalyticsSdk::Get().LogEvent(eventName);
    Debug::Log("[CEL] sending to Facebook `" + eventName + "`");
    facebook.LogAppEventAsync(eventName);
    Debug::Log("[CEL] sending to AppsFlyer `" + eventName + "`");
    Device::AppsFlyerSdk::Get().SendEvent(eventName);
}

void DefaultFrameworks::Initialize(IFacebookManager& facebook)
{
    _facebook = &facebook;
    Device::CrashReporter::Get().Log("Dtf init");
}

bool DefaultFrameworks::AreFrameworksReady() const
{
    return _facebook && _facebook->IsReady();
}

bool DefaultFrameworks::SendEvent(const std::string& eventName)
{
    // Needs the pointer that Initialize stores; AreFrameworksReady is false until then.
    SendToAllServices(*_facebook, eventName);
    // True means that the three calls returned, not that a service has delivered the event.
    return true;
}

ModuleStatus DefaultFrameworks::Status() const
{
    return AreFrameworksReady() ? ModuleStatus::Ready : ModuleStatus::WaitingInitialization;
}

}
