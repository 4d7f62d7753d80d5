/*
 * Runs a restore request from the tap to the closing of the alert. RestorePurchasesClicked lets
 * one request through at a time and passes it to Restore, which listens for the market's success
 * and failure events and turns the first of them into a single answer. That answer frees the way
 * for another request, runs the finish action and shows the alert, whose closing runs the success
 * or fail action.
 */
#include "ui_toolkit/settings/services/restore_purchase_common.h"

#include "foundation/logging/debug.h"
#include "platform/localization/localization_controller.h"
#include "platform/native_popups/native_popups.h"
#include "store/market/market.h"
#include "store/market/market_manager.h"

#include <utility>

namespace Tumbletile::RestorePurchaseCommon
{

namespace
{

struct Requests : Tracked
{
    bool isPending = false;
};

void Alert(bool succeeded, Action onClosed)
{
    const std::string title = succeeded ? LocalizationController::Get("ml_market_restore_success_title", "Success")
                                        : LocalizationController::Get("ml_market_restore_fail_title", "Fail");
    const std::string message =
        succeeded ? LocalizationController::Get("ml_market_restore_success_description", "Restore successful")
                  : LocalizationController::Get("ml_market_restore_fail_description", "Restore Purchases Fail");
    NativePopups::Notify(title, message, LocalizationController::Get("ml_market_restore_ok", "OK"),
                         std::move(onClosed));
}

}

void RestorePurchasesClicked(Action onFinishRestoreProcessAction, Action onSuccessfulRestore, Action onFailRestore)
{
    // Static, because the flag and the identity under which the listeners are registered must
    // outlast the call.
    static Requests requests;
    // Sets the flag and tests its former value in one step, so the first call finds false and goes
    // on while a second finds true and stops.
    if (std::exchange(requests.isPending, true))
    {
        Debug::LogWarning("Already waiting for callback from previous restore purchases action. Ignoring new request.");
        return;
    }

    const auto finish = [=](bool succeeded) {
        // Cleared before the actions run, so that any of them may start a new request.
        requests.isPending = false;
        if (onFinishRestoreProcessAction)
            onFinishRestoreProcessAction();
        Alert(succeeded, succeeded ? onSuccessfulRestore : onFailRestore);
    };
    if (HasMarket())
        Restore(requests, finish);
    else
        finish(false);
}

bool HasMarket()
{
    return MarketManager::Instance() && MarketManager::Instance()->Market();
}

// Call this only after HasMarket has returned true, as the market is dereferenced without a check.
// The requester is the key to its listeners, so two independent requests need two requesters.
void Restore(Tracked& requester, std::function<void(bool succeeded)> onAnswer)
{
    IMarket& market = *MarketManager::Instance()->Market();
    const auto stopListening = [&market, &requester] {
        market.OnRestoreProductsSuccess.RemoveAll(&requester);
        market.OnRestoreProductsFailure.RemoveAll(&requester);
    };
    const auto answer = [stopListening, onAnswer](bool succeeded) {
        // Both listeners go, whichever event came, or the other one could answer a later restore.
        stopListening();
        onAnswer(succeeded);
    };
    // Drops what an earlier request of this requester left behind, which would otherwise be
    // answered as well.
    stopListening();
    market.OnRestoreProductsSuccess.Add(&requester, [answer] { answer(true); });
    market.OnRestoreProductsFailure.Add(&requester, [answer] { answer(false); });
    // Asked last, so that an answer given during the call still finds its listeners.
    market.RestorePurchasedProducts();
}

}
