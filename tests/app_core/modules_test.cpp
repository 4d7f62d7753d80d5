#include "app_core/declination/alternate_ios_app_icon.h"
#include "app_core/declination/app_declination.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/events/event_manager.h"
#include "app_core/modules/helpers.h"
#include "app_core/modules/main_lib_initializer.h"
#include "app_core/modules/module.h"
#include "engine/render/bitmap.h"
#include "support/game_backend_test.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

namespace
{

using testing::ElementsAre;

struct Sulking : Module<Sulking>
{
    void Initialize() { SetStatus(ModuleStatus::Error); }
};

class InitializerTest : public BackendTest
{
protected:
    void AddModules(MainLibInitializer& library)
    {
        library.AddModule({.name = "Late", .initialize = [this] { started += "late "; }, .asynchronous = true});
        library.AddModule({.name = "Broken", .initialize = [] { throw Exception("broken"); }});
        library.AddModule({.name = "Off", .initialize = [] { throw DisableModuleException(); }});
        library.AddModule({
            .name = "Sulking",
            .createInstance = Sulking::CreateInstance,
            .initialize =
                [this] {
                    started += "sulking ";
                    Sulking::Instance()->Initialize();
                },
        });
    }

    void Launch()
    {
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
    Ref<MainLibInitializer> initializer =
        SceneObject::Create("Initializer")
            ->Add<MainLibInitializer>({
                .moduleTable = [this](MainLibInitializer& library) { AddModules(library); },
                .initializeOnAwake = false,
            });
};

TEST_F(InitializerTest, StartsEachModuleOnceAndReportsThoseThatAreNotReady)
{
    AppDeclinationManager::Current()->enableAsynchronousInitialization = true;
    Launch();
    initializer->Initialize();
    RunFrames(2);

    EXPECT_EQ(started, "sulking | late ||");
    EXPECT_TRUE(initializer->CanProceedToGameplay());
    EXPECT_THAT(CrashReports("key", "ml-errors"), ElementsAre("Broken: Error, Off: Disabled, Sulking: Error"));
    EXPECT_THAT(CrashReports("key", "ml-version"), ElementsAre(testing::MatchesRegex("[0-9.]+")));
    EXPECT_THAT(CrashReports("non_fatal", "HandledException"),
                ElementsAre(testing::HasSubstr("Broken initialization")));
    EXPECT_THROW(ModuleStatusHelper::AssertReadyStatus(*Sulking::Instance()), ModuleNotInitializedException);
}

TEST_F(InitializerTest, WithoutAnAsynchronousGroupAllStartInTableOrder)
{
    AppDeclinationManager::Current()->enableAsynchronousInitialization = false;
    Launch();
    EXPECT_EQ(started, "late sulking | ||");
    EXPECT_TRUE(initializer->AsyncInitialized());
}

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
    hub.EnqueueDistraction({&shy, &Popup::Show, "shy"}, -2);
    hub.EnqueueDistraction({&shy, &Popup::Show, "shy"}, -2);
    hub.EmitOnCanDistractUser();

    EXPECT_THAT((std::array{first.tries, second.tries, shy.tries}), ElementsAre(0, 1, 2));
    hub.DequeueDistraction({&shy, &Popup::Show});
    EXPECT_EQ(hub.LogOfDistractions(), "Priority: 0 Name: first\n");
}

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
    EXPECT_EQ(declination->skarvetProdApiKey + declination->skarvetProdHMacKey, "");
    EXPECT_EQ(declination->ads.For(AdsMediationType::None), nullptr);

    std::string error;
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
    ios.icon180.guid = "180";
    ios.icon57.guid = "57";
    ios.scenes = {"Home", "Gameplay"};
    ios.alternativeAppIcons = {{"Winter", Sprite::Load("icon")}};
    const Json written = ToJson(ios);
    AppDeclinationIOS read;
    ReadJson(written, read, JsonMode::Strict);
    EXPECT_EQ(ToJson(read), written);
    ASSERT_EQ(read.Icons().size(), 9u);
    EXPECT_EQ(read.Icons().front().guid, "180");
    EXPECT_EQ(read.Icons().back().guid, "57");

    const auto android = AppDeclinationManager::Android();
    EXPECT_EQ(android->facebookClientToken, "") << "a secret ships in no file";
    ASSERT_EQ(android->Icons().size(), 1u);
    EXPECT_EQ(android->Icons().front().guid, android->icon192.guid);
}

TEST(HelpersTest, HashesAndTimes)
{
    EXPECT_EQ(MD5::Hash("é"), "d1457b72c3fb323a2671125aef3eab5d");
    EXPECT_EQ(Crc32Helper::ComputeHexHash(""), "0");
    EXPECT_EQ(Crc32Helper::ComputeHexHash("123456789"), "cbf43926");
    EXPECT_EQ(Crc32Helper::ParseUint(" CBF43926 "), 0xCBF43926);
    EXPECT_THROW(Crc32Helper::ParseUint("0x1"), FormatException);
    EXPECT_THROW(Crc32Helper::ParseUint("100000000"), OverflowException);
    // Cut toward zero on both sides of the epoch.
    for (const int milliseconds : {-500, 500})
        EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(0).AddMilliseconds(milliseconds)), 0) << milliseconds;
    EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(1'767'225'600)), 1'767'225'600);
    EXPECT_EQ(TimeHelper::ToDateTime(1'767'225'600), DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(IsDefined(TypeHelper::GetRandomEnumValue<ModuleStatus>()));
}

}

}
