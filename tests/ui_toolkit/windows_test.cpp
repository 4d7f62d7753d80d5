/*
 * Exercises the confirmation prompt, the controller that opens prompts on request, the native
 * dialog, the message popup, the modal window and the fading notification. Windows that are
 * showing share one static list of active windows, which decides who dims the screen and who gets
 * the back key. Answers come back through callbacks, mostly into the fixture's vector, so
 * comparing the whole vector checks value, order and number of calls together. Waits between steps
 * let transitions finish, because a prompt that is still closing can take part in the next check.
 */
#include "engine/input/key.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "ui_toolkit/messages/black_notification_system.h"
#include "ui_toolkit/messages/generic_message_popup.h"
#include "ui_toolkit/messages/generic_modal_window.h"
#include "ui_toolkit/messages/generic_modals.h"
#include "ui_toolkit/modals/modals_controller.h"
#include "ui_toolkit/modals/native_modals_wrapper.h"

namespace Tumbletile
{

namespace
{

using enum ConfirmationOption;

class WindowsTest : public EngineTest
{
protected:
    // Switches off destruction on close, so a test can ask the same prompt again or read its state
    // after it has hidden.
    Ref<ZqConfirmationPrompt> KeptPrompt()
    {
        const auto prompt = Instantiate(BuildConfirmationPrompt, canvas);
        prompt->Settings().destroyOnClose = false;
        return prompt;
    }

    Ui::Node canvas = Ui::Node::Canvas("Canvas");
    std::vector<bool> answers;
    std::function<void(bool)> record = [this](bool answer) { answers.push_back(answer); };
    // The last two texts are the labels of the confirming and the refusing button, which the tests
    // tap by name.
    QuestionFields question = {"Sure?", "This cannot be undone.", "Do it", "Keep"};
};

TEST_F(WindowsTest, OnlyThePositiveButtonAnswersYesAndEachQuestionIsAnsweredOnce)
{
    const auto prompt = KeptPrompt();
    // The order matters: the expected answers below line up with these five ways, and the first
    // alone gives true. The tap at (10, 10) lands near the corner of the screen, away from the
    // buttons.
    const std::function<void()> ways[] = {
        [&] { Tap("Do it"); },    [&] { Tap("Keep"); },           [&] { Tap("PromptClose"); },
        [&] { TapAt({10, 10}); }, [&] { PressKey(Key::Escape); },
    };
    for (const auto& close : ways)
    {
        prompt->Question(question, record);
        RunSeconds(0.3);
        close();
        // Clicks the blocker once more while the prompt is already closing. If that counted as an
        // answer, the vector would hold more than five entries.
        prompt->OnBlockerClicked();
        Gone("Sure?");
    }
    EXPECT_EQ(answers, (std::vector{true, false, false, false, false}));
}

TEST_F(WindowsTest, AReusedPromptKeepsNothingOfTheLastQuestion)
{
    const auto prompt = KeptPrompt();
    const Sprite coin = Sprite::Load("icons/coin");
    const auto showsCoin = [&] {
        return std::ranges::any_of(canvas->GetAllInChildren<Ui::Image>(),
                                   [&](const auto& image) { return image->GetSprite() == coin; });
    };
    // One label is given for two options, so "Later" replaces the text of one button while the
    // other still reads "Accept".
    prompt->Prompt("Buy", "More coins for you?", coin, {Decline, Accept}, {}, None, {"Later"});
    Until("Accept");
    EXPECT_TRUE(showsCoin());
    Tap("Later");
    // The alert passes neither picture nor options, so a coin or an "Accept" button seen after it
    // would be left over from the previous prompt.
    prompt->Alert({"Done", "All done."}, {});
    Until("btn OK");
    EXPECT_FALSE(showsCoin());
    EXPECT_FALSE(Shows("Accept"));
}

TEST_F(WindowsTest, OnlyTheTopWindowDimsAndTakesTheBackKey)
{
    const auto lower = KeptPrompt();
    const auto upper = KeptPrompt();
    // Reaches the dimming layer by its position, the first child of the first child, so changing
    // the order of the prompt's layout breaks this lookup.
    const auto dim = lower->Owner()->Child(0)->Child(0)->Get<Ui::CanvasGroup>();
    lower->Question(question, record);
    // The upper question gets an empty callback, so an entry in the answers could come only from
    // the lower one. That they stay empty shows that Escape did not reach the covered window.
    upper->Question(question, {});
    RunSeconds(0.3);
    EXPECT_EQ(dim->Alpha(), 0);
    PressKey(Key::Escape);
    RunSeconds(0.3);
    EXPECT_EQ(dim->Alpha(), 1);
    EXPECT_EQ(upper->Visibility(), VisibilityState::Hidden);
    EXPECT_TRUE(answers.empty());

    lower->OnHiddenEvent.Add([this] { record(true); });
    // Destroying a window that is still showing must take it off the active list too. One recorded
    // answer is allowed: the hidden handler and the question's callback both recording would make
    // two.
    lower->Owner()->Destroy();
    RunFrames();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(AbstractShowable::ActiveWindows().empty());
}

TEST_F(WindowsTest, AWindowAnnouncesEachStepOfItsShowingAndHiding)
{
    const auto prompt = KeptPrompt();
    std::vector<std::string> steps;
    // The returned handler keeps its own copy of the text, because the parameter is gone once this
    // lambda returns; the list is shared by reference.
    const auto note = [&](std::string step) { return [&steps, step] { steps.push_back(step); }; };
    prompt->OnBeforeShowEvent.Add(note("before show"));
    prompt->OnShownEvent.Add(note("shown"));
    prompt->OnBeforeHideEvent.Add(note("before hide"));
    prompt->OnHiddenEvent.Add(note("hidden"));
    AbstractShowable::OnActiveWindowsChanged().Add(
        prompt, [&] { steps.push_back(std::to_string(AbstractShowable::ActiveWindows().size()) + " active"); });

    prompt->Question(question, record);
    RunSeconds(0.3);
    Tap("Keep");
    RunSeconds(0.3);
    // The active list changes between the steps: the window joins it after "before show" and
    // leaves it ahead of "before hide". A handler of "before hide" therefore finds the window
    // already off the list.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"before show", "1 active", "shown", "0 active", "before hide", "hidden"}));
}

TEST_F(WindowsTest, AShownWindowShownAgainOnlyComesToTheFront)
{
    const auto lower = KeptPrompt();
    const auto upper = KeptPrompt();
    int shown = 0;
    lower->OnBeforeShowEvent.Add([&] { ++shown; });
    lower->Question(question, record);
    upper->Question(question, record);
    RunSeconds(0.3);

    lower->Show();
    RunSeconds(0.3);
    // Being in front means being the last child of the canvas. The count of one shows that the
    // second call did not run the opening steps again.
    EXPECT_EQ(canvas->Child(canvas->ChildCount() - 1), lower->Owner());
    EXPECT_EQ(shown, 1);
}

TEST_F(WindowsTest, TheControllerMakesAPromptForEachRequest)
{
    std::vector<ConfirmationOption> chosen;
    const auto ask = [&] {
        ModalsController::RequestConfirmationPromptHandler(
            "Title", "Text", {}, {Continue}, [&](ConfirmationOption option) { chosen.push_back(option); });
    };
    // No controller exists yet, so this request is answered with Cancel instead of staying open.
    ask();
    canvas.Add<ModalsController>({.confirmationPromptTemplate = BuildConfirmationPrompt, .modalsParent = canvas});
    ask();
    Tap("btn Continue");
    RunSeconds(0.3);
    EXPECT_EQ(chosen, (std::vector{Cancel, Continue}));
    // The controller's prompt is gone from the canvas after its answer, unlike the kept prompts of
    // the fixture.
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(WindowsTest, EveryEnabledControllerOpensAPromptOfItsOwn)
{
    const auto first =
        canvas.Add<ModalsController>({.confirmationPromptTemplate = BuildConfirmationPrompt, .modalsParent = canvas});
    // A second controller gives its object up at the end of the frame, and listens until then.
    const Ui::Node other = Ui::Node::Canvas("Other");
    other.Add<ModalsController>({.confirmationPromptTemplate = BuildConfirmationPrompt, .modalsParent = other});
    // Both controllers are listening in this frame, so the one request opens a prompt under each
    // parent.
    ModalsController::RequestConfirmationPromptHandler("Title", "Text", {}, {OK}, {}, OK);
    EXPECT_EQ(canvas->ChildCount(), 1);
    EXPECT_EQ(other->ChildCount(), 1);

    RunSeconds(0.3);
    Tap("btn OK");
    RunSeconds(0.3);
    std::vector<ConfirmationOption> chosen;
    const auto ask = [&] {
        ModalsController::RequestConfirmationPromptHandler(
            "Title", "Text", {}, {Yes, No}, [&](ConfirmationOption option) { chosen.push_back(option); }, No);
    };
    ask();
    EXPECT_EQ(canvas->ChildCount(), 1);
    Tap("btn No");
    RunSeconds(0.3);
    // With the remaining controller disabled nobody takes the request. The answer is then Cancel,
    // even though No is passed as the last argument.
    first->SetEnabled(false);
    ask();
    EXPECT_EQ(chosen, (std::vector{No, Cancel}));
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(WindowsTest, TheNativeDialogAnswersToo)
{
    // The wrapper is a temporary that ends with this statement, while the answer comes after the
    // later tap, so the dialog must not depend on the wrapper living on.
    NativeModalsWrapper().Question(question, record);
    Tap("Do it");
    RunSeconds(0.3);
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(WindowsTest, AMessageRunsItsActionOnceItHasClosed)
{
    const auto popup = Instantiate(BuildGenericMessagePopup, canvas);
    popup->EnablePanel(GenericModals::NoUndosLeft());
    Until("Warning!");
    // Replaces the first message while it is still open. The action records whether the popup's
    // own text is visible at the moment it runs, so the single false at the end means that it ran
    // once and after the popup had gone.
    popup->EnablePanel(GenericModals::ShowRewardedInfo([&] { record(Shows("Watch a video")); }, "absent",
                                                       "Watch a video", Sprite::Load("icons/video")));
    Until("Watch a video");
    EXPECT_FALSE(Shows("Warning!"));
    RunSeconds(0.3);
    Tap("MessageConfirm");
    RunSeconds(0.3);
    EXPECT_EQ(answers, std::vector{false});
}

TEST_F(WindowsTest, TheModalWindowShowsOnlyTheButtonsThatTheRecordGives)
{
    const auto window = Instantiate(BuildGenericModalWindow, canvas);
    // The second alternative has a text but no action, and the decline button has no text; neither
    // may show. The confirm button shows with a text alone.
    window->ShowModal({.title = "Hello",
                       .confirmText = "Fine",
                       .alternateText2 = "No action",
                       .topRightButtonText = "Help",
                       .topRightButtonAction = [&] { record(true); }});
    // The top button runs its action and leaves the window open, which is why "Fine" can still be
    // tapped afterwards.
    Tap("Help");
    EXPECT_FALSE(Shows("ModalDecline") || Shows("No action"));
    Tap("Fine");
    Gone("Hello");
    EXPECT_EQ(answers.size(), 1u);

    // Without a title the header goes; a picture alone keeps the content; the second alternative leaves it open.
    const Sprite picture = Sprite::Load("tile");
    // The same window is used again, so texts and buttons of the first record must not carry over.
    window->ShowModal(
        {.title = "", .sprite = picture, .alternateText2 = "Later", .alternateAction2 = [&] { record(false); }});
    RunFrames();
    for (const auto& button : window->Owner()->GetAllInChildren<Ui::Button>(Inactive::Include))
    {
        if (button->Owner()->Name() == "ModalTopRight")
            EXPECT_FALSE(button->Owner()->Parent()->ActiveSelf()) << "no title and no top button: no header";
    }
    // Hidden images are included so that a picture that is present but switched off fails the
    // visibility check below, not the lookup.
    const auto images = window->Owner()->GetAllInChildren<Ui::Image>(Inactive::Include);
    const auto shown = std::ranges::find_if(images, [&](const auto& image) { return image->GetSprite() == picture; });
    ASSERT_NE(shown, images.end());
    EXPECT_TRUE((*shown)->Owner()->ActiveInHierarchy()) << "the picture shows";
    Tap("Later");
    EXPECT_TRUE(Shows("Later")) << "the second alternative does not close the window";
}

TEST_F(WindowsTest, ANotificationDropsOthersWhileItShows)
{
    const auto notifications = Instantiate(BuildBlackNotificationSystem, canvas);
    notifications->ShowAdFailedToLoadText();
    RunSeconds(1);
    // Arrives one second into the first notification and is dropped, not queued: half a second
    // later neither text shows. Once the line is free, the next request is accepted.
    notifications->ShowNotificationWithText("", "Second", 1);
    EXPECT_TRUE(Shows("Could not load ad"));
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("Could not load ad") || Shows("Second"));
    notifications->ShowDummyTestText();
    Until("Video Unavailable. Check Internet Connection");
}

TEST_F(WindowsTest, ANotificationsLineIsOffWhileItIsFadedOut)
{
    // A line left on would be measured by every layout, and the first measure of a text loads the fonts.
    const auto notifications = Instantiate(BuildBlackNotificationSystem, canvas);
    const auto lines = canvas->GetAllInChildren<Ui::Label>(Inactive::Include);
    ASSERT_EQ(lines.size(), 1U);
    const auto isOn = [&] { return lines.front()->Owner()->ActiveInHierarchy(); };
    RunFrames();
    // Some frames have run with nothing requested, so the line must be off from the start and not
    // just after a first fade.
    EXPECT_FALSE(isOn());
    notifications->ShowAdFailedToLoadText();
    RunSeconds(0.5);
    EXPECT_TRUE(isOn());
    EXPECT_TRUE(Shows("Could not load ad"));
    // Two seconds after the request the fade is over and the line is off again. The request that
    // follows must switch it back on.
    RunSeconds(1.5);
    EXPECT_FALSE(isOn());
    notifications->ShowDummyTestText();
    Until("Video Unavailable. Check Internet Connection");
}

}

}
