#pragma once

#include "device/support/request_form.h"

namespace Tumbletile
{

/// The game's contact form. It remembers who wrote last, adds a category and the device's facts to a request, and also
/// files the feedback of the rating view.
class ZendeskSupportUIVariant final : public Device::RequestForm
{
public:
    static constexpr std::string_view EmailKey = "zendeskEmail";
    static constexpr std::string_view NameKey = "zendeskName";
    static constexpr std::int64_t CategoryFieldId = 11600198080285;

    using RequestForm::RequestForm;

    void SendAppRatingRequest(const std::string& message);

protected:
    void InitCreateRequestPanel() override;
    Device::SupportRequest CreateRequestWrapperObject(const std::string& userName, const std::string& email,
                                                      const std::string& message) override;

private:
    static Device::SupportRequest CreateRequestWrapperForRatingFakePopup(const std::string& message);
};

}
