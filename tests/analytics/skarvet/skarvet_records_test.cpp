/*
 * Tests the analytics client from a single record up to the file and addresses it uses. A record
 * takes its fields through Set, Fill completes it and warns of gaps, and Serialize returns the
 * members as text. The client queues records as a type with its JSON, and Stop writes that queue
 * to a data file, which is how the adapter test sees what a raised message became. The later tests
 * cover masking in logs, address building, device defaults, metric payloads and the user
 * properties that server responses store and publish. Much of this state sits behind static calls,
 * so tests set the clock, settings or reachability they depend on first.
 */
#include "analytics/skarvet/server_content.h"
#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_datadog.h"
#include "analytics/skarvet/skarvet_defaults.h"
#include "analytics/skarvet/skarvet_general_adapter.h"
#include "analytics/skarvet/skarvet_logger.h"
#include "analytics/skarvet/skarvet_records.h"
#include "analytics/skarvet/skarvet_settings.h"
#include "device/advertising/advertising_id_companion.h"
#include "device/settings.h"
#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "foundation/core/events/event_dispatcher.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"
#include "foundation/mediator/mediator.h"
#include "runtime/clock.h"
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
    // Made with the fixture, before the test body, so it already listens when the first field is
    // set.
    LogRecorder log;
};

TEST_F(SkarvetRecordsTest, WritesTheGivenFieldsInBitOrderWithTheCoreEscapes)
{
    RewardedVideo video;
    // Value is set before Network but written after it, which shows that the order of the Set
    // calls has no influence on the text.
    video.Set(RewardedVideo::Value, 1e-05);
    video.Set(RewardedVideo::Network, "a\"b\tc\xc3\xb1");
    video.Set(RewardedVideo::PlacementName, "");
    EXPECT_EQ(video.Serialize(), R"("network":"a\"b\tc\u00f1","value":1E-05)");
    EXPECT_FALSE(video.IsSet(RewardedVideo::PlacementName));
    // Dropping an empty text is silent for a field that isn't required; the next test shows the
    // warning that a required one gives.
    EXPECT_EQ(log.Lines().size(), 0);

    Match match;
    match.Set(Match::Score, 1);
    // The second Set replaces the first value and logs the one warning counted below, so the score
    // appears once in the text, as 3.
    match.Set(Match::Score, 3);
    match.Set(Match::LevelIndex, 7);
    EXPECT_EQ(match.Serialize(), R"("level_index":7,"score":3)");
    EXPECT_EQ(log.Count("Field 'Score' was already set, overwriting"), 1);
}

// An empty required text is reported under two messages: one for the refused value, and one for
// the field that is therefore still missing when the record is filled.
TEST_F(SkarvetRecordsTest, RefusesEmptyRequiredTextsAndWarnsOfWhatIsMissingOrTooLong)
{
    AdRevenue revenue;
    revenue.Set(AdRevenue::AdType, "");
    // One character over the limit of 50, the shortest text that must draw the size warning.
    revenue.Set(AdRevenue::Mediation, std::string(51, 'm'));
    revenue.Set(AdRevenue::LocalCurrency, std::string(10, 'c'));
    // Fill comes after the Set calls, because the check for missing fields has to see what the
    // record finally holds. The callback may be empty, since only the log is examined.
    revenue.Fill([] {});
    EXPECT_FALSE(revenue.IsSet(AdRevenue::AdType));
    EXPECT_EQ(log.Count("Field 'AdType' is required, it cannot be set as empty string. Empty string values are "
                        "omitted from transmission"),
              1);
    EXPECT_EQ(log.Count("Field 'AdType' is required but wasn't set"), 1);
    EXPECT_EQ(log.Count("Field 'Mediation' is too big, maximum size is 50"), 1);
    // Ten characters of currency draw no warning, and neither does Network, which was never set: a
    // field that isn't required may stay absent without a word.
    EXPECT_EQ(log.Count("Field 'LocalCurrency'"), 0);
    EXPECT_EQ(log.Count("Field 'Network'"), 0);
    EXPECT_EQ(log.Count("Field 'MicrosValue' is required but wasn't set"), 1);

    InAppPurchase purchase;
    // The two receipts have different rules: 5000 characters pass without a size warning here,
    // while the 2001 of the signed one are a single character too many.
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
    // The flag is read straight after the call, so an Init has to run its callback before Fill
    // returns. Country was not given and is not written.
    init.Fill([&] { isComplete = true; });
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(init.Serialize(), R"("platform":"android")");

    Skarvet& client = Skarvet::Instance();
    // A chance of 0 must refuse and one of 100 must accept on each call. A single draw could agree
    // with a wrong comparison at either end by luck, so both are asked fifty times.
    for (int draw = 0; draw < 50; ++draw)
    {
        EXPECT_FALSE(client.ShouldQueue(0));
        EXPECT_TRUE(client.ShouldQueue(100));
    }
}

/// A record's text as the client is handed it: its type, then its object.
template <class R>
std::string Handed(const R& record)
{
    // Serialize returns the bare member list, so the braces are put round it here.
    return record.EventType() + "{" + record.Serialize() + "}";
}

/// What the service reads: every record with each field given, in the reverse of its order, and the package and the
/// event file that carry them. The keys, their order and the form of their values are the service's, never ours.
TEST_F(SkarvetRecordsTest, EachRecordGoesOutUnderTheServicesKeysInTheirOrder)
{
    // The clock stands still for the whole test. The last case stamps its event when its function
    // runs, while the expected ticks are read as the table is built, and the two agree only
    // because no time passes between them.
    Clock::UseVirtual(DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc));
    // Each function builds its text when the loop calls it. The records here are never passed to
    // Fill, so nothing from the device joins the given fields and the texts can be compared whole.
    const std::pair<std::function<std::string()>, std::string> cases[] = {
        {[] {
             Init record;
             record.Set(Init::Platform, "ios");
             record.Set(Init::Country, "BR");
             return Handed(record);
         },
         R"(init{"country":"BR","platform":"ios"})"},
        {[] {
             Session record;
             record.Set(Session::SessionLength, std::int64_t{42});
             record.Set(Session::LevelIndex, 7);
             return Handed(record);
         },
         R"(session{"level_index":7,"session_length":42})"},
        {[] {
             AdRevenue record;
             record.Set(AdRevenue::UserEngagementTimeMs, std::int64_t{900});
             record.Set(AdRevenue::Network, "house");
             record.Set(AdRevenue::MicrosValue, std::int64_t{1500});
             record.Set(AdRevenue::Mediation, "max");
             record.Set(AdRevenue::LocalCurrency, "EUR");
             record.Set(AdRevenue::AdType, "MediumRect");
             return Handed(record);
         },
         R"(ad_revenue{"ad_type":"MediumRect","local_currency":"EUR","mediation":"max","micros_value":1500,)"
         R"("network":"house","user_engagement_time_ms":900})"},
        {[] {
             Attribution record;
             record.Set(Attribution::SiteId, "site");
             record.Set(Attribution::MediaSource, "net");
             record.Set(Attribution::Keywords, "tiles");
             record.Set(Attribution::Campaign, "spring");
             record.Set(Attribution::Adset, "set");
             return Handed(record);
         },
         R"(attribution{"adset":"set","campaign":"spring","keywords":"tiles","media_source":"net","site_id":"site"})"},
        {[] {
             // The record with the most fields, mixing texts, whole numbers, fractions and a bool.
             // AdvertisingTrackingEnabled is set last and still opens the text, as a bare true
             // without quotes.
             ClientInit record;
             record.Set(ClientInit::VendorId, "vendor");
             record.Set(ClientInit::Timezone, "GMT+01:00");
             record.Set(ClientInit::Platform, "android");
             record.Set(ClientInit::OsVersion, "Android 14");
             record.Set(ClientInit::DeviceRam, std::int64_t{4096});
             record.Set(ClientInit::DeviceNrCores, 8);
             record.Set(ClientInit::DeviceName, "phone");
             record.Set(ClientInit::DeviceLanguage, "el");
             record.Set(ClientInit::DeviceId, "ad-id");
             // The half shows that a display size keeps its fraction, where whole numbers such as
             // device_ram are written without one.
             record.Set(ClientInit::DeviceDisplayWidth, 1080.5);
             record.Set(ClientInit::DeviceDisplayHeight, 1920.5);
             record.Set(ClientInit::DeviceArchitecture, "arm64");
             record.Set(ClientInit::ClientModuleVersion, "6.5.0.0-engine");
             record.Set(ClientInit::ClientGameVersion, "1.2");
             record.Set(ClientInit::BundleId, "bundle");
             record.Set(ClientInit::AdvertisingTrackingEnabled, true);
             return Handed(record);
         },
         R"(client_init{"advertising_tracking_enabled":true,"bundle_id":"bundle","client_game_version":"1.2",)"
         R"("client_module_version":"6.5.0.0-engine","device_architecture":"arm64","device_display_height":1920.5,)"
         R"("device_display_width":1080.5,"device_id":"ad-id","device_language":"el","device_name":"phone",)"
         R"("device_nr_cores":8,"device_ram":4096,"os_version":"Android 14","platform":"android",)"
         R"("timezone":"GMT+01:00","vendor_id":"vendor"})"},
        {[] {
             ClientInitExtended record;
             record.Set(ClientInitExtended::AbTestGroup, "B");
             record.Set(ClientInitExtended::AbTest, "bar");
             return Handed(record);
         },
         R"(client_init_extended{"ab_test":"bar","ab_test_group":"B"})"},
        {[] {
             InAppPurchase record;
             record.Set(InAppPurchase::TransactionId, "tx");
             record.Set(InAppPurchase::StoreId, "google");
             record.Set(InAppPurchase::SignedReceipt, "signed");
             record.Set(InAppPurchase::Receipt, "receipt");
             // The value goes out as a bare number and LocalPrice as the text it was given,
             // currency sign included; neither is worked out from the other.
             record.Set(InAppPurchase::PurchaseValue, 1.99);
             record.Set(InAppPurchase::ProductSubFamily, "store");
             record.Set(InAppPurchase::ProductId, "coins_1");
             record.Set(InAppPurchase::ProductFamily, "coins");
             record.Set(InAppPurchase::LocalPrice, "$1.99");
             record.Set(InAppPurchase::LocalCurrency, "USD");
             record.Set(InAppPurchase::LevelIndex, 3);
             record.Set(InAppPurchase::InAppPurchaseEventId, "event");
             return Handed(record);
         },
         R"(in_app_purchase{"in_app_purchase_event_id":"event","level_index":3,"local_currency":"USD",)"
         R"("local_price":"$1.99","product_family":"coins","product_id":"coins_1","product_sub_family":"store",)"
         R"("purchase_value":1.99,"receipt":"receipt","signed_receipt":"signed","store_id":"google",)"
         R"("transaction_id":"tx"})"},
        {[] {
             Interstitial record;
             record.Set(Interstitial::Value, 1.5);
             record.Set(Interstitial::Type, "native");
             record.Set(Interstitial::Network, "house");
             return Handed(record);
         },
         R"(interstitial{"network":"house","type":"native","value":1.5})"},
        {[] {
             Match record;
             record.Set(Match::UserEngagementTimeMs, std::int64_t{800});
             record.Set(Match::Score, 3);
             record.Set(Match::LevelIndex, 4);
             record.Set(Match::GameMode, "Default");
             return Handed(record);
         },
         R"(match{"game_mode":"Default","level_index":4,"score":3,"user_engagement_time_ms":800})"},
        {[] {
             MatchStart record;
             record.Set(MatchStart::UserEngagementTimeMs, std::int64_t{700});
             record.Set(MatchStart::LevelIndex, 4);
             record.Set(MatchStart::GameMode, "Default");
             return Handed(record);
         },
         R"(match_start{"game_mode":"Default","level_index":4,"user_engagement_time_ms":700})"},
        {[] {
             RewardedVideo record;
             record.Set(RewardedVideo::Value, 0.25);
             record.Set(RewardedVideo::PlacementName, "revive");
             record.Set(RewardedVideo::Network, "house");
             return Handed(record);
         },
         R"(rewarded_video{"network":"house","placement_name":"revive","value":0.25})"},
        {[] {
             // Both events carry the same global parameters, which the body must state once and
             // not per event. timeCreated is in ticks, 10,000 to the millisecond, so 1000 ms is
             // stored as 10,000,000.
             const auto event = [](std::string type, std::string json, std::int64_t milliseconds) {
                 return std::make_shared<const Skarvet::Event>(Skarvet::Event{
                     .globalParametersJson = R"({"user_id":"u","session_id":"s"})",
                     .type = std::move(type),
                     .json = std::move(json),
                     .apiKey = "k",
                     .hmacKey = "h",
                     .brace = 0,
                     .timeCreated = milliseconds * 10000,
                 });
             };
             // Events are grouped by type, and init comes first although it is handed over second.
             // With the time at 1500 ms, the ages are 1500 - 1200 = 300 and 1500 - 1000 = 500. The
             // timestamp and age go in front of the event's own members, and an event of {} must
             // not leave a trailing comma behind them.
             return Skarvet::BuildBody({event("session", R"({"level_index":1})", 1000), event("init", "{}", 1200)},
                                       std::nullopt, 1500 * std::int64_t{10000});
         },
         R"({"global_parameters":{"timestamp":1500,"user_id":"u","session_id":"s"},"events":{)"
         R"("init":[{"timestamp":1200,"event_age":300}],)"
         R"("session":[{"timestamp":1000,"event_age":500,"level_index":1}]}})"},
        {[] {
             // Offline, so that the event stays in the queue that the stop writes down.
             Http::SetReachability([] { return false; });
             Device::Settings::Set("skarvet_endpoint", "http://localhost:8080");
             Skarvet& client = Skarvet::Instance();
             // The order matters: Setup supplies the user and session that become the global
             // parameters, Start precedes the queueing, and Stop writes the file read below. The
             // expected text holds four members for an event, and neither the API key nor the HMAC
             // key is among them.
             client.Setup("k", "h", "u", "s");
             client.Start();
             client.Queue("session", R"({"level_index":1})");
             client.Stop();
             // A missing file becomes an empty text, so it shows up as a failed comparison and not
             // as an access to an empty optional.
             return DataFolder::Read(Skarvet::SaveFileName).value_or("");
         },
         R"([{"globalParametersJson":"{\"user_id\":\"u\",\"session_id\":\"s\"}","type":"session",)"
         R"("json":"{\"level_index\":1}","timeCreated":)" +
             std::to_string(Clock::UtcNow().Ticks()) + "}]"},
    };
    // The functions run here in the table's order, so the case that cuts the network and changes
    // the shared client comes after those that need neither.
    for (const auto& [write, fixture] : cases)
        EXPECT_EQ(write(), fixture);
}

/// The bus and the session's end, as the game raises them, and the records that the service then receives.
TEST_F(SkarvetRecordsTest, TheAdapterGivesEachMessageToTheFieldOfItsName)
{
    // Offline, so that the records wait in the queue that the stop writes down.
    Http::SetReachability([] { return false; });
    Device::Settings::Set("skarvet_endpoint", "http://localhost:8080");
    Mediator<ISkarvetEvent> bus(true);
    // Levels are counted as finished games, cut to a whole number.
    const auto finishedGames = [] { return 7.9f; };
    // The adapter must live until the last case has run, as it links the bus to the client: the
    // cases raise messages on the bus and never name it. The finished games it is given supply the
    // level_index of the records that have one.
    const SkarvetGeneralAdapter adapter(bus, finishedGames, "k", "h");
    // Empty texts in a message leave their keys out: the second case, with no placement or
    // network, is reduced to its value. Field names may differ from those of the message, as an
    // attribution's Network goes out as media_source. The last case calls the delegate directly,
    // because a session's end is not a message of the bus.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { bus.Raise(SkarvetGeneralRewardedVideo{.PlacementName = "revive", .Network = "house", .Value = 0.25}); },
         R"(rewarded_video{"network":"house","placement_name":"revive","value":0.25})"},
        {[&] { bus.Raise(SkarvetGeneralRewardedVideo{.PlacementName = "", .Network = "", .Value = 0.5}); },
         R"(rewarded_video{"value":0.5})"},
        {[&] { bus.Raise(SkarvetGeneralAttribution{.Network = "net", .Campaign = "spring"}); },
         R"(attribution{"campaign":"spring","media_source":"net"})"},
        {[&] { bus.Raise(SkarvetGeneralAttribution{.Network = "net", .Campaign = ""}); },
         R"(attribution{"media_source":"net"})"},
        {[&] {
             // The message has no level of its own. The 7 in the record comes from the 7.9
             // finished games, cut and not rounded to 8.
             bus.Raise(SkarvetGeneralInAppPurchase{
                 .InAppPurchaseEventId = "event",
                 .LocalCurrency = "USD",
                 .LocalPrice = "1.99",
                 .ProductFamily = "coins",
                 .ProductId = "coins_1",
                 .ProductSubFamily = "store",
                 .PurchaseValue = 1.99,
                 .Receipt = "receipt",
                 .StoreId = "google",
                 .SignedReceipt = "signed",
                 .TransactionId = "tx",
             });
         },
         R"(in_app_purchase{"in_app_purchase_event_id":"event","level_index":7,"local_currency":"USD",)"
         R"("local_price":"1.99","product_family":"coins","product_id":"coins_1","product_sub_family":"store",)"
         R"("purchase_value":1.99,"receipt":"receipt","signed_receipt":"signed","store_id":"google",)"
         R"("transaction_id":"tx"})"},
        {[&] { bus.Raise(SkarvetGeneralMatchStart{.GameMode = "Default", .UserEngagementTimeMs = 700}); },
         R"(match_start{"game_mode":"Default","level_index":7,"user_engagement_time_ms":700})"},
        {[&] { bus.Raise(SkarvetGeneralMatchEnd{.GameMode = "Default", .Score = 3, .UserEngagementTimeMs = 800}); },
         R"(match{"game_mode":"Default","level_index":7,"score":3,"user_engagement_time_ms":800})"},
        {[&] { bus.Raise(SkarvetGeneralInterstitial{.Type = "native", .Network = "house", .Value = 1.5}); },
         R"(interstitial{"network":"house","type":"native","value":1.5})"},
        {[&] {
             // Amount and engagement time pass through unchanged, and no level_index is added,
             // unlike the match and purchase records.
             bus.Raise(SkarvetGeneralAdRevenue{.AdType = "MediumRect",
                                               .LocalCurrency = "EUR",
                                               .MicrosValue = 1500,
                                               .Network = "house",
                                               .Mediation = "max",
                                               .UserEngagementTimeMs = 900});
         },
         R"(ad_revenue{"ad_type":"MediumRect","local_currency":"EUR","mediation":"max","micros_value":1500,)"
         R"("network":"house","user_engagement_time_ms":900})"},
        {[&] { bus.Raise(SkarvetGeneralClientInitExtended{.AbTestName = "bar", .AbTestGroup = "B"}); },
         R"(client_init_extended{"ab_test":"bar","ab_test_group":"B"})"},
        {[&] { SkarvetBusinessLayerDelegate(finishedGames).ReportSessionEvent(42); },
         R"(session{"level_index":7,"session_length":42})"},
    };
    for (const auto& [raise, record] : cases)
    {
        raise();
        // Stopping writes the queue to the file, which makes the record readable without any
        // request being sent.
        Skarvet::Instance().Stop();
        std::string queued;
        // Without a file the list is empty, queued stays empty and the comparison below fails,
        // with no parse error on the way.
        const Json file = Json::Parse(DataFolder::Read(Skarvet::SaveFileName).value_or("[]"));
        for (const Json& event : file.Items())
        {
            const std::string type = event.At("type").AsString();
            // The client's opening events may stand in the same file and are passed over, so that
            // they can't displace the record under test. If several others are present, the last
            // one counts.
            if (type != "init" && type != "client_init")
                queued = type + event.At("json").AsString();
        }
        EXPECT_EQ(queued, record);
        // The client was stopped to get at the file, so it has to run again before the next case
        // raises its message.
        Skarvet::Instance().Start();
    }
}

/// Counts the questions, and knows no advertising identifier.
class CompanionWithoutId final : public Device::AdvertisingIdCompanion
{
public:
    // The answer is JSON text with an empty exception, so disabled tracking arrives as a regular
    // answer and not as a failed call.
    std::string IsAdTrackingEnabled() override
    {
        ++questions;
        return R"({"adTrackingState":"disabled","exception":""})";
    }
    std::string GetAdvertisingId() override
    {
        // Raises the same counter as the tracking question, so the total covers both methods.
        ++questions;
        return R"({"advertisingId":"","exception":""})";
    }

    // Atomic, so the count stays right even if a question is asked from another thread than the
    // one that reads it.
    std::atomic<int> questions = 0;
};

TEST_F(SkarvetRecordsTest, AClientInitWithoutAnAdvertisingIdAsksOnceAndGoesOutWithAnEmptyOne)
{
    // The dispatcher and the replaced companion have to be in place before Fill, which is what
    // puts the questions.
    Tarvella::Core::MainThreadDispatcher::Initialize();
    auto& companion = Device::AdvertisingIdCompanion::Replace<CompanionWithoutId>();
    const auto record = std::make_shared<ClientInit>();
    int completions = 0;
    // Counting the calls, where a flag would do for a single one, also catches a callback that
    // runs twice. The record is held by a shared pointer and the result is read only after ten
    // frames, which leaves the filling room to finish later than this call, unlike the Init above.
    record->Fill([&] { ++completions; });
    RunFrames(10);

    EXPECT_EQ(completions, 1);
    // The sum of both questions, not the number of rounds: three calls in all for one filled
    // record.
    EXPECT_EQ(companion.questions, 3);
    // Braces turn the bare member list into an object that the parser accepts. Checking single
    // members leaves the device-dependent ones, such as the name or the memory, out of the
    // comparison.
    const Json members = Json::Parse("{" + record->Serialize() + "}");
    EXPECT_EQ(members.At("device_id").AsString(), "");
    EXPECT_FALSE(members.At("advertising_tracking_enabled").AsBool());
    EXPECT_EQ(members.At("platform").AsString(), "android");
    EXPECT_EQ(members.At("client_module_version").AsString(), "6.5.0.0-engine");
    // Filling the record must not touch a device call that reports itself as unsupported under
    // test.
    EXPECT_EQ(log.Count("Unsupported call"), 0);
}

TEST(SkarvetLogger, MasksReceiptsInJsonAndInJsonWithinAString)
{
    // The value d\"e holds an escaped quote, which must not end the masking early. In the second
    // line the JSON is itself inside a string, so its quotes are written as \" and the replacement
    // has to keep that form. The key receipts only begins like receipt and keeps its value, as do
    // store_id and n.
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
    // The key is the first part of the host name, so an address can't be logged as it is; the
    // stars take its place and the domain remains readable.
    EXPECT_EQ(SkarvetSettings::MaskedUrl("https://" + key + ".collect.example", key), "https://***.collect.example");
    // The key has 36 characters with its hyphens, so 32 stars and the last four remain and the
    // length is kept. A key of just four characters is masked whole, since its end would be all of
    // it.
    EXPECT_EQ(SkarvetSettings::MaskedKey(key), std::string(32, '*') + "e1f0");
    EXPECT_EQ(SkarvetSettings::MaskedKey("abcd"), "****");
    EXPECT_EQ(SkarvetSettings::MaskedKey(""), "");

    // The environment's properties are read from the device settings, so both keys are stored
    // before they are asked for.
    Device::Settings::Set("skarvet_api_key", key);
    Device::Settings::Set("skarvet_hmac_key", "h");
    const auto production = EnvironmentsDefinition::GetEnvironmentProperties("production");
    // An assertion and not an expectation, because the next line dereferences the result.
    ASSERT_TRUE(production);
    EXPECT_EQ(production->ApiKey + production->HmacKey, key + "h");
    // A name that isn't known gives no properties at all, not those of a default environment.
    EXPECT_FALSE(EnvironmentsDefinition::GetEnvironmentProperties("qa"));

    // With a domain alone, the collection address puts the key in front of it as a subdomain,
    // while the metrics address carries no key.
    Device::Settings::Set("skarvet_domain", "collect.example");
    EXPECT_EQ(SkarvetSettings::CollectionUrl("k"), "https://k.collect.example");
    EXPECT_EQ(SkarvetSettings::MetricsUrl(), "https://collect.example/client_metrics");
    // Receipts would travel in the clear to another machine.
    Device::Settings::Set("skarvet_endpoint", "http://collect.example.net");
    // The plain http endpoint on another host is passed over and the address is built from the
    // domain, as if no endpoint were set.
    EXPECT_EQ(SkarvetSettings::CollectionUrl("k"), "https://k.collect.example");
    // A local endpoint may use plain http and wins over the domain that is still stored. Its
    // closing slash is dropped, or the metrics address would contain two in a row.
    Device::Settings::Set("skarvet_endpoint", "http://localhost:8080/");
    EXPECT_EQ(SkarvetSettings::CollectionUrl("k"), "http://localhost:8080");
    EXPECT_EQ(SkarvetSettings::MetricsUrl(), "http://localhost:8080/client_metrics");
}

TEST(SkarvetDefaults, TranslatesLanguagesPlatformsAndTimeZones)
{
    using enum SystemLanguage;
    // Several languages can share a code, as the three Chinese entries do, so the code can't be
    // turned back into the language. Hindi and Unknown have different placeholders.
    const std::vector<std::pair<SystemLanguage, std::string>> languages = {
        {Hindi, "--"},   {Unknown, "??"},       {Chinese, "zh"}, {ChineseSimplified, "zh"}, {ChineseTraditional, "zh"},
        {Spanish, "es"}, {SerboCroatian, "sr"},
    };
    for (const auto& [language, code] : languages)
        EXPECT_EQ(SkarvetDefaults::GetSystemLanguage(language), code);
    EXPECT_EQ(SkarvetDefaults::GetPlatform(RuntimePlatform::Editor), "?");
    // The sign belongs to the whole offset: -210 minutes are 3 hours and 30 minutes behind,
    // written -03:30, with no second sign on the minutes. Zero counts as positive.
    EXPECT_EQ(SkarvetDefaults::TimezoneOf(-TimeSpan::FromMinutes(210)), "GMT-03:30");
    EXPECT_EQ(SkarvetDefaults::TimezoneOf(TimeSpan::FromMinutes(330)), "GMT+05:30");
    EXPECT_EQ(SkarvetDefaults::TimezoneOf({}), "GMT+00:00");
    // The year is the part before the first dot. Where that part is no year, as with 1 or abcd,
    // the answer is 2020.
    EXPECT_EQ(SkarvetDefaults::EngineReleaseYear("1.4"), 2020);
    EXPECT_EQ(SkarvetDefaults::EngineReleaseYear("abcd.1"), 2020);
    EXPECT_EQ(SkarvetDefaults::EngineReleaseYear("2017.4.1"), 2017);
    // Keeps the first three numbers and drops the fourth together with its suffix.
    EXPECT_EQ(SkarvetDefaults::FilteredVersion("6.5.0.0-engine"), "6.5.0");
    EXPECT_EQ(SkarvetDefaults::FilteredVersion("6.5"), "6.5.");
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("00000000-0000-0000-0000-000000000000", "enabled"), "unknown");
    // The same identifier is limited or a success depending on the tracking state alone.
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("1d2c", "disabled"), "limited");
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("1d2c", "enabled"), "success");
    EXPECT_EQ(SkarvetDefaults::DeviceIdResult("", "exception"), "error");
}

TEST(SkarvetDatadog, ScalesTheValueBySampleRateAndCutsTags)
{
    // The application's id is also put in front of each metric name, so tech_init becomes
    // kvskarvet.tech_init in the payload.
    const SkarvetDatadog datadog({.appId = "kvskarvet",
                                  .endpoint = {},
                                  .appVersion = "6.5.0",
                                  .environment = "production",
                                  .platform = "android",
                                  .extraGlobalTags = {{"major", "6"}}});
    // At ten percent one sent event stands for ten, so the value 1 is written as 10 and totals
    // stay comparable across sample rates. Without tags of its own, the instance has no tags
    // member.
    EXPECT_EQ(datadog.PackPayload("tech_init", SkarvetDatadog::MetricType::Counter, {},
                                  SkarvetDatadog::SampleRate::TenPercent, 1),
              R"({"global":{"appId":"kvskarvet","appVersion":"6.5.0","environment":"production","platform":"android",)"
              R"("extraTags":[{"tagVal":"6","tagName":"major"}]},"events":[{"name":"kvskarvet.tech_init",)"
              R"("type":"counter","instances":[{"value":10}]}]})");
    // At one percent the factor is 100. Name and value of the tag are both 150 characters long and
    // are each cut to 99, and a histogram goes out under the type sample.
    const std::string cut = datadog.PackPayload("x", SkarvetDatadog::MetricType::Histogram,
                                                {{std::string(150, 'n'), std::string(150, 'v')}},
                                                SkarvetDatadog::SampleRate::OnePercent, 1);
    EXPECT_NE(cut.find(R"({"value":100,"tags":[{"tagVal":")" + std::string(99, 'v') + R"(","tagName":")" +
                       std::string(99, 'n') + "\"}]"),
              std::string::npos);
    EXPECT_NE(cut.find(R"("type":"sample")"), std::string::npos);
    // With a rate of 100 no event may be left out.
    EXPECT_FALSE(SkarvetDatadog::ShouldSkipEvent(100));
}

class SkarvetContentTest : public EngineTest
{
protected:
    // The client's user id is the same u that Response puts into its answers, so the contents
    // belong to the current user. The subscriber writes what is published as name=value, in the
    // order of arrival.
    SkarvetContentTest()
    {
        Skarvet::Instance().SetUserId("u");
        Tarvella::Core::GlobalEventDispatcher().AddSubscriber(
            "user_property",
            [this](const std::string&, const std::vector<std::any>& arguments) {
                // The cast needs the exact type shared_ptr<ServerContent>; another type in the
                // std::any would throw. The cast after it is unchecked and relies on each content
                // published under this event being a UserProperty, which includes those made from
                // cms.
                const auto content = std::any_cast<std::shared_ptr<ServerContent>>(arguments.at(0));
                const auto& property = static_cast<const UserProperty&>(*content);
                // A property without a value is a withdrawal and is written as none.
                published.push_back(property.Name() + "=" + property.Value().value_or("none"));
            },
            this);
    }

    // Builds an answer through the same factory that turns JSON into content. The origins name the
    // client events that caused the answer and are empty unless given.
    static SkarvetServerResponse Response(std::vector<std::string> contents, std::set<std::string> origins = {})
    {
        SkarvetServerResponse response{.userId = "u", .contents = {}, .originClientEvents = std::move(origins)};
        for (const std::string& content : contents)
        {
            // For a type it doesn't know the factory gives a null pointer, which must not enter
            // the list.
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
    // A cms content becomes a property too, with its model as the name and its segment as the
    // value: y=s.
    auto response = Response({R"({"type":"user_property","name":"segment","value":"A"})",
                              R"({"type":"cms","model":"y","segment":"s"})", R"({"type":"banner"})"});
    persistence.OnServerResponse(&response);
    // Without an origin the answer replaces what it names and leaves the rest alone, so y keeps
    // its value here.
    response = Response({R"({"type":"user_property","name":"segment","value":"B"})"});
    persistence.OnServerResponse(&response);
    // An answer to client_init is taken as the complete list: y isn't in it and is withdrawn after
    // C has been published.
    response = Response({R"({"type":"user_property","name":"segment","value":"C"})"}, {"client_init"});
    persistence.OnServerResponse(&response);
    // One frame passes before the results are read, so publishing may wait for the main loop.
    RunFrames(1);

    EXPECT_EQ(published, (std::vector<std::string>{"segment=A", "y=s", "segment=B", "segment=C", "y=none"}));
    EXPECT_EQ(log.Count("Unknown Skarvet server content type: banner"), 1);
    // The file keeps the contents under the user's id. The withdrawn y is gone, and of the three
    // segments just the latest is stored.
    EXPECT_EQ(DataFolder::Read(ServerContentPersistence::SaveFileName),
              R"({"u":[{"type":"user_property","name":"segment","value":"C"}]})");

    // A second instance stands for the next start of the game: it gets no answer, so the property
    // it publishes can only come from the file.
    ServerContentPersistence reloaded;
    RunFrames(1);
    EXPECT_EQ(published.back(), "segment=C");
}

}
}
