/*
 * Checks the debug menu on the bare engine, without launching the game. A test builds the menu
 * from a list of small page types, opens it by key or by call, and reads back its tabs, its rows
 * and what their callbacks recorded. The pages differ only in title, order and availability in
 * production, and a controller with a switch decides whether the menu counts as enabled. Row tests
 * work on one empty page that is added at run time.
 */
#include "debug/menu/debug_menu_controller_interface.h"
#include "debug/menu/debug_menu_tab.h"
#include "debug/menu/debug_menu_template.h"
#include "debug/menu/debug_swipe_provider.h"
#include "engine/input/clipboard.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "runtime/parse.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace Tumbletile
{
namespace
{

struct SwitchController : IDebugMenuController
{
    bool isEnabled = true;

    bool IsEnabled() override { return isEnabled; }
};

template <char Letter>
struct LetterPage : DebugMenuPage
{
    // The braces make a string of one character from the template argument.
    std::string PageTitle() const override { return {Letter}; }
};

struct AlphaPage : LetterPage<'A'>
{
};

// Shows which way class names are sorted. By character code "ALTPage" would come before
// "AlphaPage", as 'L' is below 'l'; with case ignored it comes after, as 'p' precedes 't'. The
// sorting test expects the second.
struct ALTPage : LetterPage<'L'>
{
};

struct PublicPage : LetterPage<'P'>
{
    bool IsAvailableInProduction() const override { return true; }
};

struct ZeroPage : LetterPage<'Z'>
{
    // By class name this page would come last, so its place at the front can only be due to this
    // value.
    static constexpr int Order = 0;
};

class DebugMenuTest : public EngineTest
{
protected:
    template <class... Pages>
    void Build()
    {
        menu = Instantiate(BuildDebugMenu, std::vector<DebugPageType>{DebugPageType::Of<Pages>()...});
        menu->Initialize(std::make_unique<EngineLoggerImpl>(), controller);
    }

    DebugMenuPage& OpenEmptyPage()
    {
        Build<>();
        // The page has to be added before the menu is opened, because a menu without an available
        // tab stays closed.
        const auto page = menu->CreateExternalPage("Rows");
        menu->OpenMenuWithProductionSecurity();
        return *page;
    }

    std::vector<std::string> AvailableTabs() const
    {
        std::vector<std::string> names;
        // Pages that are not available are left out by looking at active tabs only. The names keep
        // the order of the children, which the sorting test relies on.
        for (const auto& tab : menu->TabsRootObject()->Children())
            if (tab->ActiveSelf())
                names.push_back(tab->Name());
        return names;
    }

    SwitchController controller;
    Ref<DebugMenuSystem> menu;
};

TEST_F(DebugMenuTest, SortsTabsByOrderThenByClassNameAndKeepsTheSelection)
{
    // Six entries give four tabs: the repeated PublicPage counts once, and ExternalPage gets no
    // tab from this list.
    Build<PublicPage, ALTPage, ExternalPage, ZeroPage, AlphaPage, PublicPage>();
    PressKey(Key::D);
    EXPECT_EQ(AvailableTabs(), (std::vector<std::string>{"Z tab", "A tab", "L tab", "P tab"}));
    Until("Z debug page");

    // The second round picks the tab that is already selected, which must close the list just the
    // same.
    for (int round = 0; round < 2; ++round)
    {
        Tap("DebugTabs");
        Tap("L tab");
        EXPECT_FALSE(Shows("TabList"));
        EXPECT_FALSE(Shows("Z debug page"));
    }
    Tap("DebugClose");
    EXPECT_FALSE(menu->IsOpened());
    PressKey(Key::D);
    Until("L debug page");
}

TEST_F(DebugMenuTest, ElsewhereIgnoresAttemptsAndThenShowsOnlyProductionPages)
{
    controller.isEnabled = false;
    Prefs::SetInt("DEBUG_DISABLED", 1);
    Build<ZeroPage, PublicPage>();
    // These attempts are all ignored and leave the stored flag at 1. Only the next one opens the
    // menu and sets the flag to 0.
    for (int attempt = 0; attempt < DebugMenuSystem::ProductionBuildAttemptsCount; ++attempt)
        menu->OpenMenuWithProductionSecurity();
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_EQ(Prefs::GetInt("DEBUG_DISABLED"), 1);

    menu->OpenMenuWithProductionSecurity();
    Until("P debug page");
    EXPECT_EQ(AvailableTabs(), std::vector<std::string>{"P tab"});
    EXPECT_EQ(Prefs::GetInt("DEBUG_DISABLED"), 0);
}

TEST_F(DebugMenuTest, StaysClosedWithNoAvailableTab)
{
    controller.isEnabled = false;
    Build<ZeroPage>();
    PressKey(Key::D);
    EXPECT_FALSE(menu->IsOpened());
}

TEST_F(DebugMenuTest, ValidatesTypingAndLeavesTheKeyToTheInput)
{
    std::vector<int> values;
    OpenEmptyPage().AddTextWithInput<int>("Level", TryParse<int>, [&](int value) { values.push_back(value); });
    Until("0");
    Tap("Input");
    // The field reads "1", then "12", and both parse. "12x" does not, so the callback is not
    // called and "12" stays.
    for (const char* text : {"1", "2", "x"})
        Type(text);
    EXPECT_EQ(values, (std::vector{1, 12}));
    EXPECT_TRUE(Shows("12"));

    // While the input is being edited the key does not close the menu. Enter ends the editing, and
    // then the key works again.
    PressKey(Key::D);
    EXPECT_TRUE(menu->IsOpened());
    PressKey(Key::Enter);
    PressKey(Key::D);
    EXPECT_FALSE(menu->IsOpened());
}

TEST_F(DebugMenuTest, RefreshesOnlyShownRowsAndInRealTime)
{
    int reads = 0;
    Time::SetScale(0);
    OpenEmptyPage().AddText("Reads", [&] { return ToText(++reads); });
    RunFrames(2);
    EXPECT_EQ(reads, 1);
    // One read when the row appears and one after each full second make three in 2.5 seconds,
    // although the game's time scale is 0.
    RunSeconds(2.5);
    EXPECT_TRUE(Shows("3"));
    menu->CloseMenu();
    RunSeconds(3);
    EXPECT_EQ(reads, 3);
}

TEST_F(DebugMenuTest, LogsAPressEvenIfItsActionThrows)
{
    const LogRecorder log;
    OpenEmptyPage().AddButton("Break", [] { throw Exception("broken"); }, "BreakIt");
    Tap("Break");
    EXPECT_EQ(log.Count("ExternalPage->[Break] caller `BreakIt()`"), 1);
    // The button does not swallow the exception: after the press is logged, it turns up once among
    // the uncaught ones.
    EXPECT_EQ(TakeUncaught().size(), 1u);
}

TEST_F(DebugMenuTest, RowsCallBackOnlyWhenUsed)
{
    std::string calls;
    int repeats = 0;
    int reads = 0;
    DebugMenuPage& page = OpenEmptyPage();
    page.AddToggle("Flag", true, [&](bool on) { calls += ToText(on); });
    page.BeginBackground();
    page.AddDualButtons("Less", [&] { calls += "-"; }, "More", [&] { calls += "+"; });
    page.AddDropdown({"Zero", "One"}, [&](int index) { calls += ToText(index); })->SelectOptionWithoutNotifying(1);
    page.EndBackground();
    page.AddSpace();
    page.AddRepeatButton("Hold", [&] { ++repeats; });
    page.AddTextWithButton([&] { return Format("read {0}", ++reads); });
    page.AddTextWithInput<std::string>("Name", TextWithInput::NoValidation);
    RunFrames(5);
    EXPECT_EQ(calls, "");

    for (const char* name : {"Flag", "More", "Less", "One", "Zero", "Hold", "Copy"})
        Tap(name);
    // The flag goes from true to "False", then come "+" and "-". Tapping "One", the option already
    // selected, only opens the list and adds nothing; choosing "Zero" adds its index.
    EXPECT_EQ(calls, "False+-0");
    EXPECT_EQ(Clipboard::Text(), "read 1");
    // Taking the count and resetting it in one step lets the next frames show that repeating stops
    // with the release.
    EXPECT_GT(std::exchange(repeats, 0), 0);
    RunFrames(5);
    EXPECT_EQ(repeats, 0);

    page.ClearPage();
    Gone("More");
    EXPECT_TRUE(Shows("Background"));
}

TEST_F(DebugMenuTest, ReportsOnlyLongSwipes)
{
    std::vector<SwipeDirection> swipes;
    DebugSwipeProvider::OnSwipe().Add([&](SwipeDirection direction) { swipes.push_back(direction); });
    OpenEmptyPage();
    // 50 units to the right are too short to report. The next drag goes 350 left and 50 up, the
    // last 400 up and 50 sideways, so the longer axis gives the direction.
    Drag({100, 400}, {150, 400});
    Drag({450, 400}, {100, 450});
    Drag({200, 300}, {250, 700});
    EXPECT_EQ(swipes, (std::vector{SwipeDirection::Left, SwipeDirection::Up}));
}

}
}
