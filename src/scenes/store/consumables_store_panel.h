#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/ui/node.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class LocalizedRichText;
struct PowerUpPriceSettings;

/// Sells a pack of one power-up or booster for coins.
class ConsumablesStorePanel final : public PanelWithBackground
{
public:
    static constexpr float AnimationDuration = 0.15f;
    static constexpr const char* PriceTextFormat = "<sprite=0> {0}";

    struct Wiring
    {
        PanelSetup panel;
        Ref<LocalizedRichText> storeTitle;
        Ref<LocalizedRichText> storeDescription;
        Ref<Ui::Image> itemImage;
        Ref<Ui::Label> itemAmount;
        Ref<Ui::Label> itemPrice;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> buyButton;
        Ref<Ui::Button> noThanksButton;
    };

    explicit ConsumablesStorePanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// `onClose` runs when the panel has closed, or at once for an item that is not for sale.
    void Show(const std::string& consumableKey, Callback onClose);
    void Hide();

    void OnCreate() override;

private:
    void SetupStore(const PowerUpPriceSettings& entry);
    void OnBuyItem(const PowerUpPriceSettings& entry);

    Wiring _ui;
    AdVisibilityBan _mrecVisibilityBan{"Consumables Store"};
    Callback _onClose;
};

Ref<ConsumablesStorePanel> BuildConsumablesStorePanel(Ui::Node parent);

}
