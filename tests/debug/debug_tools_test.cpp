/*
 * Checks the module report, the floating debug page, the AI log, the home button row and the
 * editor dialog. The fixture marks the device as a test device or not before the game starts,
 * accepts the terms and waits for the report to turn green. A page that writes down its own hooks
 * lets a test compare their number and order as one string. The row and the dialog need only the
 * engine.
 */
#include "app_core/modules/main_lib_initializer.h"
#include "debug/ai_logger/ai_logger.h"
#include "debug/dialog/editor_ui_dialog.h"
#include "debug/floating/debug_floating_page_template.h"
#include "debug/floating/dez_home_button_view_debug.h"
#include "debug/pages/module_report.h"
#include "device/backend/crash_reporter.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/utilities/color_utilities.h"
#include "kit/plain.h"
#include "platform/consent/consent_manager.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;

class CountingPage final : public DebugFloatingPage
{
public:
    using DebugFloatingPage::DebugFloatingPage;

    // Each hook adds its word and a space, so an expected text ends with a space too.
    std::string calls;

protected:
    void Setup() override { calls += "setup "; }
    void UpdateView() override { calls += "update "; }
    void OnShow() override { calls += "show "; }
    void OnHide() override { calls += "hide "; }
};

class DebugToolsTest : public GameTest
{
protected:
    void LaunchOn(bool testDevice)
    {
        DataFolder::Write("device.json", testDevice ? R"({"test_device": true})" : "{}");
        LaunchGame();
        Tap("AcceptTerms");
        // Green is a point to start from, not proof that everything is ready: on a player's device
        // the AI logger still reads Initializing after it.
        RunUntil([] { return ModuleReport::GetMainLibStatusColor() == Color::Green(); });
    }

    Ref<CountingPage> BuildFloatingPage()
    {
        return Instantiate([this] {
            // The parts stay in the fixture so that a test can reach the frame and the content
            // later. The page component is added last, once the panel has its button.
            parts = BuildFloatingPageParts("Sample", {-400, 0});
            Kit::Plain::Button(parts.panel, "Cheat", "Cheat");
            return parts.root.Add<CountingPage>(parts.wiring);
        });
    }

    FloatingPageParts parts;
};

TEST(ModuleReportTest, CountsModulesOnceAnyHasStarted)
{
    using enum ModuleStatus;
    // Neither a waiting nor a disabled module counts as started, so there are no numbers yet.
    EXPECT_EQ(ModuleReport::Summarize(std::vector{WaitingInitialization, Disabled}),
              ToYellow("Modules haven't been Initialized yet"));
    // Errors come before ready modules. The space belongs to the second part, which is why a
    // report of ready modules alone also begins with one.
    EXPECT_EQ(ModuleReport::Summarize(std::vector{Ready, Error, Error}), ToRed("Error 2") + ToGreen(" Ready 1"));
}

TEST_F(DebugToolsTest, EveryModuleGetsReadyOnATestDevice)
{
    LaunchOn(true);
    RunSeconds(10);
    EXPECT_EQ(ModuleReport::GetMainLibStatus(), ToGreen(" Ready 18"));
    // The summary gives only a total; this loop names the module that falls short.
    for (const auto& [name, module] : MainLibInitializer::Instance()->AllModules())
        EXPECT_EQ(EnumName(module->GetStatus()), "Ready") << name;
}

TEST_F(DebugToolsTest, TheMainPageTiesTheServicesToTheConsentAndClearsThePreferences)
{
    LaunchOn(true);
    PressKey(Key::D);
    Tap("Initialize MainLib");
    // Collection is first switched off, so that finding it on afterwards can only come from the
    // renewed consent.
    ConsentManager::Instance().Ads().WithdrawConsent();
    EXPECT_FALSE(Device::CrashReporter::Get().IsCollectionEnabled());
    ConsentManager::Instance().Ads().GiveConsent();
    EXPECT_TRUE(Device::CrashReporter::Get().IsCollectionEnabled());

    Prefs::SetInt("kept", 1);
    Tap("Clear Player Prefs");
    EXPECT_FALSE(Prefs::HasKey("kept"));
}

TEST_F(DebugToolsTest, APlayersDeviceHasNoFloatingPageAndNoAiLog)
{
    LaunchOn(false);
    const auto page = BuildFloatingPage();
    EXPECT_EQ(page->calls, "");
    RunFrames();
    // The reference turns false once its object is gone: the page has removed itself within a
    // frame, without running a hook before that.
    EXPECT_FALSE(page);

    AiLogger::Log("dealt");
    EXPECT_EQ(AiLogger::Instance()->Status(), ModuleStatus::Initializing);
    EXPECT_EQ(AiLogger::Instance()->CurrentTrick(), "");
}

TEST_F(DebugToolsTest, AFloatingPageOpensOnItsButtonsSideWhileTheGameIsPaused)
{
    LaunchOn(true);
    const auto page = BuildFloatingPage();
    // With the time scale at 0, opening and closing must not depend on game time.
    Time::SetScale(0);
    Tap("Sample");
    Tap("Cheat");
    // The button starts at x -400, on the left, so the frame hangs from its top left corner. After
    // the drag to the right it hangs from the top right.
    EXPECT_EQ(parts.frame.Transform().Pivot(), Ui::Anchor::TopLeft);
    Tap("Sample");
    Gone("Cheat");
    EXPECT_EQ(page->calls, "setup update show hide ");

    // Drags the object two levels above the content's owner. Letting go must not count as a click,
    // so the page stays closed.
    Drag(parts.wiring.content->Owner()->Parent()->Parent()->Get<Ui::RectTransform>()->ScreenRect().Center(),
         {450, 600});
    EXPECT_FALSE(page->IsOpen());
    // Three calls with no frame between them open, close and open again, so the page has to end up
    // open.
    for (int click = 0; click < 3; ++click)
        page->OpenClose();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Cheat"));
    EXPECT_EQ(parts.frame.Transform().Pivot(), Ui::Anchor::TopRight);
}

TEST_F(DebugToolsTest, TheAiLogKeepsSeatsTricksAndRounds)
{
    LaunchOn(true);
    AiLogger& logger = *AiLogger::Instance();
    AiLogger::Log("bid", AiLogType::BidStrategy, 1);
    AiLogger::Log("dealt", AiLogType::General, 3);
    logger.TrickHasFinished();
    // The line comes out under Left, the seat of "bid"; the General line logged in between with
    // seat 3 does not change that.
    AiLogger::Log("lead", AiLogType::PlayStrategy, AiLogger::SameSeat, "spades");
    logger.TrickHasFinished();
    // Seat 7 has no name to show, so the line begins with the bare separator.
    AiLogger::Log("lost", AiLogType::AnalysisBad, 7);
    EXPECT_EQ(logger.CurrentTrick(), " | " + ToRed("lost") + "\n");

    logger.RoundHasStarted();
    // The latest trick comes first. "lost" is missing, as its trick had not finished when the new
    // round began.
    EXPECT_EQ(logger.LastRoundLogs(), "<b>Left</b> | " + ToYellow("[spades] lead") + "\n\n \n<b>Left</b> | " +
                                          ToBlue("bid") + "\n" + ToGray("dealt") + "\n\n \n");
    EXPECT_EQ(logger.CurrentRoundLogs(), "\n \n");

    PressKey(Key::D);
    Tap("DebugTabs");
    Tap("Ai Logger");
    Until("Round 1");
    Tap("See Previous Round");
    Until("Round 0");
}

using HomeButtonRowTest = EngineTest;

TEST_F(HomeButtonRowTest, DimsAButtonThatIsHidden)
{
    const auto row = Instantiate(BuildHomeButtonViewDebug, Ui::Node::Canvas("List").Column());
    row->SetIcon(Sprite::Load("icons/trophy"));
    row->SetPriority(40);
    row->SetButtonEnabled(false);
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("40"));
    // The hidden state shows as an alpha below 1, while the row itself stays visible.
    EXPECT_LT(row->Owner()->GetInChildren<Ui::Image>()->Tint().a, 1);
}

using EditorUiDialogTest = EngineTest;

TEST_F(EditorUiDialogTest, ShowsItsTextsAndEveryButtonClosesIt)
{
    int saves = 0;
    for (const char* button : {"CANCEL", "SAVE"})
    {
        // Only the first button has an action. "Cancel" has none and must still close the dialog,
        // so two rounds give one save.
        EditorUiDialog::Alert("Changes", "Keep them?", {"Save", "Cancel"}, {[&] { ++saves; }});
        Until("Changes");
        Until("Keep them?");
        Tap(button);
        Gone("Changes");
    }
    EXPECT_EQ(saves, 1);
}

}
}
