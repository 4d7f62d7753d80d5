/*
 * Drives the support page through the game's buttons and through ZenDeskManager: the help centre
 * list, the contact form, the sliding page and the request that a sent form leaves behind. Where
 * the help centre's content matters, faqIDs is set after the launch and before the page opens,
 * because that list decides what is shown. With an empty list the page goes straight to the form.
 * An open page also holds back ads, so two tests compare the ad permission before and after.
 */
#include "ads/bans/ad_visibility_ban_manager.h"
#include "app_core/declination/app_declination_manager.h"
#include "device/settings.h"
#include "drive/sight.h"
#include "engine/host/application.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "platform/support/zen_desk_manager.h"
#include "scenes/home_test.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using SupportTest = HomeTest;

TEST_F(SupportTest, TheHelpCentreListsOnlyTheGamesCategoriesOnceItCanBeReached)
{
    // Before the launch this call reports failure at once, unlike OpenSupportForm, whose task
    // waits for the start.
    EXPECT_FALSE(ZenDeskManager::Instance().OpenContactForm());
    LaunchAtHome(12);
    AppDeclinationManager::Current()->faqIDs = {1002};
    Device::Settings::Set("online", false);
    Tap("SettingsButton");
    Tap("SettingContactUs");
    Until("SupportRetry");
    Device::Settings::Set("online", true);
    Tap("SupportRetry");
    Until("Article_201");
    EXPECT_FALSE(Shows("Article_101"));

    Tap("Article_201");
    Gone("Article_202");
    // The first Escape leads from the article back to the list. The second closes the page and
    // leaves the settings beneath it open.
    PressKey(Key::Escape);
    Until("Article_202");
    PressKey(Key::Escape);
    Gone("SupportPage");
    EXPECT_TRUE(Shows("SettingContactUs"));
}

TEST_F(SupportTest, ThePageSlidesUpAndBackDownAndAnOpeningOnItsWayOutKeepsItOpen)
{
    LaunchAtHome(12);
    AppDeclinationManager::Current()->faqIDs.clear();
    // Read before the page opens, so that the end of the test can expect this same answer back,
    // whether or not banners were allowed.
    const bool bannerWasAllowed = AdVisibilityBanManager::CanBeShown(ZQAdType::Banner);
    ZenDeskManager::Instance().OpenContactForm();
    RunFrames(2);
    Ref<SceneObject> page;
    for (const auto& rect : World::FindAll<Ui::RectTransform>())
    {
        if (rect->Owner()->Name() == "SupportPage")
            page = rect->Owner();
    }
    // The next line dereferences the page, so the test has to stop here if none was found.
    ASSERT_TRUE(page);
    const Ui::RectTransform& rect = Ui::RectTransform::Of(*page);
    EXPECT_LT(rect.AnchoredPosition().y, -rect.Height() / 2) << "it comes from below";
    EXPECT_FALSE(Sight::TapPoint("CloseSupport")) << "and takes no taps on its way";
    RunSeconds(0.5);
    EXPECT_EQ(rect.AnchoredPosition().y, 0);

    Tap("CloseSupport");
    RunSeconds(0.25);
    EXPECT_LT(rect.AnchoredPosition().y, -rect.Height() / 4) << "it leaves downwards";
    // A quarter of a second into the closing the page is still on its way out. The full second
    // that follows gives the interrupted closing time to take effect if anything of it were left.
    ZenDeskManager::Instance().OpenSupportForm();
    RunSeconds(1);
    EXPECT_TRUE(Shows("SupportSend")) << "the closing that was cut short does not close it";
    EXPECT_EQ(rect.AnchoredPosition().y, 0);
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(ZQAdType::Banner));

    PressKey(Key::Escape);
    Gone("SupportPage");
    EXPECT_EQ(AdVisibilityBanManager::CanBeShown(ZQAdType::Banner), bannerWasAllowed);
}

TEST_F(SupportTest, ACategoryIsNamedOnceAboveItsSections)
{
    LaunchAtHome(12);
    AppDeclinationManager::Current()->faqIDs = {1001};
    ZenDeskManager::Instance().OpenContactForm();
    Until("When it gets tough");
    EXPECT_TRUE(Shows("The basics"));
    const auto labels = World::FindAll<Ui::Label>();
    // Counted over all labels, since merely finding the text would not reveal that it is repeated
    // above the second section.
    EXPECT_EQ(std::ranges::count_if(labels, [](const auto& label) { return label->Text() == "How to play"; }), 1);
}

TEST_F(SupportTest, AnOpeningAskedForTooEarlyWaitsForTheStart)
{
    OpenData();
    const Task<> opening = ZenDeskManager::Instance().OpenSupportForm();
    EXPECT_FALSE(opening.IsDone());
    LaunchGame();
    Until("SupportSend");
}

TEST_F(SupportTest, AFormThatIsValidAndOnlineLandsInTheOutbox)
{
    // The empty form has to stop at validation and the offline attempt at the connection. Neither
    // may leave a file, which is why the outbox is expected to hold exactly one request.
    LaunchAtHome(12);
    AppDeclinationManager::Current()->faqIDs.clear();
    const bool mrecWasAllowed = AdVisibilityBanManager::CanBeShown(ZQAdType::MediumRect);
    ZenDeskManager::Instance().OpenContactForm();
    Tap("SupportSend");
    Until("Please enter a valid address");
    for (const auto& [field, text] :
         {std::pair("SupportName", "Ada"), {"SupportEmail", "ada@example.com"}, {"SupportMessage", "Hello"}})
    {
        Tap(field);
        Type(text);
    }
    Tap("SupportCategory");
    Tap("Purchases, coins");

    Device::Settings::Set("online", false);
    Tap("SupportSend");
    Until("Could not send. Check your connection.");
    Device::Settings::Set("online", true);
    // Nothing is typed again here, so a failed sending must keep what was entered.
    Tap("SupportSend");
    Tap("SupportDone");
    EXPECT_EQ(AdVisibilityBanManager::CanBeShown(ZQAdType::MediumRect), mrecWasAllowed);

    ASSERT_EQ(DataFolder::List("outbox").size(), 1u);
    const Json request = Json::Parse(DataFolder::Read("outbox/request-0001.json").value());
    EXPECT_EQ(request["body"].AsString(), "Hello \n \nCategory: Purchases, coins\n" + ZenDeskManager::GetZenDeskBody());
    // The value is the category in lower case, with the comma and the space each turned into an
    // underscore, hence two in a row.
    EXPECT_EQ(request["custom_fields"].ToString(), R"([{"id":11600198080285,"value":"purchases__coins"}])");
    EXPECT_EQ(request["subject"].AsString(), "Tumbletile Tumbletile Android v" + Application::Version());
    EXPECT_EQ(Prefs::GetString("zendeskEmail"), "ada@example.com");
}

}

}
