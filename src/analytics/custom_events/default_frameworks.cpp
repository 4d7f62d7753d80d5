#include "analytics/custom_events/default_frameworks.h"

#include "analytics/providers/facebook_manager.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "device/backend/crash_reporter.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{
namespace
{

Ref<DefaultFrameworks>& Slot()
{
    static Ref<DefaultFrameworks> instance;
    return instance;
}

}

Ref<DefaultFrameworks> DefaultFrameworks::Instance()
{
    return Slot();
}

Ref<DefaultFrameworks> DefaultFrameworks::CreateInstance()
{
    if (!Slot())
    {
        Slot() = SceneObject::Create("CustomEventLib - DefaultFrameworks")->Add<DefaultFrameworks>();
        Slot()->Owner()->MakePersistent();
    }
    return Slot();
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
    SendToAllServices(*_facebook, eventName);
    return true;
}

ModuleStatus DefaultFrameworks::Status() const
{
    return AreFrameworksReady() ? ModuleStatus::Ready : ModuleStatus::WaitingInitialization;
}

}
