/*
 * Builds the confirmation dialog for a purchase from a product's texts and hands the two callbacks
 * to its buttons.
 */
#include "device/billing/purchase_sheet.h"

#include "device/dialogs/system_dialog.h"
#include "engine/scene/template.h"
#include "kit/kit.h"

namespace Tumbletile::Device
{

void ShowPurchaseSheet(const BillingProduct& product, std::function<void()> onBuy, std::function<void()> onCancel)
{
    // The local handle may go out of scope, because each button's handler keeps a copy of the
    // dialog.
    const SystemDialog sheet("PurchaseSheet", Localized("billing_title", "Test purchase"),
                             Localized("billing_no_money", "This costs no real money."));
    Instantiate([&] {
        const Ui::Node well = Kit::Well(sheet.Body());
        Kit::Heading(well, product.title);
        Kit::Caption(well, product.description);
        Kit::Title(well, product.priceText, Tone::Gold, 96);
    });
    sheet.AddButton("SheetBuy", Tone::Go, Localized("billing_buy", "Buy"), std::move(onBuy));
    // The back key is tied to Cancel, not to Buy.
    sheet.AddButton("SheetCancel", Tone::Card, Localized("billing_cancel", "Cancel"), std::move(onCancel))
        .With<Kit::BackKeyShortcut>();
}

}
