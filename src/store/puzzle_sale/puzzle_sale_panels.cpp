/*
 * Lets a tester move the sale to another week's picture from the developer menu. A tap on minus or
 * plus starts UpdateWeekIndex, which stores the new week, has its picture loaded, refreshes the
 * pieces and waits for the sprite. Both buttons are off during that time, so steps do not overlap.
 */
#include "store/puzzle_sale/puzzle_sale_panels.h"

#include "challenges/core/challenge_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_creator.h"
#include "store/puzzle_sale/puzzle_sale_week_loader.h"

namespace Tumbletile
{

// Week 1 with -1 gives 0 and so the last week; the last week with 1 gives the first.
int PuzzleSaleDevMenu::SteppedWeek(int week, int change)
{
    const int stepped = week + change;
    if (stepped < 1)
        return PuzzleSaleWeekLoader::Weeks;
    return stepped > PuzzleSaleWeekLoader::Weeks ? 1 : stepped;
}

void PuzzleSaleDevMenu::OnCreate()
{
    WeeklySaleDevMenu::OnCreate();
    _ui.minus->OnClick.Add(this, [this] { StartRoutine(UpdateWeekIndex(-1)); });
    _ui.plus->OnClick.Add(this, [this] { StartRoutine(UpdateWeekIndex(1)); });
}

void PuzzleSaleDevMenu::OpenDevMenu()
{
    WeeklySaleDevMenu::OpenDevMenu();
    // Read from the record at each opening, since otherwise only a step changes this text.
    _ui.index->SetText(ToText(PuzzleSaleDataManager::Get()->GetWeekIndex()));
}

Task<> PuzzleSaleDevMenu::UpdateWeekIndex(int change)
{
    EnableDisable(false);
    UpdateDataAndUI(SteppedWeek(PuzzleSaleDataManager::Get()->GetWeekIndex(), change));
    co_await PuzzleSaleWeekLoader::Instance()->GetWeeklySprite();
    EnableDisable(true);
}

void PuzzleSaleDevMenu::UpdateDataAndUI(int week) const
{
    PuzzleSaleDataManager::Get()->SetWeekIndex(week);
    // The loader is given the new week before the pieces refresh their faces, which show its
    // picture.
    PuzzleSaleWeekLoader::Instance()->LoadSpriteForWeek(week);
    _ui.index->SetText(ToText(week));
    _ui.creator->UpdatePiecesFace();
}

void PuzzleSaleDevMenu::EnableDisable(bool enable) const
{
    _ui.minus->SetInteractable(enable);
    _ui.plus->SetInteractable(enable);
}

}
