#include "store/weekly_sale/weekly_sale_panels.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/challenge_templates.h"
#include "engine/ui/button.h"

namespace Tumbletile
{

void WeeklySaleViewEnded::OnShow(Callback)
{
    ChallengeEndedPanel::OnShow({});
    _challengeController->DisableButtonsOnScreen();
}

void WeeklySaleDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    _ui.reset->OnClick.Add(this, [this] {
        const auto sale = Sale();
        sale->CloseAllPanels(false);
        sale->DevelopmentReset();
        CloseDevMenu();
    });
}

Ref<ChallengeEndedPanel> BuildSaleEndedPanel(Ui::Node parent, std::string name, const std::string& icon)
{
    auto dialog = ChallengeDialog(parent, std::move(name), Localized("sale_ended_title", "The sale is over"));
    Kit::Icon(Kit::Well(dialog.body), icon, 280);
    Kit::Body(dialog.body, Localized("sale_ended_text", "Come back next week for new offers!"));
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "SaleContinue");
    return dialog.root.Add<WeeklySaleViewEnded>(dialog.parts);
}

}
