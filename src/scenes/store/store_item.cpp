/*
 * Fills a pack's labels from itemInfo and passes a press on its button to the store's purchase
 * callback. SetupView can be called again whenever itemInfo changes, and BuyItem reads the product
 * id only when pressed.
 */
#include "scenes/store/store_item.h"

#include "platform/localization/localization_controller.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

std::string AmountText(int count, StoreItem::Unit unit)
{
    if (unit == StoreItem::Unit::Pieces)
        return ToText(count);
    // Hours are turned into minutes so that both units share one format: 2 hours become 120
    // minutes and read "2h".
    return StoreItem::FormatMinutesToHoursAndMinutes(unit == StoreItem::Unit::Hours ? count * 60 : count);
}

}

std::string StoreItem::FormatMinutesToHoursAndMinutes(int minutes)
{
    // For 90 minutes the rest is 30 and the hours are 1, giving "1h 30m". Zero gives "0m".
    std::string rest = ToText(minutes % 60) + LocalizationController::GetMinuteWordShortLocalization();
    if (minutes < 60)
        return rest;
    const std::string hours = ToText(minutes / 60) + LocalizationController::GetHourWordShortLocalization();
    return minutes % 60 == 0 ? hours : hours + " " + rest;
}

void StoreItem::SetupView(BuyAction onTryToPurchaseProduct)
{
    _onTryToPurchaseProduct = std::move(onTryToPurchaseProduct);
    if (_ui.cointText)
        _ui.cointText->SetText(ToText(itemInfo.coins));
    _ui.price->SetText(itemInfo.price);
    for (const auto& [count, unit, label] : _ui.goods)
    {
        label->SetText((_ui.includeXOnAmounts ? XChar : "") + AmountText(itemInfo.*count, unit));
        // The parent is the whole cell with its icon, so a kind of goods that the pack lacks
        // disappears together with its picture.
        label->Owner()->Parent()->SetActive(itemInfo.*count > 0);
    }

    Owner()->SetActive(true);
    // Without the removal, each further setup would add a handler and one press would buy several
    // times.
    _ui.button->OnClick.RemoveAll(this);
    _ui.button->OnClick.Add(this, &StoreItem::BuyItem);
}

void StoreItem::BuyItem() const
{
    DezAudioManager::Get()->ActionButtonPressed();
    if (_onTryToPurchaseProduct)
        _onTryToPurchaseProduct(itemInfo.productId);
}

}
