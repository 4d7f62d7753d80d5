/*
 * Shows the price of the product that removes ads alone and buys it on a click, without a panel in
 * between.
 */
#include "store/no_ads/no_ads_home_button_immediate.h"

#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "store/market/market_manager.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/purchase/offer_purchase.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

void NoAdsHomeButtonImmediate::SetUp(const SaleItem& saleItem)
{
    const auto product = MarketManager::Instance()->Market()->FindMlProductInfo(saleItem.productId);
    _productId = product ? product->productId : "";
    _priceText->SetText(product ? product->Formatter().FormatPriceAsLocalizedString() : "");
}

void NoAdsHomeButtonImmediate::OnClick()
{
    DezAudioManager::Get()->PopupOpenButtonPressed();
    const auto controller = _challengeController.As<NoAdsController>();
    // Calls SetUp on this button too, so _productId is fresh before it is tested below.
    controller->UpdateProducts();
    if (!controller->HasConnection())
        return;
    if (_productId.empty())
        Debug::LogError("no product id for no ads");
    else
        controller->Purchase()->Buy(_productId, [controller] { controller->Completed(); });
}

}
