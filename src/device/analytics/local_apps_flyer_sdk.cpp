/*
 * Plays the attribution service: events go to the analytics journal, and the conversion answer is
 * made up from settings. InitSdk keeps the receiver and the first StartSdk schedules the answer,
 * so the receiver has to be in place by the time that answer is due. Events sent before the start
 * are dropped, while the debug and anonymity switches are written at any time.
 */
#include "device/analytics/analytics_journal.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "device/later.h"
#include "device/settings.h"
#include "device/stored_record.h"
#include "runtime/url.h"

namespace Tumbletile::Device
{
namespace
{

constexpr std::string_view ServiceName = "appsflyer";

/// Long enough for the backend's start, which subscribes to the answer, to come first.
constexpr float DefaultAnswerSeconds = 0.25f;

// Kept in a stored record, so that `is_first_launch` is true only until the first successful
// answer.
struct Install
{
    bool isAttributed = false;

    void Fields(JsonFields& field) { field("attributed", isAttributed); }
};

class LocalAppsFlyerSdk : public AppsFlyerSdk
{
public:
    void InitSdk(const std::string&, const std::string&, Ref<Receiver> receiver) override { _receiver = receiver; }

    void StartSdk() override
    {
        // `exchange` returns the old flag, so a second call schedules no second answer. Events are
        // accepted from here on, even before the answer arrives.
        if (!std::exchange(_isStarted, true))
            Later([this] { Answer(); }, Settings::Get("attribution_seconds", DefaultAnswerSeconds));
    }

    void SetIsDebug(bool isDebug) override { AnalyticsJournal::WriteProperty(ServiceName, "debug", isDebug); }
    void AnonymizeUser(bool on) override { AnalyticsJournal::WriteProperty(ServiceName, "anonymized", on); }
    void SendEvent(const std::string& name, const Values& values) override { Send(name, {}, values); }

    void LogAdRevenue(const AFAdRevenueData& revenue, const Values& values) override
    {
        Send("af_ad_revenue",
             {{"monetization_network", revenue.monetizationNetwork},
              {"mediation_network", EnumName(revenue.mediationNetwork)},
              {"currency", revenue.currency},
              {"revenue", revenue.revenue}},
             values);
    }

    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const Values& values) override
    {
        Send("af_cross_promotion_impression", {{"app_id", appId}, {"campaign", campaign}}, values);
    }

    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Values& values,
                               Ref<Receiver> receiver) override
    {
        Send("af_cross_promotion_click", {{"app_id", appId}, {"campaign", campaign}}, values);
        // The receiver and the link are captured by value because the lambda runs after this call
        // has returned. Escaping keeps a character such as `&` inside the `id` parameter. Unlike
        // the click event, the link does not depend on the start.
        Later([receiver, link = "https://store.example.com/apps?id=" + Url::Escape(appId)] {
            if (receiver)
                receiver->OnOpenStoreLinkGenerated(link);
        });
    }

private:
    void Send(std::string_view name, EventParameters parameters, const Values& values) const
    {
        for (const auto& [key, value] : values)
            parameters.push_back({key, value});
        if (_isStarted)
            AnalyticsJournal::WriteEvent(ServiceName, name, parameters);
    }

    void Answer()
    {
        // Checked ahead of the failure setting, so silence wins when both are on.
        if (!_receiver || Settings::IsOn("attribution_silent"))
            return;
        if (Settings::IsOn("attribution_fails"))
            return _receiver->OnConversionDataFail("The attribution server did not answer");

        const std::string campaign = Settings::GetString("attribution_campaign");
        // With the campaign "summer" the status is Non-organic, and the campaign and a media
        // source are added below. Without a campaign the answer holds just Organic and the launch
        // flag.
        Json data = Json::Object({{"af_status", campaign.empty() ? "Organic" : "Non-organic"},
                                  {"is_first_launch", !_install.Get().isAttributed}});
        if (!campaign.empty())
        {
            data.Set("campaign", campaign);
            data.Set("media_source", "example_network");
        }
        // Has to follow the reading of the flag above, or the first launch would report false. A
        // silent or failed answer returns earlier and leaves the flag alone, so the next success
        // still counts as the first launch.
        _install.Update([](Install& install) { install.isAttributed = true; });
        _receiver->OnConversionDataSuccess(data.ToString());
    }

    StoredRecord<Install> _install{"attribution"};
    Ref<Receiver> _receiver;
    bool _isStarted = false;
};

}

std::unique_ptr<AppsFlyerSdk> AppsFlyerSdk::MakeLocal()
{
    return std::make_unique<LocalAppsFlyerSdk>();
}

}
