/*
 * Fills the popup with three plans, their prices and the saving of the yearly one. Setup ties each
 * button to a field of the configuration, and the base class calls SetupTexts whenever a
 * configuration arrives or the popup is shown. A plan that is not on offer keeps the text it had.
 */
#include "store/vip/views/vip_full_popup_view.h"

#include "kit/labels.h"

namespace Tumbletile
{

std::optional<std::string> VipFullPopupView::CalculateSavingPercentage(Decimal monthlyPrice, Decimal yearlyPrice)
{
    if (monthlyPrice <= 0 || yearlyPrice <= 0)
        return std::nullopt;
    // At 9.99 a month and 59.99 a year, 59.99 / 119.88 is about 0.5004 and the saving 49.96; the
    // cast drops the fraction, giving 49. The check above keeps the divisor from being zero.
    const double saving = (1 - yearlyPrice.ToDouble() / (monthlyPrice.ToDouble() * 12)) * 100;
    return Format("{0:00}", static_cast<std::int64_t>(saving));
}

void VipFullPopupView::Setup(const VipViewContext& context)
{
    VipOfferView::Setup(context);
    Sell(_ui.oneMonthButton, &VipConfig::vipOneMonthProductId);
    Sell(_ui.sixMonthButton, &VipConfig::vipSixMonthsProductId);
    Sell(_ui.oneYearButton, &VipConfig::vipOneYearProductId);
}

void VipFullPopupView::SetupTexts()
{
    const auto month = OnOffer(&VipConfig::vipOneMonthProductId);
    if (month)
    {
        const std::string price = month->Formatter().FormatPriceAsLocalizedString();
        _ui.oneMonthAmountText->SetText(price);
        Kit::SetText(_ui.oneMonthUnderText, Localized("vip_month_under", "Only {0} a month").With(price));
    }
    if (const auto sixMonths = OnOffer(&VipConfig::vipSixMonthsProductId))
        _ui.sixMonthsPriceText->SetText(sixMonths->Formatter().FormatPriceAsLocalizedString());
    const auto year = OnOffer(&VipConfig::vipOneYearProductId);
    if (year)
        _ui.oneYearPriceText->SetText(year->Formatter().FormatPriceAsLocalizedString());

    // Both plans must be on offer, since the saving compares their prices.
    const auto saving =
        month && year ? CalculateSavingPercentage(month->localizedPrice, year->localizedPrice) : std::nullopt;
    _ui.saveText->Owner()->Parent()->SetActive(saving.has_value());
    if (saving)
        Kit::SetText(_ui.saveText, Localized("vip_save", "Save {0}%").With(*saving));
}

}
