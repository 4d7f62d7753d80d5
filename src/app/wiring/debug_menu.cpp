/*
 * Names the pages of the debug menu and hands the list to the menu's initializer in a single call.
 * Pages are given by type, so this code makes no page object itself. Their classes live with the
 * debug code or, like those of the status bar and the paid events, beside the module they belong
 * to. A new page needs its header included above and an entry in the list.
 */
#include "app/wiring/debug_menu.h"

#include "ads/revenue/paid_events_aggregator_debug_menu.h"

#include "debug/ai_logger/ai_logger_debug_page.h"
#include "debug/console/debug_console_manager.h"
#include "debug/menu/debug_menu_system_initializer.h"
#include "debug/pages/ads_debug_page.h"
#include "debug/pages/analytics_debug_menu.h"
#include "debug/pages/backend_debug_pages.h"
#include "debug/pages/consent_debug_pages.h"
#include "debug/pages/custom_events_debug_pages.h"
#include "debug/pages/device_apps_debug_page.h"
#include "debug/pages/device_facts_debug_pages.h"
#include "debug/pages/event_manager_debug_menu.h"
#include "debug/pages/iap_debug_menu.h"
#include "debug/pages/info_page.h"
#include "debug/pages/inventory_debug_pages.h"
#include "debug/pages/localization_controller_debug_menu.h"
#include "debug/pages/mahjong_debug_page.h"
#include "debug/pages/main_page.h"
#include "debug/pages/native_popups_debug_page.h"
#include "debug/pages/notifications_debug_pages.h"
#include "debug/pages/promotion_debug_pages.h"
#include "debug/pages/service_state_debug_pages.h"
#include "debug/pages/skarvet_debug_page.h"
#include "debug/pages/store_debug_menu.h"
#include "debug/test_device/debug_device_debug_menu_page.h"
#include "platform/status_bar/status_bar_debug_page.h"

namespace Tumbletile
{

// Runs as the last hook before the first scene, ahead of the splash scene that creates the service
// library's initializer. Modules such as Inventory have not been created by then, as
// StartInventory does that later; an entry should therefore name a type and not reach for a
// module's instance. The groups in the list are for the reader alone: since the menu orders its
// tabs, moving an entry between groups does not move its tab. No entry hangs on a condition, so
// the same list is passed for every edition and device.
void CreateDebugMenu()
{
    // The menu sorts its tabs itself.
    DebugMenuSystemInitializer::InitializeBeforeSceneLoad({
        DebugPageType::Of<MainPage>(),
        DebugPageType::Of<InfoPage>(),
        DebugPageType::Of<AiLoggerDebugPage>(),
        DebugPageType::Of<AnalyticsDebugMenu>(),
        DebugPageType::Of<DebugDeviceDebugMenuPage>(),
        DebugPageType::Of<DeviceAppsDebugPage>(),
        DebugPageType::Of<EventManagerDebugMenu>(),
        DebugPageType::Of<FirebaseAnalyticsDebugPage>(),
        DebugPageType::Of<FirebaseCrashlyticsDebugPage>(),
        DebugPageType::Of<FirebaseInstallationsDebugPage>(),
        DebugPageType::Of<LocalizationControllerDebugMenu>(),
        DebugPageType::Of<MahjongDebugPage>(),
        DebugPageType::Of<NativePopupsDebugPage>(),
        DebugPageType::Of<RemoteConfigDebugPage>(),
        DebugPageType::Of<SkarvetDebugPage>(),
        DebugPageType::Of<StatusBarDebugPage>(),

        // The service library's modules and the device's facts.
        DebugPageType::Of<AnrWatchCatDebugPage>(),
        DebugPageType::Of<AppRatingDebugMenu>(),
        DebugPageType::Of<AttDebugMenu>(),
        DebugPageType::Of<ConsentDebugMenu>(),
        DebugPageType::Of<CrossPromoDebugMenu>(),
        DebugPageType::Of<CustomEventLibDebugMenu>(),
        DebugPageType::Of<DebugConsoleDebugMenuPage>(),
        DebugPageType::Of<InAppUpdateDebugPage>(),
        DebugPageType::Of<InstallationInfoDebugPage>(),
        DebugPageType::Of<InventoryDebugMenu>(),
        DebugPageType::Of<LeaderboardsDebugPage>(),
        DebugPageType::Of<LocalNotificationsDebugMenu>(),
        DebugPageType::Of<NativeUtilsDebugMenu>(),
        DebugPageType::Of<SafeAreaPage>(),
        DebugPageType::Of<SharingDebugMenu>(),
        DebugPageType::Of<StatisticsDebugMenu>(),
        DebugPageType::Of<UmpConsentDebugPage>(),
        DebugPageType::Of<VipStatusDebugMenu>(),

        // Advertising and purchases.
        DebugPageType::Of<AdsDebugPage>(),
        DebugPageType::Of<IAPDebugMenu>(),
        DebugPageType::Of<PaidEventsAggregatorDebugMenu>(),
        DebugPageType::Of<StoreDebugMenu>(),
    });
}

}
