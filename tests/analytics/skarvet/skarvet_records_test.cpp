#include "analytics/skarvet/server_content.h"
#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_datadog.h"
#include "analytics/skarvet/skarvet_defaults.h"
#include "analytics/skarvet/skarvet_logger.h"
#include "analytics/skarvet/skarvet_records.h"
#include "analytics/skarvet/skarvet_settings.h"
#include "device/advertising/advertising_id_companion.h"
#include "device/settings.h"
#include "engine/storage/data_folder.h"
#include "foundation/core/events/event_dispatcher.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"
#include "runtime/json.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

using namespace SkarvetEvents;
namespace CoreJson = Tarvella::Core::Json;

class SkarvetRecordsTest : public EngineTest
{
protected:
    LogRecorder log;
};

TEST_F(SkarvetRecordsTest, WritesTheGivenFieldsInBitOrderWithTheCoreEscapes)
{
    RewardedVideo video;
    video.Set(RewardedVideo::Value, 1e-05);
    video.Set(RewardedVideo::Network, "a\"b\tc\xc3\xb1");
    video.Set(RewardedVideo::PlacementName, "");
    EXPECT_EQ(video.Serialize(), R"("network":"a\"b\tc\u00f1","value":1E-05)");
    EXPECT_FALSE(video.IsSet(RewardedVideo::PlacementName));
    EXPECT_EQ(log.Lines().size(), 0);

    Match match;
    match.Set(Match::Score, 1);
    match.Set(Match::Score, 3);
    match.Set(Match::LevelIndex, 7);
    EXPECT_EQ(match.Serialize(), R"("level_index":7,"score":3)");
    EXPECT_EQ(log.Count("Field 'Score' was already set, overwriting"), 1);
}

TEST_F(SkarvetRecordsTest, RefusesEmptyRequiredTextsAndWarnsOfWhatIsMissingOrTooLong)
{
    AdRevenue revenue;
    revenue.Set(AdRevenue::AdType, "");
    revenue.Set(AdRevenue::Mediation, std::string(51, 'm'));
    revenue.Set(AdRevenue::LocalCurrency, std::string(10, 'c'));
    revenue.Fill([] {});
    EXPECT_FALSE(revenue.IsSet(AdRevenue::AdType));
    EXPECT_EQ(log.Count("Field 'AdType' is required, it cannot be set as empty string. Empty string values are "
                        "omitted from transmission"),
              1);
    EXPECT_EQ(log.Count("Field 'AdType' is required but wasn't set"), 1);
    EXPECT_EQ(log.Count("Field 'Mediation' is too big, maximum size is 50"), 1);
    EXPECT_EQ(log.Count("Field 'LocalCurrency'"), 0);
    EXPECT_EQ(log.Count("Field 'Network'"), 0);
    EXPECT_EQ(log.Count("Field 'MicrosValue' is required but wasn't set"), 1);

    InAppPurchase purchase;
    purchase.Set(InAppPurchase::Receipt, std::string(5000, 'r'));
    purchase.Set(InAppPurchase::SignedReceipt, std::string(2001, 's'));
    purchase.Fill([] {});
    EXPECT_EQ(log.Count("Field 'Receipt' is too big"), 0);
    EXPECT_EQ(log.Count("Field 'SignedReceipt' is too big, maximum size is 2000"), 1);
}

TEST_F(SkarvetRecordsTest, AnInitTakesTheDevicesPlatformAndQueueingFollowsTheChance)
{
    Init init;
    bool isComplete = false;
    init.Fill([&] { isComplete = true; });
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(init.Serialize(), R"("platform":"android")");

    Skarvet& client = Skarvet::Instance();
    for (int draw = 0; draw < 50; ++draw)
    {
        EXPECT_FALSE(client.ShouldQueue(0));
        EXPECT_TRUE(client.ShouldQueue(100));
    }
}

/// Counts the questions, and knows no advertising identifier.
class CompanionWithoutId final : public Device::AdvertisingIdCompanion
{
public:
    std::string IsAdTrackingEnabled() override
    {
        ++questions;
        return R"({"adTrackingState":"disabled","exception":""})";
    }
    std::string GetAdvertisingId() override
    {
        ++questions;
        return R"({"advertisingId":"","exception":""})";
    }

    std::atomic<int> questions = 0;
};

TEST_F(SkarvetRecordsTest, AClientInitWithoutAnAdvertisingIdAsksOnceAndGoesOutWithAnEmptyOne)
{
    Tarvella::Core::MainThreadDispatcher::Initialize();
    auto& companion = Device::AdvertisingIdCompanion::Replace<CompanionWithoutId>();
    const auto record = std::make_shared<ClientInit>();
    int completions = 0;
    record->Fill([&] { ++completions; });
    RunFrames(10);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(companion.questions, 3);
    const Json members = Json::Parse("{" + record->Serialize() + "}");
    EXPECT_EQ(members.At("device_id").AsString(), "");
    EXPECT_FALSE(members.At("advertising_tracking_enabled").AsBool());
    EXPECT_EQ(members.At("platform").AsString(), "android");
    EXPECT_EQ(members.At("client_module_version").AsString(), "6.5.0.0-engine");
    EXPECT_EQ(log.Count("Unsupported call"), 0);
}

TEST(SkarvetLogger, MasksReceiptsInJsonAndInJsonWithinAString)
{
    const std::vector<std::pair<std::string, std::string>> lines = {
        {R"(x {"receipt":"abc","signed_receipt":"d\"e","store_id":"s"})",
         R"(x {"receipt":"***","signed_receipt":"***","store_id":"s"})"},
        {R"({"json":"{\"receipt\":\"abc\",\"n\":1}"})", R"({"json":"{\"receipt\":\"***\",\"n\":1}"})"},
        {R"("receipts":"kept")", R"("receipts":"kept")"},
    };
    for (const auto& [line, masked] : lines)
        EXPECT_EQ(SkarvetLogger::MaskReceipts(line), masked);
}

TEST(SkarvetSettings, TheKeyNeverStandsInALoggedAddressAndShowsOnlyItsEnd)
{
    const std::string key = "1f0e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    EXPECT_EQ(SkarvetSettings::MaskedUrl("https://" + key + ".collect.example", key), "https://***.collect.example");
    EXPECT_EQ(SkarvetSettings::MaskedKey(key), std::string(32, '*') + "e1f0");
    EXPECT_EQ(SkarvetSettings::MaskedKey("abcd"), "****");
    EXPECT_EQ(SkarvetSettings::MaskedKey(""), "");

    Device::Settings::Set("skarvet_api_key", key);
    Device::Settings::Set("skarvet_hmac_key", "h");
    const auto production = EnvironmentsDefinition::GetEnvironmentProperties("production");
    ASSERT_TRUE(production);
    EXPECT_EQ(production->ApiKey + production->HmacKey, key + "h");
    EXPECT_FALSE(EnvironmentsDefinition::GetEnvironmentProperties("qa"));

    Device::Settings::Set("skarvet_domain", "collect.example");
    EXPECT_EQ(SkarvetSettings::CollectionUrl("k"), "https://k.collect.example");
    EXPECT_EQ(SkarvetSettings::MetricsUrl(), "https://collect.example/client_metrics");
    // Receipts would travel in the clear to another machine.
    Device::Settings::Set("skarvet_endpoint", "http://collect.example.net");
    EXPECT_EQ(SkarvetSettings::CollectionUrl("k"), "https://k.collect.example");
    Device::Settings::Set("skarvet_endpoint", "http://localhost:8080/");
    EXPECT_EQ(SkarvetSettings::CollectionUrl("k"), "http://localhost:8080");
    EXPECT_EQ(SkarvetSettings::MetricsUrl(), "http://localhost:8080/client_metrics");
}

TEST(SkarvetDefaults, TranslatesLanguagesPlatformsAndTimeZones)
{
    using enum SystemLanguage;
    const std::vector<std::pair<SystemLanguage, std::string>> languages = {
        {Hindi, "--"},   {Unknown, "??"},       {Chinese, "zh"}, {ChineseSimplified, "zh"}, {ChineseTraditional, "zh"},
        {Spanish, "es"}, {SerboCroatian, "sr"},
    };
    for (const auto& [language, code] : languages)
        EXPECT_EQ(SkarvetDefaults::GetSystemLanguage(language), code);
    EXPECT_EQ(SkarvetDefaults::GetPlatform(RuntimePlatform::Editor), "?");
    EXPECT_EQ(SkarvetDefaults::TimezoneOf(-TimeSpan::FromMinutes(210)), "GMT-03:30");
    EXPECT_EQ(SkarvetDefaults::TimezoneOf(TimeSpan::FromMinutes(330)), "GMT+05:30");
    EXPECT_EQ(SkarvetDefaults::TimezoneOf({}), "GMT+00:00");
    EXPECT_EQ(SkarvetDefaults::EngineReleaseYear("1.4"), 2020);
    EXPECT_EQ(SkarvetDefaults::EngineReleaseYear("abcd.1"), 2020);
    EXPECT_EQ(SkarvetDefaults::EngineReleaseYear("2017.4.1"), 2017);
    EXPECT_EQ(SkarvetDefaults::FilteredVersion("6.5.0.0-engine"), "6.5.0");
    EXPECT_EQ(SkarvetDefaults::FilteredVersion("6.5"), "6.5.");
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("00000000-0000-0000-0000-000000000000", "enabled"), "unknown");
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("1d2c", "disabled"), "limited");
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("1d2c", "enabled"), "success");
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("", "exception"), "error");
}

TEST(SkarvetDatadog, ScalesTheValueBySampleRateAndCutsTags)
{
    const SkarvetDatadog datadog({.appId = "kvskarvet",
                                  .endpoint = {},
                                  .appVersion = "6.5.0",
                                  .environment = "production",
                                  .platform = "android",
                                  .extraGlobalTags = {{"major", "6"}}});
    EXPECT_EQ(datadog.PackPayload("tech_init", SkarvetDatadog::MetricType::Counter, {},
                                  SkarvetDatadog::SampleRate::TenPercent, 1),
              R"({"global":{"appId":"kvskarvet","appVersion":"6.5.0","environment":"production","platform":"android",)"
              R"("extraTags":[{"tagVal":"6","tagName":"major"}]},"events":[{"name":"kvskarvet.tech_init",)"
              R"("type":"counter","instances":[{"value":10}]}]})");
    const std::string cut = datadog.PackPayload("x", SkarvetDatadog::MetricType::Histogram,
                                                {{std::string(150, 'n'), std::string(150, 'v')}},
                                                SkarvetDatadog::SampleRate::OnePercent, 1);
    EXPECT_NE(cut.find(R"({"value":100,"tags":[{"tagVal":")" + std::string(99, 'v') + R"(","tagName":")" +
                       std::string(99, 'n') + "\"}]"),
              std::string::npos);
    EXPECT_NE(cut.find(R"("type":"sample")"), std::string::npos);
    EXPECT_FALSE(SkarvetDatadog::ShouldSkipEvent(100));
}

class SkarvetContentTest : public EngineTest
{
protected:
    SkarvetContentTest()
    {
        Skarvet::Instance().SetUserId("u");
        Tarvella::Core::GlobalEventDispatcher().AddSubscriber(
            "user_property",
            [this](const std::string&, const std::vector<std::any>& arguments) {
                const auto content = std::any_cast<std::shared_ptr<ServerContent>>(arguments.at(0));
                const auto& property = static_cast<const UserProperty&>(*content);
                published.push_back(property.Name() + "=" + property.Value().value_or("none"));
            },
            this);
    }

    static SkarvetServerResponse Response(std::vector<std::string> contents, std::set<std::string> origins = {})
    {
        SkarvetServerResponse response{.userId = "u", .contents = {}, .originClientEvents = std::move(origins)};
        for (const std::string& content : contents)
        {
            if (auto made = ServerContentFactory::FromDictionary(CoreJson::Deserialize(content)))
                response.contents.push_back(made);
        }
        return response;
    }

    LogRecorder log;
    std::vector<std::string> published;
};

TEST_F(SkarvetContentTest, StoresPublishesReplacesAndWithdrawsTheUsersProperties)
{
    ServerContentPersistence persistence;
    auto response = Response({R"({"type":"user_property","name":"segment","value":"A"})",
                              R"({"type":"cms","model":"y","segment":"s"})", R"({"type":"banner"})"});
    persistence.OnServerResponse(&response);
    response = Response({R"({"type":"user_property","name":"segment","value":"B"})"});
    persistence.OnServerResponse(&response);
    response = Response({R"({"type":"user_property","name":"segment","value":"C"})"}, {"client_init"});
    persistence.OnServerResponse(&response);
    RunFrames(1);

    EXPECT_EQ(published, (std::vector<std::string>{"segment=A", "y=s", "segment=B", "segment=C", "y=none"}));
    EXPECT_EQ(log.Count("Unknown Skarvet server content type: banner"), 1);
    EXPECT_EQ(DataFolder::Read(ServerContentPersistence::SaveFileName),
              R"({"u":[{"type":"user_property","name":"segment","value":"C"}]})");

    ServerContentPersistence reloaded;
    RunFrames(1);
    EXPECT_EQ(published.back(), "segment=C");
}

}
}
