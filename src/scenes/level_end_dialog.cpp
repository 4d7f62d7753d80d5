#include "scenes/level_end_dialog.h"

#include "ads/helper/mrec_helper.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"

namespace Tumbletile
{
namespace
{

/// Keeps the label on its object at the player's coins while it shows.
class CoinsLabel final : public Component
{
public:
    void OnLateUpdate() override
    {
        if (std::exchange(_shown, _coins->Amount()) != _coins->Amount())
            Owner()->Get<Ui::Label>()->SetText(ToText(_coins->Amount()));
    }

private:
    Ref<GameInventoryItem> _coins = GameInventoryItem::WithKey(ConstantsDEZ::COINS_KEY);
    std::optional<int> _shown;
};

}

Kit::DialogParts LevelEndDialog(Ui::Node parent, std::string name, DialogOver over)
{
    // Over the home screen exactly on its counter, which would otherwise show from behind it; over a level short of
    // the timer's stopwatch.
    const float width = over == DialogOver::Home ? 370 : 320;
    const auto dialog = Kit::Dialog(parent, std::move(name), " ");
    const auto coins = Kit::Pill(Kit::SafeArea(dialog.dim), "", {.icon = "icons/coin", .size = {width, 92}});
    coins.At(Ui::Anchor::TopLeft, {44, -46});
    coins.label.With<CoinsLabel>();
    dialog.window.Fill({.top = 120}).With<MrecClearance>();
    return dialog;
}

}
