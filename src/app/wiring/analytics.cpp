/*
 * Starts the three analytics modules with the remote configuration, the Facebook manager or both.
 */
#include "app/wiring/analytics.h"

#include "analytics/api/analytics.h"
#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/custom_events/custom_events_data_provider.h"
#include "analytics/custom_events/default_frameworks.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/backend/remote_config.h"
#include "app_core/events/event_manager.h"

namespace Tumbletile
{

void StartDefaultFrameworks()
{
    DefaultFrameworks::CreateInstance()->Initialize(FacebookManager::Instance());
}

void StartAnalytics()
{
    Analytics::Initialize(RemoteConfig::Instance(), &FacebookManager::Instance());
}

void StartCustomEventLib()
{
    // Counts on StartDefaultFrameworks having created the DefaultFrameworks instance; the module
    // table lists that module sixth and this one sixteenth. The data provider is made here and its
    // ownership passes to the library.
    CustomEventLib::Instance()->Initialize(RemoteConfig::Instance(), std::make_unique<CustomEventsDataProvider>(),
                                           DefaultFrameworks::Instance(), EventManager::Instance());
}

}
