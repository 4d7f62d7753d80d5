/*
 * Opens the platform's notice, question and input dialogs from buttons and shows which button was
 * answered last. A second test opens five notices in a chain, each from the callback of the one
 * before. It adds up a weight and a count for every answer, and the status row judges the test
 * from these two numbers.
 */
#include "debug/pages/native_popups_debug_page.h"

#include "foundation/utilities/ui_utilities.h"
#include "platform/native_popups/native_popups.h"

namespace Tumbletile
{
namespace
{

/// What the button of each notice adds to the sum.
constexpr int NoticeWeights[] = {1, 10, 100, 1000, 10000};
constexpr int NoticeCount = std::size(NoticeWeights);
// The sum of all weights, 1 + 10 + 100 + 1000 + 10000. Each decimal digit counts the answers to
// one notice, so the sum is 111 after the third, and a notice answered twice would leave a 2 in
// its place.
constexpr int ExpectedSum = 11111;

void TestInput()
{
    const auto showBack = [](const std::string& text) { NativePopups::Notify("You entered: " + text); };
    // The entered text comes back in a second notice, and Cancel has an empty callback. Neither
    // changes the last response on the page.
    NativePopups::Input("Input Title", "Input Message Input Message Input Message", "Input hint", "OK", showBack,
                        "Cancel", {});
}

}

void NativePopupsDebugPage::OnStart()
{
    ClearPage();
    AddText("Last Response", [this] { return _response; });
    AddText("Test 5 Popups", [this] { return TestStatus(); });
    AddButton("Notify", [this] { Notify(); }, "Notify");
    AddButton("Question", [this] { Question(); }, "Question");
    AddButton("Test 5 Notices", [this] { TestNotices(); }, "TestNotices");
    AddButton("Test Input", TestInput, "TestInput");
}

DebugMenuPage::Action NativePopupsDebugPage::Responds(std::string response)
{
    // The text is moved into the callback, which runs after this method has returned and its
    // parameter is gone.
    return [self = Ref(this), response = std::move(response)] { self->_response = response; };
}

void NativePopupsDebugPage::Notify()
{
    NativePopups::Notify("Notify Title", "Notify Message Notify Message Notify Message Notify Message", "OK",
                         Responds("Notify OK"));
}

void NativePopupsDebugPage::Question()
{
    NativePopups::Question("Question Title", "Question Message Question Message Question Message Question Message",
                           "YES", Responds("Question YES"), "NO", Responds("Question NO"));
}

void NativePopupsDebugPage::TestNotices()
{
    // Going from -1 to 0 is what turns the status from "Not Started" into a running count. Both
    // numbers are reset so that the test can be repeated.
    _noticesResponseSum = 0;
    _noticesResponseCount = 0;
    ShowNotice(1);
}

void NativePopupsDebugPage::ShowNotice(int number)
{
    const auto onButton = [self = Ref(this), number] {
        self->_response = Format("Notify {0} OK", number);
        self->_noticesResponseSum += NoticeWeights[number - 1];
        ++self->_noticesResponseCount;
        // The fifth notice ends the chain. The bound also keeps the weight index, number - 1,
        // within 0 to 4.
        if (number < NoticeCount)
            self->ShowNotice(number + 1);
    };
    NativePopups::Notify(Format("Notify {0} Title", number), Format("Notify {0} Message", number), "OK", onButton);
}

std::string NativePopupsDebugPage::TestStatus() const
{
    using namespace ColorUtilities;
    using UiUtilities::Bold;
    using UiUtilities::ToColoredString;

    if (_noticesResponseSum < 0)
        return "Not Started";
    const std::string sum = "\nSum " + ToColoredString(_noticesResponseSum);
    // While answers are outstanding this shows progress and gives no verdict: after two answers it
    // reads 2 / 5 with the sum 11.
    if (_noticesResponseCount < NoticeCount)
        return ToGray("Responses " + ToColoredString(_noticesResponseCount) + " / 5" + sum);
    // More than five answers also get here, and the count then makes the test fail. The sum is
    // shown with a failure to tell which notice went astray.
    const bool hasPassed = _noticesResponseCount == NoticeCount && _noticesResponseSum == ExpectedSum;
    return hasPassed ? Bold(ToGreen("SUCCESS")) : ToGray(Bold(ToRed("FAILURE")) + sum);
}

}
