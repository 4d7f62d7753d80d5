/*
 * Shows one gift of a row: its picture, its amount and the tone of that amount.
 */
#include "challenges/daily/daily_reward_item.h"

#include "kit/kit.h"

namespace Tumbletile
{

void DailyRewardItem::Setup(Sprite sprite, const std::string& amount) const
{
    _ui.itemImage->SetSprite(std::move(sprite));
    _ui.itemAmount->SetText(amount);
}

void DailyRewardItem::SetAmountOnLanguageChange(const std::string& amount) const
{
    _ui.itemAmount->SetText(amount);
}

void DailyRewardItem::SetTextMaterial(Tone tone) const
{
    Kit::SetTone(_ui.itemAmount, tone);
}

Ref<DailyRewardItem> BuildDailyRewardItem(Ui::Node parent)
{
    // Picture and amount start out blank until Setup fills them, so a row can be built before its
    // gifts are known.
    const auto item = Kit::Item(parent, Sprite(), "", 130);
    return item.Add<DailyRewardItem>({.itemImage = item.icon, .itemAmount = item.amount});
}

}
