/*
 * Supplies the more-games entry with icons from the cross-promotion module and opens the mini
 * store when the entry is saved. Loading picks an index and keeps it, and saving stores that one.
 */
#include "ui_toolkit/settings/services/settings_more_games_entry.h"

#include "engine/storage/prefs.h"
#include "platform/cross_promotion/cross_promo.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"
#include "runtime/random.h"
#include "ui_toolkit/helpers/log_failure.h"
#include "ui_toolkit/settings/services/settings_more_games_entry_view.h"

namespace Tumbletile
{

void LaunchMoreGames(const ICrossPromoLocationDefiner& location)
{
    if (const auto module = CrossPromo::Instance(); module && module->InitializationFinished())
        UiMiniStoreIconsPanel::Instance()->Open(location, true);
}

SettingsMoreGamesEntry::SettingsMoreGamesEntry()
{
    // Makes the window use this row in place of its usual template for sprite lists.
    customViewTemplate = BuildMoreGamesRow;
}

std::vector<Sprite> SettingsMoreGamesEntry::GetSprites() const
{
    std::vector<Sprite> icons;
    // Without the module the list is simply empty.
    if (const auto module = CrossPromo::Instance())
    {
        for (const GameEntry& game : module->Entries())
            icons.push_back(game.icon);
    }
    return icons;
}

int SettingsMoreGamesEntry::LoadValue()
{
    _currIndex = Random::Range(0, static_cast<int>(GetSprites().size()));
    return _currIndex;
}

// The value passed in is ignored; the index stored is the one picked by the last LoadValue, or 0
// before any load.
void SettingsMoreGamesEntry::SaveValueAbstract(int)
{
    Prefs::SetInt(PrefKey(), _currIndex);
    LogFailure([this] { LaunchMoreGames(*this); });
}

}
