/*
 * Restores purchases from the settings row while a loading screen covers the game. The screen goes
 * up before the request and comes down when the player closes the alert that reports the result,
 * on success and failure alike.
 */
#include "ui_toolkit/settings/services/settings_restore_purchases_entry.h"

#include "platform/localization/localization_controller.h"
#include "platform/native_popups/native_popups.h"
#include "store/purchase/store_loading_screen_controller.h"
#include "ui_toolkit/settings/services/restore_purchase_common.h"

namespace Tumbletile
{

void SettingsRestorePurchasesEntry::CallService()
{
    // Checked before the screen goes up, since without a market no answer would come to take it
    // down again.
    if (!RestorePurchaseCommon::HasMarket())
        return;
    StoreLoadingScreenController::Instance()->ActivateScreen();
    // The entry is its own requester, so a repeated call replaces the earlier request and only one
    // alert follows.
    RestorePurchaseCommon::Restore(*this, [this](bool succeeded) { Report(succeeded); });
}

void SettingsRestorePurchasesEntry::Report(bool succeeded)
{
    const std::string title =
        succeeded ? LocalizationController::Get("dez_settings_restore_purchases_success_title", "Success")
                  : LocalizationController::Get("dez_settings_restore_purchases_fail_title", "Fail");
    const std::string message =
        succeeded ? LocalizationController::Get("dez_settings_restore_purchases_successful", "Restore successful")
                  : LocalizationController::Get("dez_settings_restore_purchases_fail", "Restore Purchases Fail");
    NativePopups::Notify(title, message, LocalizationController::Get("dez_settings_restore_purchases_ok", "OK"),
                         [] { StoreLoadingScreenController::Instance()->DeactivateScreen(); });
}

}
