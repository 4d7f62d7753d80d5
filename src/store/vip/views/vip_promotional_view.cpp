/*
 * Wires the trial button to the weekly product and writes its price into the terms.
 */
#include "store/vip/views/vip_promotional_view.h"

#include "kit/labels.h"

namespace Tumbletile
{

void VipPromotionalView::Setup(const VipViewContext& context)
{
    VipOfferView::Setup(context);
    Sell(_ui.tryForFreeButton, &VipConfig::vipOneWeekProductId);
}

void VipPromotionalView::SetupTexts()
{
    const auto week = OnOffer(&VipConfig::vipOneWeekProductId);
    // Without the product there is no price to quote, so the label is left as it was.
    if (!week)
        return;
    const Kit::Text terms = Localized("ml_vip_free_days_promo", "First 3 Days FREE.\nThen {0} recurring every week");
    Kit::SetText(_ui.firstDaysFreeText, terms.With(week->Formatter().FormatPriceAsLocalizedString()));
}

}
