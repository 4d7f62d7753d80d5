/*
 * Reports impressions and clicks for promoted games to two receivers: the AppsFlyer SDK and the
 * game's own analytics. Placement calls are first packed into a `Promotion`, which picks the
 * platform's id and refuses incomplete ones. Store calls skip that check and use one fixed
 * campaign, with the opening place as an extra value. The SDK call comes before the event.
 */
#include "analytics/api/cross_promotion_events.h"

#include "analytics/api/analytics.h"
#include "analytics/attribution/apps_flyer_manager.h"
#include "engine/host/application.h"
#include "foundation/logging/debug.h"

namespace Tumbletile::Analytics
{
namespace
{

using Device::AppsFlyerSdk;

constexpr const char* Group = "cross_promotion";

bool IsIos()
{
    return Application::Platform() == RuntimePlatform::IPhonePlayer;
}

// Keeps an empty campaign or origin from going out as blank text.
std::string OrUnknown(const std::string& text)
{
    return text.empty() ? "Unknown" : text;
}

/// A promoted game in one placement.
struct Promotion
{
    std::string appId;
    std::string trackId;
    std::string campaign;

    // On iOS the SDK is given the track id, elsewhere the app id.
    const std::string& Target() const { return IsIos() ? trackId : appId; }
    // The app id is needed on iOS too, because the event carries it beside the track id. Elsewhere
    // an empty track id does no harm.
    bool CanBeReported() const { return !appId.empty() && !Target().empty(); }

    Parameters GetParameters() const
    {
        Parameters parameters{{"appID", appId}, {"media", campaign}, {"compaign", campaign}};
        // The track id exists as a parameter on iOS only, where it is placed first.
        if (IsIos())
            parameters.insert(parameters.begin(), {"trackID", trackId});
        return parameters;
    }
};

// The action holds its arguments by reference, so it is valid only until this function returns.
// The same goes for `OpenStore`.
void RecordImpression(const std::string& target, const std::string& campaign, const AppsFlyerSdk::Values& values)
{
    SendDirectly([&] { AppsFlyerSdk::Get().RecordCrossPromoteImpression(target, campaign, values); });
}

void OpenStore(const std::string& target, const std::string& campaign, const AppsFlyerSdk::Values& values)
{
    SendDirectly(
        [&] { AppsFlyerSdk::Get().AttributeAndOpenStore(target, campaign, values, AppsFlyerManager::Instance()); });
}

void SendForApp(const std::string& name, const std::string& logOpening, const std::string& appId,
                const std::string& openedFrom)
{
    SendEvent(Group, name, {{"appID", appId}, {"opened_from", openedFrom}});
    Debug::Log(logOpening + name + ": ID: " + appId + " Opened from " + openedFrom);
}

void SendForStore(const std::string& name, const std::string& openedFrom)
{
    SendEvent(Group, name, {{"opened_from", openedFrom}});
    Debug::Log("Event" + name + ": Opened from " + openedFrom);
}

}

std::string GetMediaName(CrossPromoMediaTypes media)
{
    // The position of a suffix is the numeric value of its media type, so the two orders must
    // change together. Value 2 gives the application identifier followed by "-banner".
    static constexpr std::array suffixes{
        "-unknown", "-video", "-banner", "-icon", "-text", "-settings-button-icon", "-more-games-panel-icons",
    };
    const auto index = static_cast<std::size_t>(media);
    // A value of 7 or more has no suffix and gives empty text. A negative one becomes a huge index
    // in the cast and ends the same way.
    return index < suffixes.size() ? Application::Identifier() + suffixes[index] : "";
}

std::string CrossPromotionCampaignStore()
{
    return Application::Identifier() + "-store";
}

void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      const std::string& mediaName)
{
    // The name is replaced before it is stored, so the SDK, the event and the log all see the same
    // campaign.
    const Promotion promotion{appId, trackId, OrUnknown(mediaName)};
    if (!promotion.CanBeReported())
        return;
    RecordImpression(promotion.Target(), promotion.campaign, {});
    SendEvent(Group, "zq_cp_impression", promotion.GetParameters());
    Debug::Log("Dispatch zq_cp_impression Impression for: " + appId + " in media " + promotion.campaign);
}

void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId, CrossPromoMediaTypes media)
{
    // A media type without a name arrives in the other overload as empty text and is reported as
    // "Unknown".
    CrossPromotionResourceImpression(appId, trackId, GetMediaName(media));
}

void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId, const std::string& mediaName,
                                 bool openStore)
{
    const Promotion promotion{appId, trackId, OrUnknown(mediaName)};
    if (!promotion.CanBeReported())
        return;
    // The flag governs only the attribution and the opening of the store; the click event is sent
    // either way.
    if (openStore)
        OpenStore(promotion.Target(), promotion.campaign, {});
    SendEvent(Group, "zq_cp_click", promotion.GetParameters());
    Debug::Log("Dispatch zq_cp_click Click for: " + appId + " in media " + promotion.campaign);
}

void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId, CrossPromoMediaTypes media,
                                 bool openStore)
{
    CrossPromotionResourceClick(appId, trackId, GetMediaName(media), openStore);
}

void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom)
{
    // The app id is passed on as it is on both platforms, since the store calls take no track id.
    RecordImpression(appId, CrossPromotionCampaignStore(), {{"opened_from", openedFrom}});
    SendForApp("zq_cp_store_app_impression", "Event ", appId, openedFrom);
}

void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom)
{
    OpenStore(appId, CrossPromotionCampaignStore(), {{"opened_from", openedFrom}});
    SendForApp("zq_cp_store_app_click", "Event", appId, openedFrom);
}

void CrossPromotionStoreShow(const std::string& openedFrom)
{
    SendForStore("zq_cp_store_show", openedFrom);
}

void CrossPromotionStoreShowNoAction(const std::string& openedFrom)
{
    SendForStore("zq_cp_store_show_no_action", openedFrom);
}

void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom)
{
    // Without an app id nothing is sent, while a missing origin is merely replaced.
    if (!appId.empty())
        SendForApp("zq_cp_more_games_button_click", "Event", appId, OrUnknown(openedFrom));
}

}
