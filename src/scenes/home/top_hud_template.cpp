/*
 * Builds the top bar as a row: coins, lives, a spacer that pushes the settings button to the far
 * end, and that button. The panel is added to the bar last, once the nodes it is wired to exist,
 * and FollowGoods then subscribes it to the player's goods. Those events report changes only, so
 * the first amounts appear when the panel's Initialize is called.
 */
#include "scenes/home/top_hud_template.h"

#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/palette/dez_color_image.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/home/top_hud_panel.h"
#include "ui_toolkit/audio/button_sounds.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

constexpr float PillHeight = 92;

// Coins need one event, which carries the new amount. Lives need two, because their number and
// their unlimited state change separately; both handlers ignore the details and read the state
// anew.
void FollowGoods(const Ref<TopHudPanel>& panel)
{
    const auto host = panel->Owner();
    const auto coins = GameInventoryItem::WithKey(ConstantsDEZ::COINS_KEY);
    const auto lives = GameInventoryItem::WithKey(ConstantsDEZ::LIVES_KEY);
    Listen(host, coins->OnItemAmountChanged, panel, &TopHudPanel::OnCoinsChanged);
    Listen(host, lives->OnItemAmountChanged, panel, &TopHudPanel::OnLivesChanged);
    Listen(host, lives->OnItemUnlimitedStateChanged, panel, &TopHudPanel::OnChangeUnlimitedLivesState);
}

}

HomeTopHudParts BuildHomeTopHud(Ui::Node parent)
{
    const Ui::Node bar = parent.Row({.spacing = 36, .padding = {.left = 44, .right = 32, .top = 14}});
    bar.Named("HomeTopHud").Fill();

    const auto coins = Kit::Pill(bar, {}, {.icon = "icons/coin", .size = {370, PillHeight}, .button = "MoreCoins"});

    // A group around the pill lets the panel switch off the lives as a whole, with the icons and
    // the description.
    const Ui::Node livesGroup = bar.Child("Lives").Size(400, PillHeight);
    const auto lives =
        Kit::Pill(livesGroup, {}, {.icon = "icons/heart", .size = {400, PillHeight}, .button = "MoreLives"});
    // Sits inside the heart, so the number vanishes with it when the panel shows the unlimited
    // icon instead.
    const Ui::Node livesAmount = Kit::Title(lives.icon, {}, Tone::Danger, 58).Named("LivesAmount").Fill({.bottom = 8});
    // A sibling of the heart and not its child, or it would be hidden along with it. At 92 * 1.25
    // = 115 it is larger than the pill is high, and its centre lies 46 from the left edge.
    const Ui::Node unlimited = Kit::Icon(lives.icon->Parent(), "icons/heart_unlimited", PillHeight * 1.25f);
    unlimited.Named("UnlimitedLives").CenterAt(Anchor::Left, {PillHeight / 2, 0}).Hidden();

    // Hangs by its top edge from 44 below the group, so a longer text grows downwards, away from
    // the counter. It starts transparent because the panel fades it in from there, and takes no
    // taps since it stays in place unseen.
    const auto description = Kit::Bubble(livesGroup, {}, Ui::Edge::Top, 520);
    description.Named("LivesDescription").At(Anchor::Bottom, {0, -44}).Pivot(Anchor::Top).Opacity(0).NoTaps();

    bar.Spacer();
    const auto settings = Kit::IconButton(bar, "SettingsButton", Tone::Calm, "glyphs/gear", 124);
    settings.Add<PopupOpenButtonSound>();

    settings.frame.Add<DEZColorImage>(DezColorType::HomeSceneSettingsTopHud, Painters::Glossy(124));
    for (const Ui::Node& frame : {coins.frame, lives.frame})
        frame.Add<DEZColorImage>(DezColorType::HomeTopHudHeartsAndCoinsBackground, Painters::Pill(PillHeight));

    // The bar is both the panel's owner, which hosts the subscriptions, and the row that the panel
    // lays out again.
    const auto panel = bar.Add<TopHudPanel>({
        .horizontalLayoutGroup = bar,
        .livesParentObject = livesGroup,
        .settingsButton = settings,
        .moreLivesButton = lives,
        .moreCoinsButton = coins,
        .unlimitedLivesIcon = unlimited,
        .livesIcon = lives.icon,
        .coinsAmountText = coins.label.Named("CoinsAmount"),
        .livesAmountText = livesAmount,
        .livesTimerText = lives.label.Named("LivesTimer"),
        .moreLivesDescriptionCanvas = description,
        .moreLivesDescriptionText = description.label.Add<LocalizedRichText>(),
    });
    FollowGoods(panel);
    return {.panel = panel, .coinIcon = coins.icon};
}

}
