/*
 * Builds the scrolling list of packs that the store screens share and wires it to a StorePopup.
 * Bundles come first, then coin packs, then the two remove-ads packs; the host decides the
 * padding, the width and the extras. Each pack is a slab with a StoreItem on it, created with
 * blank labels that SetupView fills later from the product data. A pack's key serves as its node
 * name, its product name and part of its button's name.
 */
#include "scenes/store/store_list_template.h"

#include "app_core/declination/app_declination_manager.h"
#include "kit/kit.h"
#include "scenes/store/no_ads_store_item.h"
#include "scenes/store/store_popup.h"
#include "store/vip/views/vip_store_entry.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;
using Unit = StoreItem::Unit;

constexpr float PackSpacing = 20;
constexpr float PageListWidth = 1000;
constexpr Vector2 PriceSize = {290, 124};
// Each size from 1 to this count needs its own icon, since the icon path is made from the number.
constexpr int CoinPackCount = 6;

struct BundleLook
{
    const char* key;
    Tone tone;
    const char* coins;
    Kit::Text title;
    // When left empty, the bundle gets no ribbon.
    Kit::Text sash = {};
};

Kit::ButtonParts BuildPrice(Ui::Node parent, const std::string& key)
{
    return Kit::Button(parent, "Buy_" + key, Tone::Go, " ", {.size = PriceSize});
}

// Makes a cell for every kind of goods a bundle may hold and returns the labels with the fields
// they show. All are built, because the contents are known only at SetupView, which hides the
// cells with a zero count.
std::vector<StoreItem::GoodsLabel> BuildGoods(Ui::Node parent)
{
    // Four cells of 126 with three gaps of 14 make a row 546 wide. Two rows of 118 with a gap of 8
    // are 244 high, the same as the coin pile beside them.
    const Ui::Node grid = parent.Grid({.cell = {126, 118}, .spacing = {14, 8}, .columns = 4}).Grow();
    const auto add = [grid](int StoreItemInfo::* count, const char* icon, Unit unit = Unit::Pieces) {
        const Ui::Node item = grid.Child("Goods");
        Kit::Icon(item, icon, 106).At(Anchor::TopLeft);
        // The label must stay a direct child of its cell, because StoreItem hides the label's
        // parent.
        const Ui::Node amount = Kit::Label(item, " ", {.size = 48, .align = TextAlign::Right, .wrap = false})
                                    .Dock(Ui::Edge::Bottom, 56, {.right = 14});
        // The timed boosters use the same icons as the counted ones, so this sign tells them
        // apart.
        if (unit == Unit::Minutes)
            Kit::Title(item, "∞", Tone::Event, 56).Size(64, 64).CenterAt(Anchor::TopLeft, {14, -10});
        return StoreItem::GoodsLabel{count, unit, amount};
    };
    // A braced list is evaluated from left to right, so this is also the order of the cells in the
    // grid.
    return {
        add(&StoreItemInfo::powerup1, "icons/magnet"),
        add(&StoreItemInfo::powerup2, "icons/undo"),
        add(&StoreItemInfo::powerup3, "icons/shuffle"),
        add(&StoreItemInfo::powerup4, "icons/freeze"),
        add(&StoreItemInfo::booster1, "icons/lightning"),
        add(&StoreItemInfo::booster2, "icons/extra_time"),
        add(&StoreItemInfo::unlimitedBooster1, "icons/lightning", Unit::Minutes),
        add(&StoreItemInfo::unlimitedBooster2, "icons/extra_time", Unit::Minutes),
        add(&StoreItemInfo::lives, "icons/heart_unlimited", Unit::Hours),
    };
}

void BuildBundle(Ui::Node parent, const BundleLook& look)
{
    const Ui::Node slab = Kit::Panel(parent, look.tone).Named(look.key);
    const Ui::Node column = slab.Column({.spacing = 14, .padding = {.top = 8}}).Grow();

    const Ui::Node well = column.Image(Kit::Frames::Well(Kit::ShadesOf(Tone::Card).top));
    well.AsRow({.spacing = 8, .padding = Ui::Insets::Symmetric(20, 18)});
    const Ui::Node pile = well.Child("Coins").Size(250, 244);
    Kit::Glow(pile, 330);
    Kit::Icon(pile, look.coins, 216).Offset({0, 16});
    const Ui::Node coins = Kit::Title(pile, " ", Tone::Gold, 68).Dock(Ui::Edge::Bottom, 76);
    auto goods = BuildGoods(well);

    // The title grows to take the free width, which leaves the price button at the end of the row.
    const Ui::Node foot = column.Row({.spacing = 20, .padding = {.left = 12}});
    Kit::Label(foot, look.title,
               {.size = 58, .outline = Kit::ShadesOf(look.tone).edge, .align = TextAlign::Left, .wrap = false})
        .Grow();
    const auto price = BuildPrice(foot, look.key);
    if (!look.sash.IsEmpty())
        Kit::CornerRibbon(slab, look.sash, 190);
    // Amounts in a bundle carry no x, so three undos read "3" and not "x3".
    slab.Add<StoreItem>({.key = look.key,
                         .button = price,
                         .price = price.label,
                         .cointText = coins,
                         .goods = std::move(goods),
                         .includeXOnAmounts = false});
}

void BuildCoinPack(Ui::Node parent, int size)
{
    // For size 3 the key is coins_3, which gives the icon path icons/coins_3 and the button name
    // Buy_coins_3.
    const std::string key = Format("coins_{0}", size);
    const Ui::Node slab = Kit::Panel(parent, Tone::Card).Named(key);
    Kit::Icon(slab.Child("Picture").Size(180, 130), "icons/" + key, 168);
    const Ui::Node coins =
        Kit::Label(slab, " ", {.size = 72, .color = Kit::Palette::Ink, .outline = {}, .align = TextAlign::Left}).Grow();
    const auto price = BuildPrice(slab, key);
    // There are no goods here, so the loop over them in SetupView does nothing.
    slab.Add<StoreItem>({.key = key, .button = price, .price = price.label, .cointText = coins});
}

Ref<NoAdsStoreItem> BuildNoAdsPack(Ui::Node parent, const std::string& key, bool withCoins)
{
    const Tone tone = withCoins ? Tone::Event : Tone::Calm;
    const Ui::Node slab = Kit::Panel(parent, tone).Named(key);
    Kit::Icon(slab.Child("Picture").Size(150, 150), "icons/no_ads", 150);

    const Ui::Node texts = slab.Column({.spacing = 4}).Grow();
    const Kit::LabelOptions title = {
        .size = 54, .outline = Kit::ShadesOf(tone).edge, .align = TextAlign::Left, .wrap = false};
    // Both texts are built because the configuration picks between them later; NoAdsStoreItem
    // shows one and hides the other.
    const Ui::Node ads = Kit::Label(texts, Localized("store_no_ads", "No ads"), title);
    const Ui::Node fullScreenAds =
        Kit::Label(texts, Localized("store_no_full_screen_ads", "No full-screen ads"), title);
    // Stays empty for the pack without coins, and StoreItem skips the coin text when it has none.
    Ui::Node coins;
    if (withCoins)
    {
        const Ui::Node bonus = texts.Row({.spacing = 10, .align = Anchor::Left});
        Kit::Title(bonus, "+", tone, 54);
        Kit::Icon(bonus, "icons/coin", 62);
        coins = Kit::Title(bonus, " ", tone, 54);
    }
    const auto price = BuildPrice(slab, key);
    return slab.Add<NoAdsStoreItem>({
        .item = {.key = key, .button = price, .price = price.label, .cointText = coins},
        .withCoins = withCoins,
        .fullscreenAdsText = fullScreenAds,
        .adsText = ads,
    });
}

void BuildPacks(Ui::Node parent)
{
    BuildBundle(parent, {"beginner", Tone::Event, "icons/coins_3", Localized("product_beginner", "Starter bundle"),
                         Localized("store_once", "Once")});
    BuildBundle(parent,
                {"bundle_small", Tone::Calm, "icons/coins_4", Localized("product_bundle_small", "Duckling bundle")});
    BuildBundle(parent, {"bundle_medium", Tone::Danger, "icons/coins_5",
                         Localized("product_bundle_medium", "Paddler bundle"), Localized("store_popular", "Popular")});
    BuildBundle(parent, {"bundle_large", Tone::Gold, "icons/coins_6",
                         Localized("product_bundle_large", "Golden bundle"), Localized("store_best", "Best")});
    for (int size = 1; size <= CoinPackCount; ++size)
        BuildCoinPack(parent, size);
}

Ui::Node BuildUnavailable(Ui::Node parent, bool isOnCard)
{
    // A dialog already gives the notice a card to stand on, so there it is a plain column; on a
    // page it brings its own card. It starts hidden in both cases.
    const Ui::Node notice = isOnCard ? parent.Column({.spacing = 32}).Width(740) : Kit::Card(parent).Width(840);
    notice.Named("StoreUnavailable").At(Anchor::Center).Hidden();
    const Ui::Node picture = Kit::Icon(Kit::Well(notice), "icons/store", 300);
    Kit::Icon(picture, "icons/warning", 140).CenterAt(Anchor::BottomRight, {-10, 50});
    Kit::Heading(notice, Localized("store_unavailable_title", "The store is closed"));
    Kit::Body(notice, Localized("store_unavailable", "Check your connection and try again later."));
    return notice;
}

}

Ref<StorePopup> BuildStoreList(Ui::Node parent, StoreHost host)
{
    const bool isDialog = host == StoreHost::Dialog;
    const Ui::Node root = parent.Child("StoreList");
    const Ui::Scroller list = root.ScrollColumn(
        {.spacing = PackSpacing, .padding = Ui::Insets::Symmetric(0, isDialog ? 6 : 56), .align = Anchor::Top});
    // The packs have a column of their own inside the scrolled content, so StorePopup can handle
    // them apart from the VIP entry, which is added beside them.
    const Ui::Node packs = list.content.Column({.spacing = PackSpacing}).Named("Packs").Pivot(Anchor::Top);
    if (!isDialog)
        packs.Width(PageListWidth);
    BuildPacks(packs);

    // Both remove-ads packs share this column, which is handed over as adsPackages, so they can be
    // shown or hidden as one.
    const Ui::Node noAds = packs.Column({.spacing = PackSpacing}).Named("NoAdsPacks");
    const auto withCoins = BuildNoAdsPack(noAds, "no_ads_with_coins", true);
    const auto plain = BuildNoAdsPack(noAds, "no_ads", false);
    // The VIP entry appears only on the two page hosts, and only while the current app declination
    // enables it.
    if (!isDialog && AppDeclinationManager::Current()->vipData.vipEnabled)
        Ui::Node(BuildVipStoreEntry(list.content)).Width(PageListWidth);
    // Only the dialog has a button for more offers; for the pages this node stays empty.
    Ui::Node more;
    if (isDialog)
        more =
            Kit::Button(packs, "MoreOffers", Tone::Calm, Localized("store_more", "More offers"), {.size = {520, 132}});

    // The component is added last because it takes the finished nodes. Of the three hosts, only
    // the footer page counts as the menu store.
    return root.Add<StorePopup>({
        .masterObject = root,
        .productsContent = packs,
        .scrollRect = list.view,
        .unavailablePopup = BuildUnavailable(root, isDialog),
        .adsPackages = noAds,
        .adsItem = plain,
        .adsCoinsItem = withCoins,
        .moreButton = more,
        .isMenuStore = host == StoreHost::FooterPage,
        .compactShortSize = 0.98f,
    });
}

}
