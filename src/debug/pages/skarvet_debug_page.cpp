/*
 * Builds the page in OnStart from the initializer's state, and leaves two rows open to change: the
 * tracker's text and the remote configuration's, both read through lambdas from members. The
 * remote part is filled at once if the configuration is ready, and otherwise when it is fetched.
 */
#include "debug/pages/skarvet_debug_page.h"

#include "analytics/skarvet/skarvet_mainlib_initializer.h"
#include "analytics/skarvet/skarvet_messages.h"
#include "analytics/skarvet/skarvet_settings.h"
#include "app_core/backend/remote_config.h"
#include "app_core/declination/app_declination_manager.h"
#include "foundation/mediator/mediator_locator_debugger.h"
#include "foundation/utilities/color_utilities.h"

namespace Tumbletile
{

void SkarvetDebugPage::OnStart()
{
    using Initializer = SkarvetMainlibInitializer;
    AddText("Skarvet SDK Version", std::string(Initializer::Version));
    if (Initializer::IsInitialized())
    {
        AddText("Skarvet Mode", EnumName(AppDeclinationManager::Current()->skarvetMode));
        AddText("Environment", EnumName(Initializer::Environment()));
        _eventTracker = MediatorLocatorDebugger::Resolve<ISkarvetEvent>();
        // The row gives empty text while there is no tracker.
        AddLongText("Events tracker for this session",
                    [this] { return _eventTracker ? _eventTracker->ToString() : std::string(); });
    }
    else
        AddText(ColorUtilities::ToRed("Skarvet is not initialized"), "");

    // Masked as they are now; never copied, logged or shown whole.
    AddLongText("Production Keys", "");
    AddText(SkarvetSettings::MaskedKey(Initializer::ProductionApiKey()), "");
    AddText(SkarvetSettings::MaskedKey(Initializer::ProductionHmacKey()), "");
    AddLongText("Staging Keys", "");
    AddText(SkarvetSettings::MaskedKey(Initializer::StagingApiKey()), "");
    AddText(SkarvetSettings::MaskedKey(Initializer::StagingHmacKey()), "");
    AddLongText("Skarvet RC\n(restart required to take effect)", [this] { return _skarvetRcData; });

    RemoteConfig& remoteConfig = RemoteConfig::Instance();
    // The row above already exists with its starting text, so a late fetch only has to change the
    // member.
    if (remoteConfig.IsReady())
        ReadRemoteData();
    else
        remoteConfig.OnConfigFetched.Add(this, &SkarvetDebugPage::ReadRemoteData);
}

void SkarvetDebugPage::ReadRemoteData()
{
    const auto data = RemoteConfig::Instance().Deserialize<SkarvetData>(SkarvetData::RemoteConfigKey, "NOTAG");
    // Without data the earlier text stays, at first "No data". With ShouldInitialize true and
    // IsProd false it reads "ShouldInit: True", then "Is Prod: False" on the next line.
    if (data)
        _skarvetRcData = Format("ShouldInit: {0}\nIs Prod: {1}", data->ShouldInitialize ? "True" : "False",
                                data->IsProd ? "True" : "False");
}

}
