#include "drive/way_through.h"

#include "drive/driver.h"
#include "engine/ui/inspect.h"

namespace Tumbletile::WayThrough
{

namespace
{

constexpr double SecondsPerScreen = 0.4;

// A new screen adds the button that gets a player past it without paying.
// clang-format off
constexpr std::string_view NextLevelButtons[] = {
    // Terms and system dialogs.
    "AcceptTerms",
    "ConsentFormAccept",
    "AlertNegative",
    "AlertPositive",
    "StorageNoticeOk",
    // Tutorials.
    "TutorialHand",
    "TapAnywhere",
    // Onwards.
    "Resume",
    "Claim",
    "Continue",
    "Retry",
    "PlayButton",
    // Anything else is closed.
    "Close",
};
// clang-format on

}

std::span<const std::string_view> ToNextLevel()
{
    return NextLevelButtons;
}

bool TapFirstOf(Driver& driver, std::span<const std::string_view> buttons)
{
    const std::vector<Ui::VisibleItem> visible = Ui::ListVisible();
    for (const std::string_view name : buttons)
    {
        for (const Ui::VisibleItem& item : visible)
        {
            if (item.name != name || (item.isControl && !item.interactable))
                continue;
            if (const auto point = Ui::FindTapPoint(item))
            {
                driver.TapAt(*point);
                driver.RunSeconds(SecondsPerScreen);
                return true;
            }
        }
    }
    return false;
}

}
