/*
 * Checks how modules are started, how the event hub picks a popup and adds up ad impressions, and
 * how the build records and small helpers behave. The initializer tests fill a table with modules
 * that succeed, throw, switch themselves off or set an error, and compare one string in which
 * starts and events leave their marks in order. The record tests change some fields from their
 * defaults, write the record as JSON, read it strictly and compare the texts, so a changed field
 * that reading skips shows up.
 */
#include "app_core/declination/alternate_ios_app_icon.h"
#include "app_core/declination/app_declination.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/declination/data_checker.h"
#include "app_core/declination/plugins_config.h"
#include "app_core/events/event_manager.h"
#include "app_core/modules/helpers.h"
#include "app_core/modules/main_lib_initializer.h"
#include "app_core/modules/module.h"
#include "engine/render/bitmap.h"
#include "support/game_backend_test.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace Tumbletile
{

namespace
{

using testing::ElementsAre;

// Fails without throwing: its start returns normally, and only the status tells the initializer
// that something is wrong.
struct Sulking : Module<Sulking>
{
    void Initialize() { SetStatus(ModuleStatus::Error); }
};

class InitializerTest : public BackendTest
{
protected:
    // The table's order is Late, Broken, Off, Sulking. It matters, because modules of one group
    // start in it and the report of those not ready lists them in it.
    void AddModules(MainLibInitializer& library)
    {
        library.AddModule({.name = "Late", .initialize = [this] { started += "late "; }, .asynchronous = true});
        // An ordinary exception leaves the module in Error and is reported; the
        // DisableModuleException below leaves it Disabled and is not.
        library.AddModule({.name = "Broken", .initialize = [] { throw Exception("broken"); }});
        library.AddModule({.name = "Off", .initialize = [] { throw DisableModuleException(); }});
        library.AddModule({
            .name = "Sulking",
            .createInstance = Sulking::CreateInstance,
            .initialize =
                [this] {
                    // Noted before the status is set, so the module appears in the order of starts
                    // although it ends in Error.
                    started += "sulking ";
                    Sulking::Instance()->Initialize();
                },
        });
    }

    // Asks for the start twice before the backend is up. Nothing may start in the second that
    // follows; StartBackend then lets the waiting start through, and it has to happen once.
    void Launch()
    {
        // The marks put the two events into the same string as the starts, so their place between
        // the modules can be checked.
        initializer->OnInitialized.Add([this] { started += "| "; });
        initializer->OnAsyncInitialized.Add([this] { started += "||"; });
        initializer->CollectModules();
        initializer->Initialize();
        initializer->Initialize();
        RunSeconds(1);
        EXPECT_FALSE(initializer->CanProceedToGameplay());
        EXPECT_EQ(started, "");
        StartBackend();
    }

    std::string started;
    // Declared after started, which its modules write to. With initializeOnAwake off nothing
    // begins by itself, which lets Launch add its listeners first.
    Ref<MainLibInitializer> initializer =
        SceneObject::Create("Initializer")
            ->Add<MainLibInitializer>({
                .moduleTable = [this](MainLibInitializer& library) { AddModules(library); },
                .initializeOnAwake = false,
            });
};

TEST_F(InitializerTest, StartsEachModuleOnceAndReportsThoseThatAreNotReady)
{
    // Set before Launch, because the modules start inside it.
    AppDeclinationManager::Current()->enableAsynchronousInitialization = true;
    Launch();
    // A third request, now after the start, must not start anything again either.
    initializer->Initialize();
    RunFrames(2);

    // Late is first in the table but starts after the mark of OnInitialized, since it belongs to
    // the asynchronous group; the second event follows it.
    EXPECT_EQ(started, "sulking | late ||");
    // Failed modules do not hold the player up: two errors and a disabled module still let the
    // game proceed.
    EXPECT_TRUE(initializer->CanProceedToGameplay());
    EXPECT_THAT(CrashReports("key", "ml-errors"), ElementsAre("Broken: Error, Off: Disabled, Sulking: Error"));
    EXPECT_THAT(CrashReports("key", "ml-version"), ElementsAre(testing::MatchesRegex("[0-9.]+")));
    // Only Broken is here. Sulking threw nothing, so its failure shows in ml-errors alone.
    EXPECT_THAT(CrashReports("non_fatal", "HandledException"),
                ElementsAre(testing::HasSubstr("Broken initialization")));
    EXPECT_THROW(ModuleStatusHelper::AssertReadyStatus(*Sulking::Instance()), ModuleNotInitializedException);
}

TEST_F(InitializerTest, WithoutAnAsynchronousGroupAllStartInTableOrder)
{
    AppDeclinationManager::Current()->enableAsynchronousInitialization = false;
    Launch();
    // With the flag off Late takes its place at the head of the table despite its asynchronous
    // mark. Both events still come, one right after the other, so code that waits for the second
    // is not left hanging.
    EXPECT_EQ(started, "late sulking | ||");
    EXPECT_TRUE(initializer->AsyncInitialized());
}

// Counts how often it was asked, whether or not it agreed to show, which reveals the order the hub
// goes through.
struct Popup
{
    bool shows = true;
    int tries = 0;

    bool Show()
    {
        ++tries;
        return shows;
    }
};

TEST_F(InitializerTest, OnlyAReadyModulePassesTheCheckThoughAWarningOneIsUsable)
{
    const auto module = Sulking::CreateInstance();
    // Creating it again gives the existing module, so there is one instance with one status.
    EXPECT_EQ(Sulking::CreateInstance(), module);
    EXPECT_EQ(module->Owner()->Name(), "MainLib - Sulking");
    using enum ModuleStatus;
    // Status, usable, finished starting, passes the check.
    const std::tuple<ModuleStatus, bool, bool, bool> cases[] = {
        {WaitingInitialization, false, false, false},
        {Initializing, false, false, false},
        {Ready, true, true, true},
        {Error, false, true, false},
        {Warning, true, true, false},
        {Disabled, false, true, false},
    };
    // The field bound to ready means usable. Warning is the case that separates the two questions:
    // Ready() is true for it, yet AssertReadyStatus throws.
    for (const auto& [status, ready, finished, passes] : cases)
    {
        module->SetStatusFromOutside(status);
        EXPECT_EQ(module->Ready(), ready) << EnumName(status);
        EXPECT_EQ(module->InitializationFinished(), finished) << EnumName(status);
        if (passes)
            EXPECT_NO_THROW(ModuleStatusHelper::AssertReadyStatus(*module));
        else
            EXPECT_THROW(ModuleStatusHelper::AssertReadyStatus(*module), ModuleNotInitializedException);
    }
    // For Disabled the text is the bare name, without colour marks.
    EXPECT_EQ(ModuleStatusHelper::ToStringColored(Disabled), "Disabled");
}

TEST(EventManagerTest, OnePassShowsTheHighestPopupThatAgrees)
{
    EventManager hub;
    Popup first;
    Popup second;
    Popup shy{.shows = false};
    hub.EnqueueDistraction({&first, &Popup::Show, "first"}, 0);
    hub.EnqueueDistraction({&second, &Popup::Show, "second"}, 0);
    // Queued twice on purpose: equal entries are both kept, and each is asked.
    hub.EnqueueDistraction({&shy, &Popup::Show, "shy"}, -2);
    hub.EnqueueDistraction({&shy, &Popup::Show, "shy"}, -2);
    // The lowest number goes first, so shy at -2 is asked twice and refuses twice. Of the two at 0
    // the one added last is asked first; second agrees, which ends the pass before first is
    // reached.
    hub.EmitOnCanDistractUser();

    EXPECT_THAT((std::array{first.tries, second.tries, shy.tries}), ElementsAre(0, 1, 2));
    // Given without the name, which is not needed for the match, and it removes both entries of
    // shy. As second left the queue by being shown, only first remains.
    hub.DequeueDistraction({&shy, &Popup::Show});
    EXPECT_EQ(hub.LogOfDistractions(), "Priority: 0 Name: first\n");
}

// The two kinds of rewarded video add up to 2, and with banner, mrec and interstitial the sum is
// 5; the click and the ready event leave it alone.
TEST(EventManagerTest, OnlyImpressionsAddUp)
{
    EventManager hub;
    hub.EmitImpressionRewardedVideo();
    hub.EmitImpressionFastRewardedVideo();
    hub.EmitImpressionBanner();
    hub.EmitImpressionMrec();
    hub.EmitImpressionInterstitial();
    hub.EmitClickBanner();
    hub.EmitRewardedVideoReady();
    EXPECT_EQ(hub.AllRewardedVideoImpressions(), 2);
    EXPECT_EQ(hub.SumOfAdsImpressions(), 5);
}

TEST(AppDeclinationTest, ShipsNoAnalyticsKeysAndChecksIcons)
{
    const auto declination = AppDeclinationManager::Current();
    // The joined text is empty only if both keys are.
    EXPECT_EQ(declination->skarvetProdApiKey + declination->skarvetProdHMacKey, "");
    // There is no ads data for None, so callers have to expect a null here.
    EXPECT_EQ(declination->ads.For(AdsMediationType::None), nullptr);

    std::string error;
    // One side of the wrong length is enough to refuse an icon. The reason goes into the text
    // passed in, which names the sides in the reverse order of the size given to Blank.
    EXPECT_FALSE((AlternateIosAppIcon{"Winter", Sprite::FromBitmap(Bitmap::Blank({1024, 512}))}.IsValid(error)));
    EXPECT_EQ(error, "Wrong image size, current: 512x1024,expected: 1024x1024");
}

TEST(AppDeclinationTest, KeepsWhatOnlyTheBuildReadsAsDataThatReadsBackAsWritten)
{
    AppDeclinationIOS ios;
    EXPECT_TRUE(ios.faqIDs.empty());
    EXPECT_EQ(ios.roundsPlayedBeforePermissionRequest, 7);
    EXPECT_EQ(ios.skarvetMode, SkarvetMode::General);
    EXPECT_EQ(ios.localizationFallbackLang, SystemLanguage::English);
    EXPECT_TRUE(ios.localizationUseFallbackLang);
    // Marks the icons at both ends of the list, so that the order of Icons() can be checked
    // further down on the record that was read back.
    ios.icon180.guid = "180";
    ios.icon57.guid = "57";
    ios.scenes = {"Home", "Gameplay"};
    ios.alternativeAppIcons = {{"Winter", Sprite::Load("icon")}};
    const Json written = ToJson(ios);
    AppDeclinationIOS read;
    ReadJson(written, read, JsonMode::Strict);
    // Compares texts, not records. A field left at its default would match even if reading skipped
    // it, which is why several are changed above.
    EXPECT_EQ(ToJson(read), written);
    ASSERT_EQ(read.Icons().size(), 9u);
    EXPECT_EQ(read.Icons().front().guid, "180");
    EXPECT_EQ(read.Icons().back().guid, "57");

    const auto android = AppDeclinationManager::Android();
    EXPECT_EQ(android->facebookClientToken, "") << "a secret ships in no file";
    ASSERT_EQ(android->Icons().size(), 1u);
    EXPECT_EQ(android->Icons().front().guid, android->icon192.guid);
}

TEST(AppDeclinationTest, TheBuildChecksMarksNameFieldsThatTheRecordsHave)
{
    // The marks name records and fields as text, which the compiler cannot check, so they are held
    // against the JSON of freshly made records. A renamed field fails here.
    const std::map<std::string_view, Json> records = {
        {"AppDeclination", ToJson(AppDeclination())},
        {"AppDeclinationIOS", ToJson(AppDeclinationIOS())},
        {"AdsData", ToJson(AdsData())},
        {"MediationData", ToJson(MediationData())},
        {"AmazonData", ToJson(AmazonData())},
        {"AdUnitIdsSet", ToJson(AdUnitIdsSet())},
    };
    std::set<std::pair<std::string_view, std::string_view>> marked;
    for (const DataChecker::FieldMarks& marks : DataChecker::Marks())
    {
        SCOPED_TRACE(std::string(marks.record) + "." + std::string(marks.field));
        // Has to stop the test, since the next line looks the record up with at(), which throws
        // for an unknown name.
        ASSERT_TRUE(records.contains(marks.record));
        EXPECT_TRUE(records.at(marks.record).Contains(marks.field));
        // The insertion reports false when the pair is already there, so a field marked twice is
        // caught.
        EXPECT_TRUE(marked.emplace(marks.record, marks.field).second) << "marked twice";
        // A mark that asks for no check and no log entry would have no effect and is refused.
        EXPECT_TRUE(marks.databaseEntry || marks.databaseConfigKey || marks.mediation || marks.buildLogJson);
    }
    // The four analytics keys go to no log.
    EXPECT_EQ(std::ranges::count_if(DataChecker::Marks(),
                                    [](const auto& marks) {
                                        // Tests that the entry exists before reading its
                                        // providerId.
                                        return marks.field.starts_with("Skarvet") && !marks.buildLogJson &&
                                               marks.databaseEntry && marks.databaseEntry->providerId == 12;
                                    }),
              4);
}

TEST(AppDeclinationTest, ThePlugInInstallersRecordsKeepTheirDefaultsAndReadBackAsWritten)
{
    PluginsBuilderConfig builder;
    ASSERT_EQ(PluginsBuilderConfig::Switches().size(), 11u);
    int files = 0;
    for (const auto& each : PluginsBuilderConfig::Switches())
    {
        SCOPED_TRACE(std::string(each.name));
        // The table holds pointers to members, so a switch can be read from any builder record by
        // its row.
        EXPECT_TRUE(builder.*each.value) << "on in a new record";
        // A row may stand for a file or for a plug-in, but not for both; eight of the eleven stand
        // for files.
        EXPECT_FALSE(each.file && each.plugin);
        if (each.file)
        {
            ++files;
            EXPECT_TRUE(each.file->file.starts_with("Plugins/Android/"));
            EXPECT_EQ(each.file->renamedFile, "");
        }
    }
    EXPECT_EQ(files, 8);
    const auto plugin = [](std::string_view name) {
        // Searches by the name member and uses the result at once, so the name passed in has to be
        // in the table.
        return std::ranges::find(PluginsBuilderConfig::Switches(), name, &PluginsBuilderConfig::Switch::name)->plugin;
    };
    EXPECT_TRUE(plugin("Firebase")->android && !plugin("Firebase")->ios);
    EXPECT_TRUE(!plugin("StatusBarManager")->android && plugin("StatusBarManager")->ios);
    EXPECT_FALSE(plugin("PluginsAndroidIgnoreAssembly"));

    // Turns two switches off and leaves the others on. Reading into a new record, where they start
    // on, then shows that an off is really carried over.
    builder.gradleMainTemplate = false;
    builder.statusBarManager = false;
    const Json written = ToJson(builder);
    PluginsBuilderConfig read;
    ReadJson(written, read, JsonMode::Strict);
    EXPECT_FALSE(read.gradleMainTemplate || read.statusBarManager);
    EXPECT_TRUE(read.androidManifest && read.firebase);
    EXPECT_EQ(ToJson(read), written);

    PluginsInstallConfig installed;
    EXPECT_EQ(installed.version, 0);
    installed.version = 3;
    installed.installedFiles = {"Plugins/Android/AndroidManifest.xml"};
    installed.enginePackages = {"com.example.ads"};
    PluginsInstallConfig again;
    ReadJson(ToJson(installed), again, JsonMode::Strict);
    EXPECT_EQ(again.version, 3);
    EXPECT_EQ(again.installedFiles, installed.installedFiles);
    EXPECT_EQ(again.enginePackages, installed.enginePackages);
}

TEST(HelpersTest, HashesAndTimes)
{
    EXPECT_EQ(MD5::Hash("é"), "d1457b72c3fb323a2671125aef3eab5d");
    // The hex text is not padded to eight digits, so a checksum of zero is a single 0.
    EXPECT_EQ(Crc32Helper::ComputeHexHash(""), "0");
    EXPECT_EQ(Crc32Helper::ComputeHexHash("123456789"), "cbf43926");
    // Spaces around the number and capital letters are accepted, although ComputeHexHash writes
    // small ones; a 0x in front is not.
    EXPECT_EQ(Crc32Helper::ParseUint(" CBF43926 "), 0xCBF43926);
    EXPECT_THROW(Crc32Helper::ParseUint("0x1"), FormatException);
    // Nine digits, one more than the largest 32-bit value FFFFFFFF: it must throw and not wrap
    // round to 0.
    EXPECT_THROW(Crc32Helper::ParseUint("100000000"), OverflowException);
    // Cut toward zero on both sides of the epoch.
    for (const int milliseconds : {-500, 500})
        EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(0).AddMilliseconds(milliseconds)), 0) << milliseconds;
    // Whole seconds survive the way there and back unchanged, and the date that comes out is in
    // UTC, not in the device's zone.
    EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(1'767'225'600)), 1'767'225'600);
    EXPECT_EQ(TimeHelper::ToDateTime(1'767'225'600), DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(IsDefined(TypeHelper::GetRandomEnumValue<ModuleStatus>()));
}

}

}
