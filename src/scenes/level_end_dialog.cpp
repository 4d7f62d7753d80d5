#include "scenes/level_end_dialog.h"

#include "ads/helper/mrec_helper.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/hub/data_manager.h"
#include "metagame/hub/game_flow_state.h"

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

/// Lays the counter exactly over the home screen's, which would otherwise show from behind it, and elsewhere, as
/// over a level, short of the timer's stopwatch. Some of the dialogs show over both.
class CoinsReach final : public Component
{
public:
    void OnEnable() override
    {
        const Ref<DataManager> hub = DataManager::Get();
        const bool isOverHome = !hub || hub->GetGameFlowState() == GameFlowState::Home;
        Ui::RectTransform::Of(*Owner()).SetWidth(isOverHome ? OverHome : OverLevel);
    }

private:
    static constexpr float OverHome = 370;
    static constexpr float OverLevel = 320;
};

}

Kit::DialogParts LevelEndDialog(Ui::Node parent, std::string name)
{
    const auto dialog = Kit::Dialog(parent, std::move(name), " ");
    const auto coins = Kit::Pill(Kit::SafeArea(dialog.dim), "", {.icon = "icons/coin", .size = {370, 92}});
    coins.Named("DialogCoins").At(Ui::Anchor::TopLeft, {44, -46}).With<CoinsReach>();
    coins.label.With<CoinsLabel>();
    dialog.window.Fill({.top = 120}).With<MrecClearance>();
    return dialog;
}

}
