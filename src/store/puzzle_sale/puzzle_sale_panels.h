#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "store/weekly_sale/weekly_sale_panels.h"

namespace Tumbletile
{

class PuzzleSaleJigsawCreator;

/// The puzzle sale's popup never shows itself: the player joins, and the main panel opens.
class PuzzleSaleViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit PuzzleSaleViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void SetUp() override;
    void OnShow() override { SetUp(); }
};

/// The board, built each time it opens and released once it has closed.
class PuzzleSaleViewMain final : public ChallengeMainPanel
{
public:
    PuzzleSaleViewMain(Parts parts, Ref<PuzzleSaleJigsawCreator> creator)
        : ChallengeMainPanel(std::move(parts)), _creator(std::move(creator))
    {
    }

    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;

private:
    Ref<PuzzleSaleJigsawCreator> _creator;
};

/// On test devices: starts the sale afresh, and steps through the weeks' pictures.
class PuzzleSaleDevMenu final : public WeeklySaleDevMenu
{
public:
    struct Wiring
    {
        WeeklySaleDevMenu::Wiring sale;
        Ref<PuzzleSaleJigsawCreator> creator;
        Ref<Ui::Button> minus;
        Ref<Ui::Button> plus;
        Ref<Ui::Label> index;
    };

    explicit PuzzleSaleDevMenu(Wiring wiring) : WeeklySaleDevMenu(wiring.sale), _ui(std::move(wiring)) {}

    void OnCreate() override;

    /// Weeks run round from 52 to 1 and back.
    static int SteppedWeek(int week, int change);

protected:
    void OpenDevMenu() override;

private:
    Task<> UpdateWeekIndex(int change);
    void UpdateDataAndUI(int week) const;
    void EnableDisable(bool enable) const;

    Wiring _ui;
};

}
