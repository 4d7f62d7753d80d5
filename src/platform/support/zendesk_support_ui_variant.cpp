/*
 * Fills the support form and builds the requests sent from it or from the rating popup.
 * InitCreateRequestPanel resets the form with the remembered name and address, and
 * CreateRequestWrapperObject remembers them and adds category and device details. The rating path
 * uses a made-up requester and the identifier fields instead. Both go through CreateRequest, which
 * also switches the desk's anonymous user.
 */
#include "platform/support/zendesk_support_ui_variant.h"

#include "app_core/declination/app_declination_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "platform/localization/localization_controller.h"
#include "platform/support/zen_desk_manager.h"
#include "platform/support/zendesk_support_provider.h"
#include "runtime/strings.h"

namespace Tumbletile
{

using Device::SupportRequest;

namespace
{

constexpr Color FrameColor = Color::Hex(0xD8DCDE);
constexpr int FirstCategory = 1;

// Looked up on each call, so the labels follow the current language.
std::vector<std::string> Categories()
{
    return {
        LocalizationController::Get("support_category_problem"),
        LocalizationController::Get("support_category_question"),
        LocalizationController::Get("support_category_purchases"),
        LocalizationController::Get("support_category_ads"),
        LocalizationController::Get("support_category_idea"),
    };
}

/// Also makes the requester the desk's anonymous user.
SupportRequest CreateRequest(Device::SupportIdentity requester, std::string message, std::string subject,
                             std::string tag)
{
    // Cleared first, so that the clearing cannot touch the new identity.
    Device::SupportDesk::Get().ClearStoredUser();
    Device::SupportDesk::Get().SetAnonymousIdentity(requester);
    // The requester is moved only now, because the line above still needed it.
    return {.requester = std::move(requester),
            .subject = std::move(subject),
            .body = std::move(message),
            .tags = {std::move(tag)}};
}

}

void ZendeskSupportUIVariant::SendAppRatingRequest(const std::string& message)
{
    SupportRequest request = CreateRequestWrapperForRatingFakePopup(message);
    request.customFields = ZendeskSupportProvider::AddIdentifierCustomFields();
    // Nobody waits for the submission, so the caller learns nothing of its outcome.
    Submit(std::move(request)).Forget();
}

void ZendeskSupportUIVariant::InitCreateRequestPanel()
{
    // Undoes whatever an earlier use left behind: disabled inputs, feedback panels, hidden rows
    // and validation marks.
    SetInputsEnabled(true);
    _parts.feedbackToast->SetActive(false);
    _parts.feedbackPanel->SetActive(false);
    for (const Field& field : {_parts.name, _parts.email, _parts.message})
    {
        field.row->SetActive(true);
        field.frame->SetColor(FrameColor);
        field.validation->SetActive(false);
    }
    _parts.message.input->SetText("");
    // The message starts empty, but the name and address come back from the last request made with
    // this form.
    _parts.name.input->SetText(Prefs::GetString(NameKey));
    _parts.email.input->SetText(Prefs::GetString(EmailKey));
    // The options must be there before a value can select one of them.
    _parts.categoryDropdown->SetOptions(Categories());
    _parts.categoryDropdown->SetValue(FirstCategory);
}

SupportRequest ZendeskSupportUIVariant::CreateRequestWrapperObject(const std::string& userName,
                                                                   const std::string& email, const std::string& message)
{
    // Saved while the request is being built, so they are remembered even if sending fails later.
    Prefs::SetString(NameKey, userName);
    Prefs::SetString(EmailKey, email);

    const std::string& category = _parts.categoryDropdown->Options().at(_parts.categoryDropdown->Value());
    // The player's words come first, then the category as shown in the dropdown, then the device
    // details.
    const std::string body = message + " \n \nCategory: " + category + "\n" + ZenDeskManager::GetZenDeskBody();
    SupportRequest request =
        CreateRequest({userName, email}, body, ZenDeskManager::GetZendeskSubject(), "ticket_type_contact_us");
    // The field takes a tag-like form of the label: "Ads, Offers" becomes "ads__offers", as the
    // comma and the space each turn into an underscore.
    request.customFields = {
        {CategoryFieldId, Strings::Replace(Strings::Replace(Strings::ToLower(category), " ", "_"), ",", "_")}};
    return request;
}

SupportRequest ZendeskSupportUIVariant::CreateRequestWrapperForRatingFakePopup(const std::string& message)
{
    // The address tells the games apart by their lower-case short code. The saved name and address
    // are left alone, so a rating never changes what the contact form shows.
    const std::string address =
        "rating-" + Strings::ToLower(AppDeclinationManager::Current()->gameShortCode) + "@example.com";
    return CreateRequest({"App Rating User", address}, message, ZenDeskManager::GetZendeskSubjectForAppRating(),
                         "ticket_type_app_rating");
}

}
