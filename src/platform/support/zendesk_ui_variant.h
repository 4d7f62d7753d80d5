#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "device/support/support_screen.h"
#include "ui_toolkit/modals/back_button_controller.h"

namespace Tumbletile
{

class ZendeskSupportUIVariant;

/// The root of the game's support screens. While they show, banners are banned and the back key is theirs. The page
/// slides up from below as it opens and back down as it closes, and takes no taps meanwhile.
class ZendeskUIVariant final : public Device::SupportScreen, public IBackButtonListener
{
public:
    ZendeskUIVariant(Parts parts, Ref<ZendeskSupportUIVariant> form)
        : SupportScreen(std::move(parts)), _zendeskSupportUiVariant(std::move(form))
    {
    }

    void OpenHelpCenter();
    void OpenSupportForm();
    void CloseButton() override;
    void SendAppRatingMessage(const std::string& message);
    void OnBackButtonPressed() override { GoBack(); }

private:
    void TakeScreen();
    void Slide(bool appear);

    Ref<ZendeskSupportUIVariant> _zendeskSupportUiVariant;
    AdVisibilityBan _popupOnScreenBan{"Zendesk On Screen"};
};

/// The support screens on a canvas of their own, closed. The object also has the `ZendeskMainVariant`.
Ref<ZendeskUIVariant> BuildZendesk();

}
