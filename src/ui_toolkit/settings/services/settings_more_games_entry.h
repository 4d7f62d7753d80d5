#pragma once

#include "platform/cross_promotion/cross_promo_location_definer.h"
#include "ui_toolkit/settings/entries/settings_list_entries.h"

namespace Tumbletile
{

/// Opens the mini store, once the cross-promotion module has finished starting.
void LaunchMoreGames(const ICrossPromoLocationDefiner& location);

/// Shows the icon of one of the maker's other games, and opens the mini store.
class SettingsMoreGamesEntry final : public SettingsSpriteListEntry, public ICrossPromoLocationDefiner
{
public:
    SettingsMoreGamesEntry();

    std::string LocationName() const override { return "Settings"; }
    std::vector<Sprite> GetSprites() const override;

    /// A game picked at random.
    int LoadValue() override;

protected:
    void SaveValueAbstract(int value) override;

private:
    int _currIndex = 0;
};

}
