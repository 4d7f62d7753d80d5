#include "platform/support/zendesk_ui_variant.h"

#include "engine/assets/json_asset.h"
#include "kit/kit.h"
#include "platform/support/zendesk_help_center_ui_variant.h"
#include "platform/support/zendesk_main_variant.h"
#include "platform/support/zendesk_support_ui_variant.h"

namespace Tumbletile
{

void ZendeskUIVariant::OpenHelpCenter()
{
    TakeScreen();
    ShowHelpCenter();
}

void ZendeskUIVariant::OpenSupportForm()
{
    TakeScreen();
    ShowRequestForm("");
}

void ZendeskUIVariant::CloseButton()
{
    SupportScreen::CloseButton();
    AdVisibilityBanManager::RemoveBanOnBanners(_popupOnScreenBan);
    BackButtonController::Unregister(this);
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

Ref<ZendeskUIVariant> BuildZendesk()
{
    const Ui::Node canvas = Kit::Canvas("Zendesk", Kit::Layer::SystemDialogs, {}, -10);
    canvas.Add<ZendeskMainVariant>(Assets::Load<Device::SupportDeskSettings>("config/support_desk.json"));

    const auto page = Kit::Page(canvas, "SupportPage", {});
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
