/*
 * Builds the three VIP popups in code and registers their builders with the VIP configuration.
 * Each builder makes a canvas with a dialog, fills the dialog's body from top to bottom, and adds
 * the matching view to the canvas, wired to the nodes just made. Labels whose text depends on a
 * product or platform start as a single space, and the views fill them in. The two offers share
 * the perks and the small print, while the thanks popup has only the duck, a text and a button.
 */
#include "store/vip/views/vip_templates.h"

#include "kit/kit.h"
#include "store/vip/views/vip_full_popup_view.h"
#include "store/vip/views/vip_granted_view.h"
#include "store/vip/views/vip_promotional_view.h"
#include "store/vip/vip_data.h"

namespace Tumbletile
{

namespace
{

/// Above the tutorials, since the promotion can come at any start.
constexpr int OfferOrder = 500;
// Above the offers, because one grant makes an open offer fade out and the thanks fade in at the
// same time.
constexpr int GrantedOrder = 510;

// What the builders need from the common frame: the canvas that carries the view, the dialog to
// fill, and the parts that VipView animates.
struct Popup
{
    Ui::Node canvas;
    Kit::DialogParts dialog;
    VipView::Parts view;
};

Popup BuildPopup(Ref<SceneObject> parent, const std::string& name, const Kit::Text& title, int order)
{
    const Ui::Node canvas = Kit::Canvas(name + "Canvas", Kit::Layer::Tutorial, std::move(parent), order);
    // The order also decides whether there is a close button: only OfferOrder gives one, and
    // BuildSmallPrint hands it to the view. An offer built with another order would lack it. The
    // dialog's own pop-in is off because VipView::Show brings its own slide and fade.
    const auto dialog = Kit::Dialog(
        canvas, name, title, {.tone = Tone::Gold, .closable = order == OfferOrder, .width = 960, .popIn = false});
    // The root fades the dialog as a whole, while only the window slides.
    return {canvas, dialog, {.popupCanvasGroup = dialog.root, .popupAnimatingObject = dialog.window}};
}

void BuildCrownedDuck(Ui::Node parent, float size)
{
    // The stage is 12% taller than the duck, which stands at the bottom, to leave headroom for the
    // crown. For size 250 it is 250 by 280, with a glow of 375 and a crown of 100 shifted by 15.
    const Ui::Node stage = parent.Child("Duck").Size(size, size * 1.12f);
    Kit::Glow(stage, size * 1.5f);
    Kit::Icon(stage, "mascot/duck", size).At(Ui::Anchor::Bottom);
    Kit::Icon(stage, "icons/crown", size * 0.4f).At(Ui::Anchor::Top, {size * 0.06f, size * 0.06f}).Rotate(-10);
}

void BuildPerks(Ui::Node parent)
{
    const Ui::Node well = Kit::WellRow(parent);
    BuildCrownedDuck(well, 250);
    const Ui::Node perks = well.Column({.spacing = 24}).Grow();
    for (const Kit::Text& perk : {Localized("vip_perk_ads", "No banners and no ad breaks"),
                                  Localized("vip_perk_videos", "Reward videos stay available")})
    {
        const Ui::Node bullet = perks.Row({.spacing = 16});
        Kit::Icon(bullet, "icons/tick", 64);
        Kit::Label(bullet, perk, {.size = 44, .color = Kit::Palette::Ink, .outline = {}, .align = TextAlign::Left})
            .Width(400);
    }
}

// Appends to the dialog's body at the moment of the call. The offer builders call it while wiring
// their view, after all else is in the body, so the notice and links come last.
VipOfferView::Parts BuildSmallPrint(const Popup& popup)
{
    const Ui::Node notice =
        Kit::Label(popup.dialog.body, " ", {.size = 29, .color = Kit::Palette::FaintInk, .outline = {}});
    const Ui::Node links = popup.dialog.body.Row({.spacing = 20});
    return {
        .view = popup.view,
        .subscriptionText = notice,
        .closeButton = popup.dialog.close,
        .restorePurchasesButton = Kit::LinkButton(links, "VipRestore", Localized("vip_restore", "Restore")),
        .termsButton = Kit::LinkButton(links, "VipTerms", Localized("vip_terms", "Terms")),
        .privacyPolicyButton = Kit::LinkButton(links, "VipPrivacy", Localized("vip_privacy", "Privacy")),
    };
}

/// The plan's length on the left, and room for its price on the right. A saving stands beside the length, so that a
/// long word for the length pushes it aside instead of running under it.
Kit::ButtonParts BuildPlan(Ui::Node parent, std::string name, Tone tone, const Kit::Text& length,
                           Ref<Ui::Label>* saving = nullptr)
{
    constexpr Vector2 Size = {780, 140};
    Kit::ButtonParts plan = Kit::Button(parent, std::move(name), tone, length, {.size = Size});
    // The bottom inset matches the button's glossy foot at this height, so the contents sit on its
    // face; change the height through Size to keep the two together.
    plan.content.Fill({.left = 48, .right = 48, .bottom = Kit::Frames::GlossyFoot(Size.y)});
    if (saving)
    {
        // Done only for a plan with a saving. The caller receives the tag's label, whose text the
        // view sets later.
        plan.content.Gap(16);
        *saving = Kit::Tag(plan.content, " ", Tone::Danger, 62).label;
    }
    // The spacer takes up the free width between length and price, so it must be added after the
    // tag and before the price.
    plan.content.Spacer();
    plan.price = Kit::Title(plan.content, " ", tone, 58);
    return plan;
}

Ref<VipFullPopupView> BuildFullPopup(Ref<SceneObject> parent)
{
    const Popup popup = BuildPopup(std::move(parent), "VipOffer", Localized("vip_title", "Become a VIP"), OfferOrder);
    BuildPerks(popup.dialog.body);
    const Ui::Node plans = popup.dialog.body.Column({.spacing = 18});
    // Made before the plans, so the line with the monthly price stands above them.
    const Ui::Node under = Kit::Heading(plans, " ");
    const auto month = BuildPlan(plans, "VipMonth", Tone::Calm, Localized("vip_month", "1 month"));
    const auto sixMonths = BuildPlan(plans, "VipSixMonths", Tone::Calm, Localized("vip_six_months", "6 months"));
    // Filled by the BuildPlan call for the year, which must therefore run before the view is
    // wired.
    Ref<Ui::Label> saving;
    const auto year = BuildPlan(plans, "VipYear", Tone::Go, Localized("vip_year", "1 year"), &saving);
    return popup.canvas.Add<VipFullPopupView>({
        .offer = BuildSmallPrint(popup),
        .oneMonthButton = month,
        .sixMonthButton = sixMonths,
        .oneYearButton = year,
        .oneMonthAmountText = month.price,
        .oneMonthUnderText = under,
        .sixMonthsPriceText = sixMonths.price,
        .oneYearPriceText = year.price,
        .saveText = saving,
    });
}

Ref<VipPromotionalView> BuildPromotion(Ref<SceneObject> parent)
{
    const Popup popup =
        BuildPopup(std::move(parent), "VipPromotion", Localized("vip_title", "Become a VIP"), OfferOrder);
    BuildPerks(popup.dialog.body);
    const Ui::Node terms = Kit::Body(popup.dialog.body, " ");
    const auto trial = Kit::Button(popup.dialog.body, "VipTrial", Tone::Go, Localized("vip_try", "Try for free"),
                                   {.size = Kit::ButtonSize::Large});
    return popup.canvas.Add<VipPromotionalView>(
        {.offer = BuildSmallPrint(popup), .tryForFreeButton = trial, .firstDaysFreeText = terms});
}

Ref<VipGrantedView> BuildGranted(Ref<SceneObject> parent)
{
    // GrantedOrder leaves this dialog without a close button, so the OK button below is its way
    // out.
    const Popup popup =
        BuildPopup(std::move(parent), "VipGranted", Localized("vip_granted_title", "You are a VIP!"), GrantedOrder);
    BuildCrownedDuck(Kit::Well(popup.dialog.body), 380);
    Kit::Body(popup.dialog.body, Localized("vip_granted", "Thank you for your support. Enjoy the game without ads!"));
    const auto back = Kit::Button(popup.dialog.body, "VipBack", Tone::Go, Localized("ok", "OK"));
    Kit::ConfettiRain(popup.dialog.root);
    return popup.canvas.Add<VipGrantedView>({.view = popup.view, .backButton = back});
}

}

void SetVipTemplates(VipData& vipData)
{
    // Hands over the functions themselves; no popup is built until one is called with a parent.
    vipData.vipFullPopupView = BuildFullPopup;
    vipData.vipPromotionalView = BuildPromotion;
    vipData.vipGrantedView = BuildGranted;
}

}
