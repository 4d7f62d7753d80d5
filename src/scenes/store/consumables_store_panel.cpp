/*
 * Sells one kind of consumable for coins in a dialog. Show finds the price entry by key, bans the
 * medium rectangle ad and fills the labels and the buy handler before the panel appears. A press
 * on buy either buys and hides the panel, or opens the compact store when coins are short. The
 * dismiss buttons and a purchase all end in Hide, which lifts the ban and runs the caller's
 * callback.
 */
#include "scenes/store/consumables_store_panel.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "engine/text/rich_text.h"
#include "foundation/logging/debug.h"
#include "kit/kit.h"
#include "metagame/goods/power_up_price_settings.h"
#include "metagame/hub/data_manager.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/store/store_open_origin.h"
#include "ui_toolkit/panels/panel_template.h"

#include <map>

namespace Tumbletile
{

namespace
{

// Maps an item's key to the origin that the compact store is opened with. A key outside the table
// gives None, where at() alone would throw.
StoreOpenOrigin OriginOf(std::string_view key)
{
    using namespace ConstantsDEZ;
    const std::map<std::string_view, StoreOpenOrigin> origins = {
        {POWERUP1_KEY, StoreOpenOrigin::PowerUp1}, {POWERUP2_KEY, StoreOpenOrigin::PowerUp2},
        {POWERUP3_KEY, StoreOpenOrigin::PowerUp3}, {FREEZE_KEY, StoreOpenOrigin::Freeze},
        {BOOSTER1_KEY, StoreOpenOrigin::Booster1}, {BOOSTER2_KEY, StoreOpenOrigin::Booster2},
        {LIVES_KEY, StoreOpenOrigin::Lives},
    };
    return origins.contains(key) ? origins.at(key) : StoreOpenOrigin::None;
}

}

void ConsumablesStorePanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.closeButton->OnClick.Add(this, &ConsumablesStorePanel::Hide);
    _ui.noThanksButton->OnClick.Add(this, &ConsumablesStorePanel::Hide);
}

void ConsumablesStorePanel::Show(const std::string& consumableKey, Callback onClose)
{
    const auto& itemsPrices = PowerUpPriceSettings::All();
    const auto entry = std::ranges::find(itemsPrices, consumableKey, &PowerUpPriceSettings::key);
    // This check comes before the callback is moved and the ban is added, so an unknown key leaves
    // nothing to undo.
    if (entry == itemsPrices.end())
    {
        Debug::LogError("The consumables store does not sell " + consumableKey);
        if (onClose)
            onClose();
        return;
    }

    _onClose = std::move(onClose);
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, _mrecVisibilityBan);
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::NeedAnotherPowerUp); });
    SetupStore(*entry);
    ShowPanel(AnimationDuration);
}

void ConsumablesStorePanel::SetupStore(const PowerUpPriceSettings& entry)
{
    _ui.storeTitle->SetLocalizationKey(entry.titleKey);
    _ui.storeDescription->SetLocalizationKey(entry.descriptionKey);
    _ui.itemImage->SetSprite(entry.sprite);
    _ui.itemAmount->SetText(Format("x{0}", entry.packAmount));
    _ui.itemPrice->SetText(Format(PriceTextFormat, entry.coinsCost));
    // The panel is reused for different items, so the previous entry's handler must go first, or
    // one press would buy both. The new one keeps its own copy of the entry, because it outlives
    // this call.
    _ui.buyButton->OnClick.RemoveAll(this);
    _ui.buyButton->OnClick.Add(this, [this, entry] { OnBuyItem(entry); });
}

void ConsumablesStorePanel::OnBuyItem(const PowerUpPriceSettings& entry)
{
    const auto hub = DataManager::Get();
    // An exact balance is enough: at a cost of 900, 900 coins buy and 899 open the compact store.
    // In that case this panel stays open and its callback stays pending.
    if (hub->GetInventoryAmountOf(ConstantsDEZ::COINS_KEY) < entry.coinsCost)
        return hub->OpenCompactStore(OriginOf(entry.key), false, false);
    hub->BuyItem(entry);
    Hide();
}

void ConsumablesStorePanel::Hide()
{
    // The exchange empties _onClose at once, so a second Hide during the animation cannot run the
    // callback twice.
    const auto onHidden = [this, onClose = std::exchange(_onClose, {})] {
        AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, _mrecVisibilityBan);
        if (onClose)
            onClose();
    };
    HidePanel(onHidden, AnimationDuration);
}

Ref<ConsumablesStorePanel> BuildConsumablesStorePanel(Ui::Node parent)
{
    // PriceTextFormat names its sprite 0, so the coin must be registered under that name to appear
    // before the price.
    RichText::RegisterSprite("0", Sprite::Load("icons/coin"));

    const auto dialog = Kit::Dialog(parent, "ConsumablesStore", " ", {.width = 880});
    const auto well = Kit::Well(dialog.body);
    Kit::Glow(well);
    const auto item = Kit::Item(well, "icons/magnet", " ", 290);
    const auto description = Kit::Body(dialog.body, " ");
    const auto buy = Kit::Button(dialog.body, "BuyConsumable", Tone::Go, Localized("store_buy", "Buy"));
    return dialog.root.Add<ConsumablesStorePanel>({
        .panel = DialogPanel(dialog),
        .storeTitle = dialog.title.Add<LocalizedRichText>(),
        .storeDescription = description.Add<LocalizedRichText>(),
        .itemImage = item.icon,
        .itemAmount = item.amount,
        .itemPrice = Kit::Title(buy.content, " ", Tone::Go, 64),
        .closeButton = dialog.close,
        .buyButton = buy,
        .noThanksButton = Kit::LinkButton(dialog.body, "NoThanks", Localized("store_no_thanks", "No, thanks")),
    });
}

}
