/*
 * Shows the service library's version and module report, and offers buttons that wipe the stored
 * preferences and start the library by hand. Starting it also ties the consent for ads to the
 * crash, attribution and analytics services.
 */
#include "debug/pages/main_page.h"

#include "app_core/modules/library_version.h"
#include "app_core/modules/main_lib_initializer.h"
#include "debug/pages/module_report.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "device/analytics/facebook_sdk.h"
#include "device/analytics/firebase_analytics_sdk.h"
#include "device/backend/crash_reporter.h"
#include "engine/storage/prefs.h"
#include "platform/consent/consent_manager.h"

namespace Tumbletile
{
namespace
{

void ClearPlayerPrefs()
{
    Prefs::DeleteAll();
    Prefs::Save();
}

// One consent answer drives all four services. AnonymizeUser takes the opposite value, since it is
// on when consent is missing.
void UpdateModuleStatus()
{
    const bool enabled = ConsentManager::Instance().Ads().IsConsentGiven();
    Device::CrashReporter::Get().SetCollectionEnabled(enabled);
    Device::AppsFlyerSdk::Get().AnonymizeUser(!enabled);
    Device::FirebaseAnalyticsSdk::Get().SetAnalyticsCollectionEnabled(enabled);
    Device::FacebookSdk::Get().SetAutoLogAppEventsEnabled(enabled);
}

void InitializeMainLib()
{
    IWithdrawableConsentProvider& consent = ConsentManager::Instance().Ads();
    // Both handlers are added before Initialize, so a consent change during the start is not
    // missed. The same function serves both events because it reads the current answer itself.
    consent.OnConsentWithdrawn.Add(UpdateModuleStatus);
    consent.OnConsentGiven.Add(UpdateModuleStatus);
    MainLibInitializer::Instance()->Initialize();
}

}

void MainPage::OnStart()
{
    AddText("ML Version:", Versioning::Version::Get());
    AddButton("Clear Player Prefs", ClearPlayerPrefs, "ClearPlayerPrefs");
    AddButton("Initialize MainLib", InitializeMainLib, "InitializeMainLib");
    AddLongText("MainLib", ModuleReport::GetMainLibStatusWithModules);
}

}
