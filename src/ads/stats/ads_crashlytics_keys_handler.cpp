/*
 * Listens on the mediator for loaded ads and writes the adapter's name, without its namespace, to
 * a Crashlytics custom key chosen by ad type. A later load of the same type overwrites the key, so
 * a report shows just the latest adapter for each.
 */
#include "ads/stats/ads_crashlytics_keys_handler.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "foundation/utilities/string_extensions.h"
#include "foundation/utilities/task_extensions.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

AdsCrashlyticsKeysHandler::AdsCrashlyticsKeysHandler(Mediator<ICoreEvent>& mediator)
{
    mediator.Subscribe<AdLoadedEvent>(this, &AdsCrashlyticsKeysHandler::LogCustomKey);
}

void AdsCrashlyticsKeysHandler::LogCustomKey(const AdLoadedEvent& loaded) const
{
    // A type raised in AdLoadedEvent needs a row here, since the lookup with at() has no fallback.
    static const OrderedMap<AdvertisementType, std::string_view> adTypeToKey = {
        {AdvertisementType::Banner, "ml-last-footer"},
        {AdvertisementType::MediumRect, "ml-last-mrec"},
        {AdvertisementType::Interstitial, "ml-last-interstitial"},
        {AdvertisementType::FastInterstitial, "ml-last-fast-interstitial"},
        {AdvertisementType::Rewarded, "ml-last-rewarded"},
        {AdvertisementType::FastRewarded, "ml-last-fast-rewarded"},
    };
    FireAndForget(FirebaseCrashlytics::Instance().SetCustomKeyAsync(adTypeToKey.at(loaded.adType),
                                                                    StripNamespace(loaded.adapterClassName)));
}

}
