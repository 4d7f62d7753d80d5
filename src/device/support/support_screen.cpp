/*
 * Switches one page between the help centre and the contact form, and decides what Back and Close
 * do. `_openedAtHelpCenter` remembers whether there is a list to return to: `ShowHelpCenter` sets
 * it and closing clears it.
 */
#include "device/support/support_screen.h"

#include "kit/kit.h"

namespace Tumbletile::Device
{

void SupportScreen::OnAttach()
{
    _parts.backButton->OnClick.Add(this, &SupportScreen::GoBack);
    _parts.closeButton->OnClick.Add(this, &SupportScreen::CloseButton);
    _parts.requestForm->OnDone.Add(this, &SupportScreen::CloseButton);
    _parts.helpCenter->OnContactRequested.Add(this, [this] { ShowRequestForm(""); });
}

void SupportScreen::OnLateUpdate()
{
    // Set anew in each frame, because articles open and close inside the help centre without
    // telling this screen.
    _parts.backButton->Owner()->SetActive(CanGoBack());
}

void SupportScreen::CloseButton()
{
    _parts.page->SetActive(false);
    // Otherwise a form opened directly next time would offer a way back to a list the player never
    // saw.
    _openedAtHelpCenter = false;
}

void SupportScreen::GoBack()
{
    if (!CanGoBack())
        CloseButton();
    else if (_parts.helpCenter->IsReading())
        _parts.helpCenter->CloseArticle();
    else
        ShowHelpCenter();
}

void SupportScreen::ShowHelpCenter()
{
    _openedAtHelpCenter = true;
    _parts.page->SetActive(true);
    Kit::SetText(_parts.title, Localized("support_help_title", "Help"));
    _parts.requestForm->Owner()->SetActive(false);
    _parts.helpCenter->Open();
}

void SupportScreen::ShowRequestForm(std::string message)
{
    _parts.page->SetActive(true);
    Kit::SetText(_parts.title, Localized("support_contact", "Contact us"));
    _parts.helpCenter->Owner()->SetActive(false);
    _parts.requestForm->Open(std::move(message));
}

bool SupportScreen::CanGoBack() const
{
    // The form's own flag can stay set after the page closes, so it counts only together with
    // `_openedAtHelpCenter`.
    return _openedAtHelpCenter && (_parts.helpCenter->IsReading() || _parts.requestForm->Owner()->ActiveSelf());
}

}
