#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Tries the platform's three dialogs, and a chain of notices that shows whether each callback runs once and in order.
class NativePopupsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Native Popups"; }

    void OnStart() override;

private:
    /// A callback that notes the response.
    Action Responds(std::string response);
    void Notify();
    void Question();
    void TestNotices();
    /// Its button shows the next one. The first has the number 1.
    void ShowNotice(int number);
    std::string TestStatus() const;

    std::string _response;
    /// Negative until the test has been started.
    int _noticesResponseSum = -1;
    int _noticesResponseCount = 0;
};

}
