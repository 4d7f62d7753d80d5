/*
 * Fits the weekly sales into the shared challenge panels. Joining skips its popup and opens the
 * main panel, whose content is built before it shows and released through its closing callback,
 * while the ended popup also switches off the buttons on screen. The builder functions create the
 * nodes and hand them to the panels as parts.
 */
#include "store/weekly_sale/weekly_sale_panels.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/challenge_data_manager.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/core/challenge_templates.h"
#include "engine/ui/button.h"

namespace Tumbletile
{

void WeeklySaleViewActivator::SetUp()
{
    _challengeController->GetDataManager()->SetFirstTimeShowing(false);
    _challengeController->EnableButtonsOnScreen(false);
    _challengeController->GetMainPanel()->OnShow({});
}

void WeeklySaleViewMain::OnShow(Callback)
{
    _build();
    ChallengeMainPanel::OnShow({});
}

void WeeklySaleViewMain::OnClose(bool instant, Callback)
{
    // The release goes in as the closing callback instead of being called here, so the content is
    // still there when closing starts.
    ChallengeMainPanel::OnClose(instant, _release);
}

void WeeklySaleViewEnded::OnShow(Callback)
{
    ChallengeEndedPanel::OnShow({});
    _challengeController->DisableButtonsOnScreen();
}

void WeeklySaleDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    for (const Reset& reset : _ui.resets)
    {
        // The lookup is copied and runs only on a click, so it can find a sale created after the
        // menu.
        reset.button->OnClick.Add(this, [this, find = reset.sale] {
            const auto sale = find();
            sale->CloseAllPanels(false);
            sale->DevelopmentReset();
            CloseDevMenu();
        });
    }
}

Ref<ChallengeActivatorPanel> BuildSaleJoiningStep(Ui::Node parent, std::string name)
{
    const auto step = parent.Child(std::move(name)).Hidden();
    return step.Add<WeeklySaleViewActivator>(ChallengePanel::Parts{.panel = {.container = step}});
}

Ref<ChallengeEndedPanel> BuildSaleEndedPanel(Ui::Node parent, std::string name, const std::string& icon)
{
    auto dialog = ChallengeDialog(parent, std::move(name), Localized("sale_ended_title", "The sale is over"));
    Kit::Icon(Kit::Well(dialog.body), icon, 280);
    Kit::Body(dialog.body, Localized("sale_ended_text", "Come back next week for new offers!"));
    // Set before the panel is added, because the panel takes its parts at construction.
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "SaleContinue");
    return dialog.root.Add<WeeklySaleViewEnded>(dialog.parts);
}

}
