/*
 * Checks how a share finds its way to an app or to the device's sheet, and what text, link and
 * picture go with it. ShareManager takes its order of apps and its messages from the remote
 * settings, so most of its tests call Start with a small configuration, and set country, installed
 * apps and the result of a share on the simulated device. Column then reads one member from the
 * journal of shares, which shows the attempts in order. The remaining tests cover the wrappers
 * beneath: social apps, choosers, the logger and the platforms other than Android.
 */
#include "app_core/backend/remote_config.h"
#include "device/journal.h"
#include "device/settings.h"
#include "engine/input/clipboard.h"
#include "platform/localization/localization_controller.h"
#include "platform/native_logger/native_logger_factory.h"
#include "platform/sharing/native/native_sharing.h"
#include "platform/sharing/share_manager.h"
#include "platform/sharing/sharing_helpers.h"
#include "support/game_backend_test.h"

namespace Tumbletile
{

namespace
{

using Device::Settings::SetFromText;
using Texts = std::vector<std::string>;

class SharingTest : public BackendTest
{
protected:
    // The backend comes first, because Initialize is handed the RemoteConfig instance that goes
    // with it.
    void Start(std::string_view remoteConfig)
    {
        StartBackend(remoteConfig);
        manager.Initialize(RemoteConfig::Instance());
        RunFrames(2);
    }

    /// One member of every entry of a journal.
    static Texts Column(std::string_view journal, std::string_view member)
    {
        // An entry without the member gives "-", so that it can be told from one whose member is
        // an empty text.
        Texts texts;
        for (const Json& entry : Device::Journal::Read(journal))
            texts.push_back(entry.Find(member) ? entry[member].AsString() : "-");
        return texts;
    }

    ShareManager& manager = ShareManager::Instance();
};

TEST_F(SharingTest, TheSheetOffersTheDefaultMessageWithTheRemoteLink)
{
    // Before Initialize the start callback still runs, so a caller waiting for it is not left
    // hanging, but no sheet opens.
    int starts = 0;
    manager.Share([&] { ++starts; });
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Shows("ShareSheet"));

    Start(R"({"SharingConfig": {"AppLink": "link"}})");
    manager.Share();
    Until("Share Via");
    Tap("ShareCopy");
    // The default message, an empty line and then the link, which here comes from the remote
    // settings.
    EXPECT_EQ(Clipboard::Text(), "Please check this app: \n\nlink");
    EXPECT_EQ(Column("shares", "file"), Texts{"Image.png"});
    EXPECT_EQ(Column("shares", "subject"), Texts{LocalizationController::ProductName()});
}

TEST_F(SharingTest, AFailedShareTriesTheNextAppAndThenTheSheetWithTheModulesOwnText)
{
    SetFromText("country", "DE");
    SetFromText("installed_apps", R"(["com.whatsapp", "com.facebook.orca"])");
    // This result makes the manager go on to the next target, so one share walks through both
    // installed apps and ends at the sheet, whose target is empty.
    SetFromText("share_result", "Unknown");
    Start(R"({"SharingConfig": {"SharingMessages": ["Remote"]}})");

    int starts = 0;
    manager.Share([&] { ++starts; }, "Custom");
    RunSeconds(1);
    // Three attempts, yet the caller hears of one start.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Column("shares", "target"), (Texts{"com.whatsapp", "com.facebook.orca", ""}));
    // The caller's text goes with the first attempt; the later ones carry the message from the
    // remote settings. The picture is left out for the second app and comes back for the sheet.
    EXPECT_EQ(Column("shares", "text"), (Texts{"Custom", "Remote", "Remote"}));
    EXPECT_EQ(Column("shares", "file"), (Texts{"Image.png", "", "Image.png"}));
}

TEST_F(SharingTest, TheUnitedStatesHaveAnOrderOfTheirOwnWhichAFetchCanChange)
{
    // The same two apps are installed as in the test for Germany, where WhatsApp was tried first.
    // Here Messenger leads, so the change of order comes from the country.
    SetFromText("country", "US");
    SetFromText("installed_apps", R"(["com.whatsapp", "com.facebook.orca"])");
    SetFromText("share_result", "Shared");
    Start("{}");
    manager.Share();
    // Fetched after the start, so the second share shows that the manager takes up new settings
    // while running. The new list names an app that is not installed, and the share goes to
    // WhatsApp.
    Fetch(R"({"SharingConfig": {"SharingAppPriorityUS": ["pigeon"]}})");
    manager.Share();
    RunSeconds(1);
    EXPECT_EQ(Column("shares", "target"), (Texts{"com.facebook.orca", "com.whatsapp"}));
}

TEST_F(SharingTest, TheSheetsOrderFollowsTheLanguage)
{
    // A pattern matches a part of the language's name, so Chinese covers ChineseSimplified.
    // Default stands first in the list and must still give way to a pattern that fits; English
    // fits none and falls back to it.
    manager.ApplyRemoteConfig(R"({"CountryConfigs": [
        {"SystemLangPattern": "Default", "SharingAppPriority": ["rest"]},
        {"SystemLangPattern": "Chinese", "SharingAppPriority": ["chinese"]}]})");
    EXPECT_EQ(manager.Config()->CountryPriorityList("ChineseSimplified"), Texts{"chinese"});
    EXPECT_EQ(manager.Config()->CountryPriorityList("English"), Texts{"rest"});
}

TEST_F(SharingTest, SocialAppsGetWhatTheyTakeAndFacebookAnswers)
{
    // The instance has to be set before the calls below, which go through it.
    NativeSharing::SetInstance(NativeSharingFactory::CreateImplementation());
    NativeSharing::Messenger()->ShareImage("a.png", "");
    NativeSharing::Twitter()->ShareImage("a.png", "Look");
    NativeSharing::Instagram()->ShareImage("a.png", "Look");
    EXPECT_THROW(NativeSharing::WhatsApp()->ShareImage("a.png"), NotSupportedException);
    // Twitter alone passes on the message; the text given to Instagram is dropped. Three entries
    // for four calls also show that WhatsApp threw without posting anything.
    EXPECT_EQ(Column("social_posts", "message"), (Texts{"-", "Look", "-"}));

    Texts answers;
    // One listener serves all three calls and writes into `answers` by reference, so the joined
    // list shows the order and that no call answers twice.
    const IFacebookSharing::Listener listener{
        .onSuccess = [&](const std::string&) { answers.push_back("success"); },
        .onCancel = [&] { answers.push_back("cancel"); },
        .onError = [&](const std::string&) { answers.push_back("error"); },
    };
    // No result is set yet, and the share succeeds; the next is told NotShared and counts as
    // cancelled, and the last fails for being offline. The frames before the check leave time for
    // answers that come later.
    NativeSharing::Facebook()->ShareLink("link", listener);
    SetFromText("share_result", "NotShared");
    NativeSharing::Facebook()->ShareVideo("a.mp4", listener);
    SetFromText("online", "false");
    NativeSharing::Facebook()->ShareImage(Bitmap::Blank({2, 2}), listener);
    RunFrames(3);
    EXPECT_EQ(answers, (Texts{"success", "cancel", "error"}));
}

TEST_F(SharingTest, ThePlugInWrappersReachTheDevice)
{
    SetFromText("share_result", "Shared");
    NativePlugins::Android::ShareDialog::ShareMessage("Plain");
    // Title, text and subject are neighbouring strings, and swapping two of them would still
    // compile; different words make such a mix-up visible.
    SharingAndroidHelper::OpenChooser("Title", "Chosen", "Subject", {}, {"whatsapp"});
    EXPECT_EQ(Column("shares", "text"), (Texts{"Plain", "Chosen"}));
    // The chooser's three texts keep their places, and its preferred apps reach the sheet.
    EXPECT_EQ(Column("shares", "title"), (Texts{"", "Title"}));
    EXPECT_EQ(Column("shares", "subject"), (Texts{"", "Subject"}));
    EXPECT_EQ(Device::Journal::Read("shares").back()["preferred"], Json::Parse(R"(["whatsapp"])"));

    // Logged before there is an instance, so it must neither fail nor turn up in the system log,
    // which holds just the two later entries.
    NativeLogger::Error("Too early");
    NativeLogger::SetInstance(NativeLoggerFactory::CreateImplementation());
    NativeLogger::Verbose("One");
    NativeLogger::Warning("Two");
    EXPECT_EQ(Column("system_log", "priority"), (Texts{"Verbose", "Warning"}));

    NativePlugins::Android::ShareDialog::ShareApp("Try");
    EXPECT_TRUE(Column("shares", "text").back().ends_with(Application::Identifier()));
}

TEST_F(SharingTest, TheEditorSucceedsAtOnceAndIosFailsWithoutThePlugIn)
{
    for (const auto& [platform, succeeds] :
         {std::pair(RuntimePlatform::Editor, true), {RuntimePlatform::IPhonePlayer, false}})
    {
        // Starts empty, so that a callback which did not run differs from one that reported false.
        // No frames run before the check, so the answer has to come within Share itself.
        std::optional<bool> answer;
        const auto sharing = SharePlatformFactory::Create(platform);
        sharing->Share(SharingApp::whatsapp, "Text", {}, [&](bool success) { answer = success; });
        sharing->ShowChooser("Title", "Text", "Subject", {}, {});
        EXPECT_EQ(answer, succeeds);
    }
    // Neither platform may hand anything to the device, not even through the chooser opened above.
    EXPECT_TRUE(Column("shares", "text").empty());
}

TEST(SharingIosHelperTest, AnswersOnlyTheLatestChooserAndOnlyOnce)
{
    Texts answered;
    // With no chooser open, an answer has nobody to go to and must do no harm.
    SharingIosHelper::OnShared(true);
    SharingIosHelper::ShowChooser("", {}, [&](bool shared) { answered.push_back(shared ? "first" : "first not"); });
    // Replaces the first chooser's callback, which is then not called any more. The false below
    // answers this one and uses it up, so the true after it reaches nobody and the list holds a
    // single entry.
    SharingIosHelper::ShowChooser("", {}, [&](bool shared) { answered.push_back(shared ? "second" : "second not"); });
    SharingIosHelper::OnShared(false);
    SharingIosHelper::OnShared(true);
    EXPECT_EQ(answered, Texts{"second not"});
}

}

}
