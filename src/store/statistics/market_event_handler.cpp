/*
 * Adds each purchase to a stored running total and saves it at once.
 */
#include "store/statistics/market_event_handler.h"

#include "app_core/events/event_manager.h"
#include "store/market/purchase.h"

namespace Tumbletile
{

void MarketEventHandler::Data::Fields(JsonFields& field)
{
    field("CumulativeIapRevenue", cumulativeIapRevenue);
    field("IsoCurrencySymbol", isoCurrencySymbol);
}

MarketEventHandler::MarketEventHandler(EventManager& eventManager)
{
    // Loading comes before subscribing, so that a purchase adds to the stored total instead of
    // being overwritten by it.
    _dataHandler.LoadData();
    eventManager.OnProductPurchased.Add(this, &MarketEventHandler::OnProductPurchased);
}

void MarketEventHandler::OnProductPurchased(const Purchase& purchase)
{
    // A price of 4.99 adds 499.
    _dataHandler.data.cumulativeIapRevenue += (purchase.localPrice * 100).Round().ToInt64();
    _dataHandler.data.isoCurrencySymbol = purchase.localCurrency;
    _dataHandler.SaveData();
}

}
