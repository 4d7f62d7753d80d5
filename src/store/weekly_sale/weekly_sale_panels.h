#pragma once

#include "challenges/core/challenge_dev_menu.h"
#include "challenges/core/challenge_ended_panel.h"
#include "engine/ui/node.h"
#include "kit/text.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// A sale's popup once its time is up: its buttons go.
class WeeklySaleViewEnded final : public ChallengeEndedPanel
{
public:
    explicit WeeklySaleViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}

    void OnShow(Callback extraAction) override;
};

/// On test devices: starts a sale's week afresh.
class WeeklySaleDevMenu : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        /// The menu is built before its sale.
        std::function<Ref<BaseChallengeController>()> sale;
        Ref<Ui::Button> reset;
    };

    explicit WeeklySaleDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;

protected:
    Ref<BaseChallengeController> Sale() const { return _ui.sale(); }

private:
    Wiring _ui;
};

Ref<ChallengeEndedPanel> BuildSaleEndedPanel(Ui::Node parent, std::string name, const std::string& icon);

}
