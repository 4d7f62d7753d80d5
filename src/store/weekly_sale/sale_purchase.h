#pragma once

#include "kit/text.h"
#include "runtime/cancellation.h"
#include "runtime/ref.h"
#include "runtime/task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tumbletile
{

namespace Core
{
struct Product;
}

class SceneObject;

namespace Ui
{
class Label;
}

/// How a sale's offer shows its price and is bought. An offer whose product the market does not list is free.
namespace SalePurchase
{

/// Asks in every frame until the market is ready. A canceled token ends the wait with `OperationCanceledException`.
Task<> WaitForMarket(CancellationToken token = {});

bool IsMarketReady();

/// Null while the market is not ready, and for a product that it does not list.
std::shared_ptr<Core::Product> ListedProduct(const std::string& productId);

/// Hides the label until the market is ready, then shows the local price, or the free text.
Task<> ShowPrice(Ref<Ui::Label> label, std::string productId, Kit::Text freeText, CancellationToken token);

/// Buys through the store, which tells the player of a failure. Exactly one of the two is called, unless the market
/// reports a purchase that it had already reported.
void Buy(const std::string& productId, const std::string& storeType, std::function<void()> onPurchased,
         std::function<void()> onFailed);

/// The goods that popped out of a bought offer dip, rise and fade under their new parent, one after the other, and
/// are gone.
Task<> FlyOff(std::vector<Ref<SceneObject>> views, Ref<SceneObject> parent);

}

}
