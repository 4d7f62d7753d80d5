#pragma once

#include "runtime/task.h"

#include <string_view>

namespace Tumbletile
{

namespace StoreSystem
{
struct Product;
}

/// Questions about what can be bought now.
namespace StoreUtility
{

/// There is an assortment, and a market to sell it.
bool HasCatalogue();
/// The catalogue is there and the market is ready.
bool IsReady();
/// Waits for the network, and then for the catalogue.
Task<> WaitForCatalogue();

/// Null for a product that the catalogue lacks.
const StoreSystem::Product* FindProduct(std::string_view productId);

bool IsRemoveAdsAvailable();
bool IsRestoreProductAvailable();

}

}
