#pragma once

#include "store/weekly_sale/weekly_sale_panels.h"

namespace Tumbletile
{

class PuzzleSaleJigsawCreator;

/// On test devices: the weekly sales' menu, which also steps through the puzzle sale's pictures.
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
