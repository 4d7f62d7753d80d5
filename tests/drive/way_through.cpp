#include "drive/way_through.h"

#include "drive/driver.h"
#include "engine/ui/inspect.h"

#include <algorithm>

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
    "ModalDecline",
    "MessageConfirm",
    "PromptClose",
    "Ok",
    "SettingsExit",
    "SupportBack",
    "CloseAdInspector",
    "DebugClose",
    "AllowNotifications",
    "DeclineUpdate",
    "CloseLeaderboard",
    "RatingLater",
    "CloseSupport",
    "CloseRating",
    "SheetCancel",
    "ShareCancel",
    // Ads.
    "CloseAd",
    // Tutorials.
    "TutorialHand",
    "TapAnywhere",
    // Rewards and challenges.
    "OpenChest",
    "ChestTap",
    "ClaimWeeklyReward",
    "ClaimDailyGift",
    "WeeklyContinue",
    "RiverInfoOk",
    "RiverStay",
    "RiverClaim",
    "RiverEndedContinue",
    "RiverRetryOk",
    "ClaimTournament",
    "TournamentContinue",
    "SaleContinue",
    "PuzzleSalePrizeCollect",
    // Onwards.
    "Resume",
    "Claim",
    "Continue",
    "Retry",
    "BoosterPlayButton",
    "PlayButton",
    // Anything else is closed.
    "Close",
    "PurchaseOk",
    "MiniStoreClose",
    "SettingsClose",
    "VipBack",
    "HomeTab",
    // Nothing else is within reach while a booster is being introduced.
    "Booster1Toggle",
    "Booster2Toggle",
};

/// On the way home these come first, and the buttons above that would open a level or take a gift are left out.
constexpr std::string_view LeavingButtons[] = {"QuitLevel", "Quit", "PauseButton"};
constexpr std::string_view LevelOpeningButtons[] = {"Resume", "Retry", "BoosterPlayButton", "PlayButton",
                                                    "ClaimDailyGift"};
// clang-format on

}

std::span<const std::string_view> ToNextLevel()
{
    return NextLevelButtons;
}

std::span<const std::string_view> ToHome()
{
    static const std::vector<std::string_view> buttons = [] {
        std::vector<std::string_view> all(std::begin(LeavingButtons), std::end(LeavingButtons));
        std::ranges::copy_if(NextLevelButtons, std::back_inserter(all),
                             [](std::string_view name) { return std::ranges::count(LevelOpeningButtons, name) == 0; });
        return all;
    }();
    return buttons;
}

bool TapFirstOf(Driver& driver, std::span<const std::string_view> buttons)
{
    const std::vector<Ui::VisibleItem> visible = Ui::ListVisible();
    for (const std::string_view name : buttons)
    {
        for (const Ui::VisibleItem& item : visible)
        {
            if (item.name != name || item.locked)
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
