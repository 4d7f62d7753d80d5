/*
 * Connects the debug buttons to the running bank and to the player's own goods, so a press changes
 * the same data that the game plays with.
 */
#include "metagame/lives_bank/lives_bank_dev_menu.h"

#include "engine/ui/button.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/lives_bank/lives_bank_life_entry.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

namespace
{

void DeleteAllLives()
{
    // The list is a copy, so the loop stays valid while each row takes itself out of the
    // controller's own list.
    for (const auto& entry : LivesBankController::Get()->GetActiveEntries())
        entry->DestroyMeWithAnimation();
}

void Give(const char* sender, int amount, bool ignoreBankLimit)
{
    LivesBankController::Get()->GiveOneLifeToBank({.sender = sender, .amount = amount}, ignoreBankLimit);
}

void KillUnlimited()
{
    InventoryManager& goods = DataManager::Get()->GetInventoryManager();
    goods.AddTimeSpanForUnlimited(ConstantsDEZ::LIVES_KEY, TimeSpan::FromMinutes(-60), true);
}

}

void LivesBankDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    _ui.deleteAllLives->OnClick.Add(DeleteAllLives);
    _ui.add1Life->OnClick.Add([] { Give("FREE DEBUG LIFE", 1, false); });
    _ui.add1LifeIgnoreMax->OnClick.Add([] { Give("FREE DEBUG LIFE", 1, true); });
    _ui.add0Life->OnClick.Add([] { Give("DEBUG 0 LIFE", 0, true); });
    // Uses the call that grants a claimed gift, with a negative amount. No row is involved, so the
    // gifts in the bank stay.
    _ui.lose1Life->OnClick.Add([] { DataManager::Get()->GetLifeFromLivesBank(-1); });
    _ui.lose5Life->OnClick.Add([] { DataManager::Get()->GetLifeFromLivesBank(-5); });
    _ui.killUnlimited->OnClick.Add(KillUnlimited);
}

}
