#include "app_core/backend/firebase_core_behaviour.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "runtime/format.h"

namespace Tumbletile
{

namespace
{

void SetCustomKeyIfReady(std::string_view key, FormatArgument value)
{
    if (FirebaseCrashlytics::Instance().IsReady())
        FirebaseCrashlytics::Instance().SetCustomKeyAsync(key, ToText(value));
}

}

void FirebaseCoreBehaviour::OnStart()
{
    WriteNetworkKey();
    SetCustomKeyIfReady(QuitKey, false);
}

void FirebaseCoreBehaviour::OnUpdate()
{
    if (Device::InternetReachability() != _oldNetworkReachability)
        WriteNetworkKey();
}

void FirebaseCoreBehaviour::OnApplicationFocus(bool hasFocus)
{
    SetCustomKeyIfReady(FocusKey, hasFocus);
}

void FirebaseCoreBehaviour::OnApplicationQuit()
{
    SetCustomKeyIfReady(QuitKey, true);
}

void FirebaseCoreBehaviour::WriteNetworkKey()
{
    _oldNetworkReachability = Device::InternetReachability();
    SetCustomKeyIfReady(NetworkKey, _oldNetworkReachability);
}

}
