/*
 * Declares a sprite row whose picture comes from an icon handler instead of from the entry's list.
 * It overrides the parts of the sprite list view that deal with a stored value.
 */
#pragma once

#include "platform/cross_promotion/cross_promo_location_definer.h"
#include "ui_toolkit/settings/views/settings_sprite_list_entry_view.h"

namespace Tumbletile
{

class AFeaturedIconHandler;

/// The more-games row, which features the next game at each opening. A tap saves nothing.
class SettingsMoreGamesEntryView final : public SettingsSpriteListEntryView, public ICrossPromoLocationDefiner
{
public:
    SettingsMoreGamesEntryView(SettingsRowParts row, Ref<Ui::Image> img,
                               Ref<AFeaturedIconHandler> settingsFeaturedIconHandler)
        : SettingsSpriteListEntryView(std::move(row), std::move(img)),
          _settingsFeaturedIconHandler(std::move(settingsFeaturedIconHandler))
    {
    }

    std::string LocationName() const override { return "Settings"; }
    void OnBeforeShow() override;

protected:
    // Left empty so that a refresh of the row does not replace the icon the handler has chosen.
    void RefreshValue() override {}
    void OnSpriteClicked() override;
    // No index of a list is -1, so the row never claims one of the entry's sprites as its value.
    int GetCurrentValue() const override { return -1; }

private:
    Ref<AFeaturedIconHandler> _settingsFeaturedIconHandler;
};

Ref<SettingsEntryView> BuildMoreGamesRow(Ui::Node parent);

}
