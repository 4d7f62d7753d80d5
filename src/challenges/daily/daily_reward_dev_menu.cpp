/*
 * Builds the daily reward's test menu and wires its one button to the controller's reset.
 */
#include "challenges/daily/daily_reward_dev_menu.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/daily/daily_reward_controller.h"
#include "kit/kit.h"
#include "kit/plain.h"

namespace Tumbletile
{

void DailyRewardDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    // The menu can be tapped before SetController has given it a controller; the tap then resets
    // nothing and just closes the menu.
    _resetButton->OnClick.Add(this, [this] {
        if (_controller)
            _controller->DevelopmentReset();
        CloseDevMenu();
    });
}

Ref<DailyRewardDevMenu> BuildDailyRewardDevMenu(Ui::Node home)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(home, "DailyDevMenu", "Daily reward", {"Daily", 3});
    return menu.root.Add<DailyRewardDevMenu>({
        .menu = menu.wiring,
        .resetButton = Plain::Button(menu.body, "ResetDaily", "Reset the streak and today", Tone::Danger),
    });
}

}
