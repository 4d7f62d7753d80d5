/*
 * Opens, slides and closes the support page, and builds the canvas that holds it. Opening takes
 * the screen (banner ban and back key), picks the view, then slides it in. Closing gives both back
 * before the slide out starts, and the base class closes the page once that slide has ended. The
 * root holds the form twice, as a base class part and under its own type, which rating messages
 * need.
 */
#include "platform/support/zendesk_ui_variant.h"

#include "engine/assets/json_asset.h"
#include "engine/ui/canvas_group.h"
#include "kit/kit.h"
#include "platform/support/zendesk_help_center_ui_variant.h"
#include "platform/support/zendesk_main_variant.h"
#include "platform/support/zendesk_support_ui_variant.h"
#include "ui_toolkit/helpers/ui_animation.h"

namespace Tumbletile
{

void ZendeskUIVariant::OpenHelpCenter()
{
    TakeScreen();
    ShowHelpCenter();
    Slide(true);
}

void ZendeskUIVariant::OpenSupportForm()
{
    TakeScreen();
    ShowRequestForm("");
    Slide(true);
}

void ZendeskUIVariant::CloseButton()
{
    AdVisibilityBanManager::RemoveBanOnBanners(_popupOnScreenBan);
    BackButtonController::Unregister(this);
    Slide(false);
}

void ZendeskUIVariant::SendAppRatingMessage(const std::string& message)
{
    _zendeskSupportUiVariant->SendAppRatingRequest(message);
}

void ZendeskUIVariant::TakeScreen()
{
    AdVisibilityBanManager::AddBanOnBanners(_popupOnScreenBan);
    BackButtonController::Register(this);
}

void ZendeskUIVariant::Slide(bool appear)
{
    // A slide stops the one before it, whose end then never comes: the page closes only at the end of the last.
    const Ref<Ui::CanvasGroup> group = Ui::Node(Page()).Get<Ui::CanvasGroup>();
    // Off before the slide starts and on again only in its end callback, so a slide that was cut
    // short leaves this to its successor.
    group->SetInteractable(false);
    UiAnimation::AnimateVerticalPanel(Ui::RectTransform::Of(*Page()), appear, [this, group, appear] {
        group->SetInteractable(true);
        // The qualified name reaches the base version; a plain call would come back to the
        // override and start another slide.
        if (!appear)
            SupportScreen::CloseButton();
    });
}

Ref<ZendeskUIVariant> BuildZendesk()
{
    const Ui::Node canvas = Kit::Canvas("Zendesk", Kit::Layer::SystemDialogs, {}, -10);
    canvas.Add<ZendeskMainVariant>(Assets::Load<Device::SupportDeskSettings>("config/support_desk.json"));

    const auto page = Kit::Page(canvas, "SupportPage", {});
    // The root itself listens for the back key and answers with GoBack, so the page's own shortcut
    // must stay silent.
    page.close.Get<Kit::BackKeyShortcut>()->SetEnabled(false);
    const Ui::Node help = page.body.Child("HelpCenter");
    const Ui::Node contact = page.body.Child("ContactForm");
    const auto form = contact.Add<ZendeskSupportUIVariant>(Device::RequestForm::BuildParts(contact));
    const Device::SupportScreen::Parts parts = {
        .page = page.root.Hidden(),
        .title = page.title,
        .backButton =
            Kit::RoundButton(page.header, "SupportBack", Tone::Gold, "glyphs/left", 112).At(Ui::Anchor::Left, {28, 0}),
        .closeButton = page.close.Named("CloseSupport"),
        .helpCenter = help.Add<ZendeskHelpCenterUIVariant>(Device::HelpCenterView::BuildParts(help)),
        .requestForm = form,
    };
    return canvas.Add<ZendeskUIVariant>(parts, form);
}

}
