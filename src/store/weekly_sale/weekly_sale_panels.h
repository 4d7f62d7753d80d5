#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_dev_menu.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "engine/ui/node.h"
#include "kit/text.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// A sale's popup that never shows itself: the player joins, and the sale's main panel opens.
class WeeklySaleViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit WeeklySaleViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void SetUp() override;
    void OnShow() override { SetUp(); }
};

/// A sale's main panel, whose content is built each time it opens and released once it has closed.
class WeeklySaleViewMain final : public ChallengeMainPanel
{
public:
    WeeklySaleViewMain(Parts parts, std::function<void()> build, std::function<void()> release)
        : ChallengeMainPanel(std::move(parts)), _build(std::move(build)), _release(std::move(release))
    {
    }

    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;

private:
    std::function<void()> _build;
    std::function<void()> _release;
};

/// A sale's popup once its time is up: its buttons go.
class WeeklySaleViewEnded final : public ChallengeEndedPanel
{
public:
    explicit WeeklySaleViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}

    void OnShow(Callback extraAction) override;
};

/// On test devices: one menu for all the weekly sales, which starts any of them afresh.
class WeeklySaleDevMenu : public ChallengeDevMenu
{
public:
    struct Reset
    {
        /// The menu is built before the sales.
        std::function<Ref<BaseChallengeController>()> sale;
        Ref<Ui::Button> button;
    };

    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        std::vector<Reset> resets;
    };

    explicit WeeklySaleDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;

private:
    Wiring _ui;
};

Ref<ChallengeActivatorPanel> BuildSaleJoiningStep(Ui::Node parent, std::string name);
Ref<ChallengeEndedPanel> BuildSaleEndedPanel(Ui::Node parent, std::string name, const std::string& icon);

}
