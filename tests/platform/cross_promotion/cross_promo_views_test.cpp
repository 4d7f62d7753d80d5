/*
 * Exercises the mini store and the row of game icons on screen, from their events and links to
 * their layout. The first tests start at the home scene with one game marked as installed, tap
 * their way through and compare event counts and device journals. The layout tests skip the home
 * scene: they set a screen size, feed the shared cross-promotion module with numbered games and
 * open a store of their own. The last test checks the spacing arithmetic without any scene.
 */
#include "ads/bans/ad_visibility_ban_manager.h"
#include "device/journal.h"
#include "device/settings.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"
#include "kit/canvases.h"
#include "platform/cross_promotion/cross_promo.h"
#include "platform/cross_promotion/icons_panel/icons_panel_template.h"
#include "platform/cross_promotion/mini_store/mini_store_template.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_layout.h"
#include "scenes/home_test.h"
#include "support/engine_test.h"
#include "support/game_journals.h"

namespace Tumbletile
{

namespace
{

// Counts events since the test began, so a check after a second visit has to allow for those of
// the first.
int Sent(const std::string& event)
{
    return static_cast<int>(SentEvents(event).size());
}

using MoreGamesTest = HomeTest;

TEST_F(MoreGamesTest, TheMiniStoreReportsEachVisitAndOpensOrLaunchesAGame)
{
    // Set before the launch. It makes Hexa Hive the installed game, which is launched, while the
    // others lead to the store.
    Device::Settings::SetFromText("installed_apps", R"(["com.example.hexahive"])");
    LaunchAtHome(12);
    Tap("SettingsButton");
    Tap("SettingMoreGames");
    UiMiniStoreIconsPanel::Instance()->OpenPanel();
    RunSeconds(2);
    EXPECT_GT(Sent("zq_cp_impression"), 0);
    EXPECT_EQ(Sent("zq_cp_store_show"), 1);
    EXPECT_EQ(Sent("zq_cp_store_app_impression"), 6);

    std::string opened;
    Application::SetUrlOpener([&](const std::string& url) {
        // Appending rather than assigning means that a second opened address would spoil the
        // comparison below.
        opened += url;
        return true;
    });
    int closed = 0;
    UiMiniStoreIconsPanel::Instance()->OnCloseAnimationFinish.Add([&] { ++closed; });
    Tap("Comet Hop");
    Tap("Hexa Hive");
    Tap("MiniStoreClose");
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
    // Two games were tapped but only one click counts: Comet Hop opened its store page, and the
    // installed Hexa Hive was launched instead.
    EXPECT_EQ(Sent("zq_cp_store_app_click"), 1);
    EXPECT_EQ(opened, "https://store.example.com/apps?id=com.example.comethop");
    EXPECT_EQ(Device::Journal::Read("launched_apps"), std::vector<Json>{"com.example.hexahive"});
    // The visit led to a game, so it is not one without action. The next visit chooses nothing and
    // brings this count to 1.
    EXPECT_EQ(Sent("zq_cp_store_show_no_action"), 0);

    Tap("SettingMoreGames");
    RunSeconds(1);
    // A tap at this point picks no game and leads back to the settings.
    TapAt({20, 900});
    Until("SettingMusic");
    EXPECT_EQ(Sent("zq_cp_store_show_no_action"), 1);

    Tap("SettingMoreGames");
    // Escape must close the store alone; the settings beneath it stay open.
    PressKey(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(UiMiniStoreIconsPanel::Instance()->IsOpened());
    EXPECT_TRUE(Shows("SettingMusic"));
}

TEST_F(MoreGamesTest, TheIconsPanelScrollsBackToItsStartAndLeadsToTheMiniStore)
{
    Device::Settings::SetFromText("installed_apps", R"(["com.example.hexahive"])");
    LaunchAtHome(12);
    const auto panel = Instantiate(BuildMoreGamesIconsPanel, Kit::Canvas("Row", Kit::Layer::Popups),
                                   UiMoreGamesAppIconButton::ClickOperationType::MiniStore);
    // Adding the listener right after creation works because the panel is not yet initialized at
    // that point.
    int initialized = 0;
    panel->OnInitialize().Add([&] { ++initialized; });
    RunUntil([&] { return panel->IsInitialized(); });
    EXPECT_EQ(initialized, 1);
    // Taken as a baseline, since the home scene may already have sent impressions before the panel
    // opens.
    const int impressions = Sent("zq_cp_impression");
    const auto view = panel->Owner()->GetInChildren<Ui::ScrollView>();

    panel->OpenPanel();
    RunSeconds(0.3);
    // Shortly after opening the row stands at its far end, 1, and then travels back to its start,
    // 0.
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 1, 0.01);
    RunSeconds(2);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0, 0.01);
    // Six games at 200 units each make the content 1200 wide.
    EXPECT_NEAR(view->Content()->Width(), 6 * 200, 0.1);
    EXPECT_EQ(Sent("zq_cp_impression"), impressions + 6);

    // Installed games are sorted last, so the row has to be scrolled to its end before Hexa Hive
    // can be tapped.
    view->SetHorizontalNormalizedPosition(1);
    Tap("Hexa Hive");
    EXPECT_EQ(Device::Journal::Read("launched_apps"), std::vector<Json>{"com.example.hexahive"})
        << "An installed game starts rather than opening the store.";
    EXPECT_FALSE(UiMiniStoreIconsPanel::Instance()->IsOpened());
    EXPECT_EQ(Sent("zq_cp_click"), 0);
    view->SetHorizontalNormalizedPosition(0);

    Tap("MoreGamesApp");
    RunSeconds(1);
    EXPECT_TRUE(UiMiniStoreIconsPanel::Instance()->IsOpened());
    EXPECT_EQ(Sent("zq_cp_click"), 1);
}

// Opens stores of a chosen screen size and number of games, without the home scene and its own
// list.
class MiniStoreLayoutTest : public EngineTest
{
protected:
    static constexpr Vector2Int Landscape = {960, 540};

    // Names its games from "Game 1" upwards, so a test can tell by name which places of the layout
    // are visible.
    struct NumberedGames : IResourceProvider
    {
        explicit NumberedGames(int count)
        {
            for (int number = 1; number <= count; ++number)
            {
                const std::string name = "Game " + std::to_string(number);
                games.push_back({.id = name, .icon = Sprite::Load("games/comet_hop"), .appName = name});
            }
        }

        GameEntries Entries() const override { return games; }

        GameEntries games;
    };

    // The screen is sized and the module filled before the store is built, and the waits let it
    // settle before and after opening. The last argument selects the layout that unfolds with
    // arrows instead of scrolling.
    void OpenStore(Vector2Int screen, int games, bool useExpandMethod = false)
    {
        Screen::SetSize(screen);
        CrossPromo::CreateInstance()->Initialize(std::make_shared<NumberedGames>(games),
                                                 std::make_shared<AsIsSortingProvider>());
        store = Instantiate(BuildMiniStore, Kit::Canvas("Store", Kit::Layer::Popups), useExpandMethod);
        RunSeconds(0.3);
        store->OpenPanel();
        RunSeconds(3);
    }

    Ref<UiMiniStoreIconsPanel> store;
};

TEST_F(MiniStoreLayoutTest, PortraitShowsSixGamesAndAQuickReopeningStaysOpen)
{
    OpenStore({540, 960}, 8);
    store->ClosePanel();
    // A tenth of a second after the closing began the store is opened again. The interrupted
    // closing must not hide it later, which the wait of a second would reveal.
    RunSeconds(0.1);
    store->OpenInternal(EmptyCrossPromoLocationDefiner(), true, true);
    RunSeconds(1);
    EXPECT_TRUE(Shows("Game 6"));
    EXPECT_FALSE(Shows("Game 7"));
}

TEST_F(MiniStoreLayoutTest, AnOpenStoreKeepsBannersAwayAndFollowsTheWindow)
{
    OpenStore(Landscape, 6);
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(ZQAdType::MediumRect));
    // The window turns from landscape to portrait while the store is open, and the first and sixth
    // game must both still be visible.
    Screen::SetSize({540, 960});
    RunSeconds(1);
    EXPECT_TRUE(Shows("Game 1") && Shows("Game 6"));
    Tap("MiniStoreClose");
    // Closing lifts the ban on the banner that was checked while the store was open.
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(ZQAdType::MediumRect));
}

TEST_F(MiniStoreLayoutTest, ALongLandscapeRowScrolls)
{
    OpenStore(Landscape, 12);
    EXPECT_TRUE(Shows("Game 1"));
    EXPECT_FALSE(Shows("Game 12"));
    // Pulls the row 750 units to the left, which brings the last game into view.
    Drag({850, 270}, {100, 270});
    Until("Game 12");
}

TEST_F(MiniStoreLayoutTest, TheArrowsUnfoldAndFoldTheSecondRow)
{
    OpenStore(Landscape, 12, true);
    // Folded, the store shows games up to the ninth; the arrow brings in the tenth to twelfth and
    // the other one takes them away.
    EXPECT_TRUE(Shows("Game 9"));
    EXPECT_FALSE(Shows("Game 10"));
    Tap("MiniStoreExpand");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Game 12"));
    Tap("MiniStoreShrink");
    Gone("Game 10");
}

TEST(MiniStoreGeometryTest, ARowSpreadsItsGamesAndASingleOneHasNoSpacing)
{
    const MiniStoreScreen screen{.size = {2000, 1000}};
    // Four games have three gaps of 350 between them on a screen 2000 wide. A single game has no
    // gap, so the spacing must be a plain 0.
    EXPECT_FLOAT_EQ(MiniStoreGeometry::Landscape(screen, 1).grid.spacing.x, 0);
    EXPECT_FLOAT_EQ(MiniStoreGeometry::Landscape(screen, 4).grid.spacing.x, 350);
}

}

}
