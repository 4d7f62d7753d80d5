/*
 * Builds the gem challenge's test menu and ties its three buttons to the controller. The gem
 * buttons go through CollectGems like any other gain, so its conditions on the week and the clock
 * hold here too. The controller is looked up at each click, not kept from the time the menu was
 * created.
 */
#include "events/gem_challenge/gem_challenge_dev_menu.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "engine/ui/button.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "kit/kit.h"
#include "kit/plain.h"

namespace Tumbletile
{

void GemChallengeDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    _ui.oneGem->OnClick.Add(this, [] { GemChallengeController::Get()->CollectGems(1, true); });
    _ui.twentyGems->OnClick.Add(this, [] { GemChallengeController::Get()->CollectGems(20, true); });
    // The panels close before the week is reset, so none stays open over the cleared record.
    _ui.reset->OnClick.Add(this, [this] {
        GemChallengeController::Get()->CloseAllPanels(false);
        GemChallengeController::Get()->DevelopmentReset();
        CloseDevMenu();
    });
}

Ref<GemChallengeDevMenu> BuildGemDevMenu(Ui::Node parent, int row)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(parent, "GemDevMenu", "Gem challenge", {"Gems", row});
    const auto gems = Plain::Row(Plain::Section(menu.body, "Gems"));
    return menu.root.Add<GemChallengeDevMenu>({
        .menu = menu.wiring,
        .oneGem = Plain::Button(gems, "OneGem", "+1"),
        .twentyGems = Plain::Button(gems, "TwentyGems", "+20"),
        .reset = Plain::Button(menu.body, "ResetGems", "Reset the week", Tone::Danger),
    });
}

}
